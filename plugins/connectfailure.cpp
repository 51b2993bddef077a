#include "connectfailure.h"

#include "messagebox.h"
#include "tdlgfailed.h"

#include <QLabel>
#include <QObject>

static QString networkReasons()
{
    return QObject::tr("Possible reasons:\n"
                       "- you have entered wrong host name or IP address of server application\n"
                       "- failure along the network path to the server application\n"
                       "- IP traffic is blocked along the network path to the server application");
}

// Caption, messages and reasons are translated in the general context, like
// the console's message boxes.
void fillConnectionFailure(TDlgFailed &dlg, int errorCode)
{
    dlg.setWindowTitle(QObject::tr("Tovan Administration Console"));

    QString message;
    QString reasons;
    switch (errorCode) {
    case 700:
        message = QObject::tr("Server uses different library version.");
        reasons = QObject::tr("Possible reasons:\n"
                              "- version of your client doesn't match to the version of the server");
        break;
    case 701:
        message = QObject::tr("Too many connections.");
        reasons = QObject::tr("Possible reasons:\n"
                              "- too many clients connected to the server, wait for a while and try again");
        break;
    case 702:
        message = QObject::tr("Authentication failed.");
        reasons = QObject::tr("Possible reasons:\n"
                              "- you have entered wrong username or password\n"
                              "- you don't have permission to connect the server application");
        break;
    case 10060:
        message = QObject::tr("The server did not answer in time.");
        reasons = QObject::tr("Possible reasons:\n"
                              "- the program on that port is not the server application\n"
                              "- the server application is busy or does not respond\n"
                              "- a firewall drops the traffic without refusing it\n"
                              "- the network path to the server application is very slow");
        break;
    case 10061:
        message = QObject::tr("Connection was refused.");
        reasons = QObject::tr("Possible reasons:\n"
                              "- you have entered wrong host name or IP address of server application\n"
                              "- server application is not running on specified host machine\n"
                              "- server application does not allow connection over the network\n"
                              "- IP traffic is blocked along the network path to the server application");
        break;
    case 11001:
        message = QObject::tr("The host name could not be found.");
        reasons = QObject::tr("Possible reasons:\n"
                              "- you have entered a wrong host name\n"
                              "- the name server cannot be reached from this computer");
        break;
    default:
        message = QObject::tr("Connection has failed with error code %1.")
                      .arg(static_cast<unsigned int>(errorCode));
        reasons = networkReasons();
        break;
    }
    dlg.m_lbDesc->setText(message);
    dlg.m_lbReasons->setText(reasons);
}

void showConnectionFailure(QWidget *parent, int errorCode)
{
    if (const ConsoleMessage::Handler &handler = ConsoleMessage::handler()) {
        handler(QMessageBox::Critical, QStringLiteral("failed: %1").arg(errorCode));
        return;
    }
    TDlgFailed dlg(parent);
    fillConnectionFailure(dlg, errorCode);
    dlg.exec();
}
