#include "messagebox.h"

#include <QCoreApplication>

namespace ConsoleMessage {

static Handler &installed()
{
    static Handler h;
    return h;
}

const Handler &handler()
{
    return installed();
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

void setHandler(Handler h)
{
    installed() = std::move(h);
}

} // namespace ConsoleMessage
