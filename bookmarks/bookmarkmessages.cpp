#include "bookmarkmessages.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace BookmarkMessages {

namespace {
Hook &hook()
{
    static Hook h;
    return h;
}
} // namespace

void warning(QWidget *parent, const QString &text)
{
    if (hook()) {
        hook()(text);
        return;
    }
    QMessageBox::warning(parent, QCoreApplication::translate("QObject", "Tovan Administration Console"),
                         text, QMessageBox::Ok);
}

void setHook(Hook h)
{
    hook() = std::move(h);
}

} // namespace BookmarkMessages
