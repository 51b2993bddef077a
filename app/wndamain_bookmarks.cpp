// The main window's side of the bookmark file: the start-up load and the
// passphrase change. The menus built from the store live elsewhere.
#include "wndamain.h"

#include "enterpassword.h"

void WndAMain::slotLoadBookmarks()
{
    BookmarkFile &file = m_bm.m_bookmarkFile;
    // Saves cut short by a crash in an earlier run left their temporary files.
    file.removeInterruptedSaves();
    const BookmarkFile::LoadResult result = file.loadBookmarks([this, &file] { return askBookmarkPassphraseAtStart(this, file); });
    if (result != BookmarkFile::Loaded) {
        // Missing, unreadable or still locked: start empty. The file itself
        // is left alone until it can be read.
        m_bm.m_bookmarkStore.clear();
    }
    slotMenuBookmarks();
    reportBookmarkDamage(this, file);
}

void WndAMain::slotPassword()
{
    BookmarkFile &file = m_bm.m_bookmarkFile;
    const PassphraseChange change = changeBookmarkPassphrase(this, file);
    if (change.storeReloaded) {
        slotMenuBookmarks();
        reportBookmarkDamage(this, file);
    }
}
