// The quick-connect palette's side of the main window: what it offers (the
// open sessions, the recent hosts and the bookmarks, unlocked first when the
// file is locked) and what the chosen entry does.
#include "wndamain.h"

#include "bookmarksmenu.h"
#include "connectdialog.h"
#include "connectworkflow.h"
#include "messagebox.h"
#include "pluginregistry.h"
#include "quickconnect.h"
#include "tovan/desktop.h"
#include "tovan/plugininterface.h"

#include <QLineEdit>

#include <limits>

void WndAMain::slotQuickConnect()
{
    if (pluginSections(m_container).isEmpty()) {
        ConsoleMessage::warning(this, tr("No administration plugin module loaded"));
        return;
    }
    const bool wasLocked = m_bookmarks->file().isLocked();
    const bool bookmarksReadable = m_bookmarks->unlock();
    if (wasLocked && bookmarksReadable)
        slotMenuBookmarks();

    QuickConnect palette(this);
    QList<QuickConnectEntry> entries = m_sessions->entries();
    entries += QuickConnectSources::recentHosts(m_container);
    if (bookmarksReadable)
        entries += QuickConnectSources::bookmarks(m_bookmarks->store(), m_container);
    else
        palette.setNote(QuickConnect::tr("The bookmarks are locked and are not searched."));
    palette.setEntries(std::move(entries));
    if (palette.exec() != QDialog::Accepted)
        return;

    const QuickConnectEntry chosen = palette.chosen();
    switch (chosen.source) {
    case QuickConnectEntry::Session:
        if (chosen.window)
            m_desktop->activateWindow(chosen.window);
        return;
    case QuickConnectEntry::Bookmark: {
        // The same as the bookmark's menu entry, numbered 1000 - id.
        const qint64 number = 1000 - qint64(chosen.bookmarkId);
        if (number <= std::numeric_limits<int>::max())
            m_bookmarks->open(int(number), palette.logRequested());
        return;
    }
    case QuickConnectEntry::History:
        break;
    }

    // A recent host has no password: the connect dialog asks for it.
    m_connect->connectThroughDialog([&chosen](ConnectDialog &dialog) {
        dialog.setConnection(false, chosen.host, dialog.m_editUser->text(), QString());
    });
}
