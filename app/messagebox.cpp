#include "messagebox.h"

#include "connectfailure.h"

#include <QCoreApplication>

namespace ConsoleMessage {

static Handler &handler()
{
    static Handler h;
    return h;
}

static void show(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    if (handler()) {
        handler()(icon, text);
        return;
    }
    QMessageBox box(icon, QCoreApplication::translate("QObject", "Tovan Administration Console"),
                    text, QMessageBox::Ok, parent);
    box.exec();
}

void warning(QWidget *parent, const QString &text) { show(parent, QMessageBox::Warning, text); }
void critical(QWidget *parent, const QString &text) { show(parent, QMessageBox::Critical, text); }
void information(QWidget *parent, const QString &text) { show(parent, QMessageBox::Information, text); }

void connectionFailure(QWidget *parent, int errorCode)
{
    if (handler())
        handler()(QMessageBox::Critical, QStringLiteral("failed: %1").arg(errorCode));
    else
        showConnectionFailure(parent, errorCode);
}

void setHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace ConsoleMessage
