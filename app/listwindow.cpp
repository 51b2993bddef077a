#include "listwindow.h"

#include "tovan/desktop.h"

#include <QTreeWidget>

namespace {

// Entries sort by their text in the user's locale's order (where the locale
// says so, "alpha" before "Beta"); the item's own order compares codes only.
class WindowEntry : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    bool operator<(const QTreeWidgetItem &other) const override
    {
        return text(0).localeAwareCompare(other.text(0)) < 0;
    }
};

// A window that belongs to another is shown under it by what follows the
// last " - " of its caption: the owner's entry already names the server.
QString ownedCaption(const QString &caption)
{
    const qsizetype dash = caption.lastIndexOf(QStringLiteral(" - "));
    return dash > 0 ? caption.mid(dash + 3) : caption;
}

} // namespace

ListWindow::ListWindow(Desktop *desktop, QWidget *parent)
    : dlgwindows(parent, QStringLiteral("windows dialog"), true)
{
    const QList<QWidget *> windows = desktop->windows();
    const QHash<QWidget *, QWidget *> owners = desktop->owners();
    for (QWidget *window : windows) {
        QTreeWidgetItem *ownerEntry = m_entryOf.value(owners.value(window));
        QTreeWidgetItem *entry;
        if (ownerEntry) {
            entry = new WindowEntry(ownerEntry, QStringList(ownedCaption(window->windowTitle())));
            ownerEntry->setExpanded(true);
        } else {
            // Also a window whose owner is not listed: better at the top
            // level than missing.
            entry = new WindowEntry(m_lvWindows, QStringList(window->windowTitle()));
        }
        entry->setIcon(0, window->windowIcon());
        m_windowOf.insert(entry, window);
        m_entryOf.insert(window, entry);
    }
    m_lvWindows->setSortingEnabled(true);
    m_lvWindows->sortByColumn(0, Qt::AscendingOrder);
}

void ListWindow::choose(int command)
{
    QTreeWidgetItem *current = m_lvWindows->currentItem();
    if (!current || !m_windowOf.contains(current)) {
        reject();
        return;
    }
    m_command = command;
    m_window = m_windowOf.value(current);
    accept();
}

void ListWindow::slotActivateWindow()
{
    choose(Activate);
}

void ListWindow::slotCloseWindow()
{
    choose(Close);
}

void ListWindow::slotTileWindows()
{
    m_command = Tile;
    accept();
}

void ListWindow::slotCascadeWindows()
{
    m_command = Cascade;
    accept();
}
