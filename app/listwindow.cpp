#include "listwindow.h"

#include "menuentries.h"
#include "tovan/desktop.h"

#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>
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

// The dialog grows to show long captions whole, but no wider than this.
constexpr int MaxWidth = 720;

} // namespace

ListWindow::ListWindow(Desktop *desktop, QWidget *parent)
    : dlgwindows(parent, QStringLiteral("windows dialog"), true)
{
    const QList<QWidget *> windows = desktop->windows();
    const QHash<QWidget *, QWidget *> owners = desktop->owners();
    const QStringList captions = MenuEntries::distinctCaptions(windows);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QWidget *window = windows.at(i);
        QTreeWidgetItem *ownerEntry = m_entryOf.value(owners.value(window));
        QTreeWidgetItem *entry;
        if (ownerEntry) {
            entry = new WindowEntry(ownerEntry, QStringList(ownedCaption(window->windowTitle())));
            ownerEntry->setExpanded(true);
        } else {
            // Also a window whose owner is not listed: better at the top
            // level than missing.
            entry = new WindowEntry(m_lvWindows, QStringList(captions.at(i)));
        }
        entry->setIcon(0, window->windowIcon());
        // The whole caption, also when the column cuts it.
        entry->setToolTip(0, QStringLiteral("<qt>%1</qt>").arg(captions.at(i).toHtmlEscaped()));
        m_windowOf.insert(entry, window);
        m_entryOf.insert(window, entry);
    }
    m_lvWindows->setSortingEnabled(true);
    m_lvWindows->sortByColumn(0, Qt::AscendingOrder);

    // The column as wide as its longest caption, with a scroll bar where the
    // list is narrower; the dialog grows to show long captions whole, up to
    // a width that still suits the screen.
    m_lvWindows->header()->setStretchLastSection(false);
    m_lvWindows->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    if (layout())
        layout()->activate();
    const int column = qMax(static_cast<QAbstractItemView *>(m_lvWindows)->sizeHintForColumn(0),
                            m_lvWindows->header()->sectionSizeHint(0));
    const int wanted = column + m_lvWindows->frameWidth() * 2
                     + m_lvWindows->verticalScrollBar()->sizeHint().width();
    if (wanted > m_lvWindows->width())
        resize(qMax(width(), qMin(width() + wanted - m_lvWindows->width(), MaxWidth)), height());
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
