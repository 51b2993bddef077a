// Saving the bookmark file as the console does it: every question the file
// object raises (replace a file not read whole, write a weaker form, cut
// texts, which version of a bookmark both consoles changed should stay, the
// passphrase another console set) is asked, and the save tried again.
#pragma once

#include "bookmarkfile.h"

class QWidget;

namespace BookmarkSaving {

// Saves file, asking what the save needs to know; reports failures and
// offers to remove copies beside the file that stay weaker than it. The
// result's storeChanged tells that the menus must show the store anew.
BookmarkFile::SaveResult save(QWidget *parent, BookmarkFile &file);

// After a load: offers the backup of a missing file back, and asks before a
// file in a weaker form than it had is read (with the passphrase the desktop
// keyring keeps, it is protected again at the next save). loadAgain reads
// the file once more. Returns whether the store was read anew.
bool settleLoad(QWidget *parent, BookmarkFile &file, BookmarkFile::LoadResult result,
                const std::function<BookmarkFile::LoadResult()> &loadAgain);

} // namespace BookmarkSaving
