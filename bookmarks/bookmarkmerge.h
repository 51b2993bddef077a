// Three-way merge of bookmark stores. Two consoles (or a console and a text
// editor) may have the same bookmark file open: this console read it at its
// start (base), its user edited the bookmarks since (mine), and meanwhile the
// other one saved the file (theirs). Before writing, the file is read again
// and merged with the console's store, so that the other console's work
// survives the save.
#pragma once

#include "bookmarkstore.h"

#include <QHash>
#include <QList>

namespace BookmarkMerge {

// "Here" is mine, "there" theirs.
enum class ConflictKind {
    BothChanged,              // both changed the record, each differently
    ChangedHereRemovedThere,  // mine changed it, theirs removed it
    RemovedHereChangedThere,  // mine removed it, theirs changed it
};

// A record of base that both sides touched in ways that cannot both hold.
// Its id is the same in base, mine and theirs, where its versions can be
// looked up to show the user.
struct Conflict
{
    int id = 0;
    ConflictKind kind = ConflictKind::BothChanged;

    bool operator==(const Conflict &other) const { return id == other.id && kind == other.kind; }
};

// What one side brought into the merged store that the other side did not
// have: records it added, changed or removed while the other side left them
// as in base. Conflicts and changes both sides made alike are not counted.
struct Changes
{
    int added = 0;
    int changed = 0;
    int removed = 0;
};

struct Result
{
    // The merged records, in pre-order; they carry no links (the views show
    // the store afresh) and minItemId and maxFolderId cover every id handed
    // out on either side.
    BookmarkStore store;
    // In base's order.
    QList<Conflict> conflicts;
    Changes mine;
    Changes theirs;
    // Records mine added under an id theirs gave to a different record of
    // its own keep theirs' record under that id and get a fresh one: mine's
    // id to the id in store.
    QHash<int, int> renumbered;
    // Folders one side removed that stay because the other side added or
    // changed a record inside them; the records the remover took out of them
    // and the other side left alone are gone.
    QList<int> keptFolders;
    // Records put at the top of the menu because their parent was gone on
    // the side they were taken from or the merge would have put a folder
    // inside itself (one side moved A into B, the other B into A).
    QList<int> movedToMenu;
};

enum class Prefer { Mine, Theirs };

// Per record: a side that left it as in base takes the other side's version
// (a removal included); both sides changing it alike give that version;
// otherwise it is a conflict and onConflict decides. A caller learns of the
// conflicts from a first call and may call again with the other preference.
// A record both sides added under the same id, each with its own content, is
// kept twice (see renumbered). Order: theirs' for each folder, or mine's
// where only mine rearranged the records base had there; the records only
// the other side has there follow the record before them on their side, or
// come first when none of those is there. Takes time linear in the sizes of
// the stores.
Result merge(const BookmarkStore &base, const BookmarkStore &mine, const BookmarkStore &theirs,
             Prefer onConflict);

} // namespace BookmarkMerge
