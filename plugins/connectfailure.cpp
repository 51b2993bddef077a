#include "connectfailure.h"

#include "messagebox.h"
#include "tdlgfailed.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QObject>
#include <QPushButton>

static QString networkReasons()
{
    return QObject::tr("Possible reasons:\n"
                       "- you have entered wrong host name or IP address of server application\n"
                       "- failure along the network path to the server application\n"
                       "- IP traffic is blocked along the network path to the server application");
}

static QString localReasons()
{
    return QObject::tr("Possible reasons:\n"
                       "- this computer has run out of network connections or open files; "
                       "close some sessions or programs and try again");
}

// Words for the socket-layer codes the server probe reports besides those
// with a message of their own (refused, timed out, reset, name not found).
static QString socketErrorWords(int errorCode)
{
    switch (errorCode) {
    case 10004: return QObject::tr("the attempt was interrupted");
    case 10009: return QObject::tr("bad socket descriptor");
    case 10013: return QObject::tr("permission denied");
    case 10014: return QObject::tr("bad address");
    case 10022: return QObject::tr("invalid argument");
    case 10024: return QObject::tr("too many open files");
    case 10047: return QObject::tr("address family not supported");
    case 10048: return QObject::tr("address already in use");
    case 10049: return QObject::tr("address not available");
    case 10050: return QObject::tr("the network is down");
    case 10051: return QObject::tr("the network is unreachable");
    case 10052: return QObject::tr("the network dropped the connection");
    case 10053: return QObject::tr("the connection was aborted");
    case 10055: return QObject::tr("no buffer space available");
    case 10057: return QObject::tr("the socket is not connected");
    case 10064: return QObject::tr("the host is down");
    case 10065: return QObject::tr("the host is unreachable");
    default: return QString();
    }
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
    case 10054:
        message = QObject::tr("The server closed the connection before its greeting was complete "
                              "(connection reset, error code %1).").arg(errorCode);
        reasons = QObject::tr("Possible reasons:\n"
                              "- the program on that port is not the server application\n"
                              "- the server application ended or refused the client while connecting\n"
                              "- a firewall or proxy along the network path cut the connection");
        break;
    default:
        if (const QString words = socketErrorWords(errorCode); !words.isEmpty())
            message = QObject::tr("Connection has failed: %1 (error code %2).").arg(words).arg(errorCode);
        else
            message = QObject::tr("Connection has failed with error code %1.")
                          .arg(static_cast<unsigned int>(errorCode));
        reasons = errorCode == 10024 || errorCode == 10055 ? localReasons() : networkReasons();
        break;
    }
    dlg.m_lbDesc->setText(message);
    dlg.m_lbReasons->setText(reasons);
}

void fillConnectionFailure(TDlgFailed &dlg, int errorCode, const QString &host, const QString &port)
{
    fillConnectionFailure(dlg, errorCode);
    dlg.m_lbError->setText(QObject::tr("Failed to connect to the server application at %1:%2.").arg(host, port));
}

void showConnectionFailure(QWidget *parent, int errorCode, const QString &host, const QString &port,
                           const std::function<void()> &back)
{
    if (const ConsoleMessage::Handler &handler = ConsoleMessage::handler()) {
        handler(QMessageBox::Critical, QStringLiteral("failed: %1").arg(errorCode));
        return;
    }
    // Beside the console rather than over it: other attempts and sessions
    // go on, and closing the console takes the dialog along.
    auto *dlg = new TDlgFailed(parent);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->setWindowModality(Qt::NonModal);
    fillConnectionFailure(*dlg, errorCode, host, port);
    if (back) {
        auto *button = new QPushButton(QObject::tr("&Back"), dlg);
        button->setObjectName(QStringLiteral("btnBack"));
        button->setAutoDefault(false);
        // Left of OK, which stays the default button.
        dlg->Layout5->insertWidget(1, button);
        // Queued: the connect dialog runs its own loop, which is better not
        // entered from inside this button's click.
        QObject::connect(button, &QPushButton::clicked, dlg, [dlg, back] {
            dlg->close();
            QMetaObject::invokeMethod(QCoreApplication::instance(), back, Qt::QueuedConnection);
        });
    }
    dlg->show();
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
