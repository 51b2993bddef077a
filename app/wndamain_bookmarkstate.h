// The main window's bookmark store, passphrase and bookmark-file state.
#pragma once

#include "bookmarkfile.h"
#include "bookmarkstore.h"

struct WndAMainBookmarkState
{
    // Records shown in the Bookmarks menu and toolbar and edited by the
    // bookmark manager.
    BookmarkStore m_bookmarkStore;
    // The file "_admin.bkm" in the home directory, with the cipher, the
    // passphrase digest and the flags bookmarksEncrypted and passphraseKnown.
    BookmarkFile m_bookmarkFile{m_bookmarkStore};
};
