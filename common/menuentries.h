// Emptying a menu or toolbar that is rebuilt, possibly from within a click on
// one of its own entries; the texts its entries show.
#pragma once

#include <QAction>
#include <QHash>
#include <QList>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace MenuEntries {

// Menus and buttons take "&" as the mark of a shortcut key; a name the user
// gave is shown as it is.
inline QString plainText(const QString &name)
{
    QString text = name;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The windows' captions, in order. Two sessions to one server give their
// windows the same caption; from the second on, such a window is told apart
// by its ordinal: "Status (2)".
inline QStringList distinctCaptions(const QList<QWidget *> &windows)
{
    QHash<QString, int> seen;
    QStringList captions;
    for (const QWidget *window : windows) {
        const QString caption = window->windowTitle();
        const int count = ++seen[caption];
        captions.append(count == 1 ? caption : QStringLiteral("%1 (%2)").arg(caption).arg(count));
    }
    return captions;
}

// Takes every entry out of a menu or toolbar. What it owns (entries, the
// buttons' actions with their buttons, and with submenusToo its submenus) is
// deleted once the current event is over: the entry or button whose click
// started the rebuild may still be delivering that click.
inline void discard(QWidget *holder, bool submenusToo = false)
{
    const QList<QAction *> actions = holder->actions();
    for (QAction *action : actions) {
        holder->removeAction(action);
        if (action->parent() == holder)
            action->deleteLater();
    }
    if (!submenusToo)
        return;
    const QList<QMenu *> submenus = holder->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
    for (QMenu *submenu : submenus)
        submenu->deleteLater();
}

} // namespace MenuEntries
