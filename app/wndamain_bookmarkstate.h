// The main window's bookmark store, passphrase and bookmark-file state.
#pragma once

#include "bookmarkfile.h"
#include "bookmarkstore.h"

struct WndAMainBookmarkState
{
    // Records shown in the Bookmarks menu and toolbar and edited by the
    // bookmark manager.
    BookmarkStore m_bookmarkStore;
    // The file "_admin.bkm" in the home directory, which holds its own lock.
    BookmarkFile m_bookmarkFile{m_bookmarkStore};
};
