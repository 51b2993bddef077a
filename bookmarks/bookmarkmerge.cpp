#include "bookmarkmerge.h"

#include <QSet>

#include <algorithm>
#include <limits>
#include <utility>

namespace BookmarkMerge {
namespace {

// Records are bookmarks under -1 and down and folders under 11 and up; what
// a crafted file puts under other ids is never written, and left out here.
bool isItemId(int id) { return id < 0; }

bool isRootId(int id) { return id == BookmarkIds::MenuRoot || id == BookmarkIds::ToolbarRoot; }

const BookmarkItem *itemOf(const BookmarkStore &store, int id)
{
    const auto it = store.items.constFind(id);
    return it == store.items.cend() ? nullptr : &*it;
}

const BookmarkFolder *folderOf(const BookmarkStore &store, int id)
{
    const auto it = store.folders.constFind(id);
    return it == store.folders.cend() ? nullptr : &*it;
}

template <typename Record>
bool sameVersion(const Record *a, const Record *b)
{
    return a == b || (a && b && a->sameRecord(*b));
}

// One store as the merge reads it: its records once each in its order, and
// each parent's children in that order. Mine is read through its renumbering
// (renumberings() below), without a copy of all its records: the records
// that moved to a new id or whose parent did lie in a small store of their
// own, and their old ids are gone.
class View
{
public:
    explicit View(const BookmarkStore &store) : View(store, nullptr, nullptr) {}
    View(const BookmarkStore &store, const BookmarkStore *changed, const QHash<int, int> *renumbered)
        : m_store(&store), m_changed(changed), m_renumbered(renumbered)
    {
        const auto now = [renumbered](int id) { return renumbered ? renumbered->value(id, id) : id; };
        const qsizetype count = store.items.size() + store.folders.size();
        QSet<int> seen;
        seen.reserve(count);
        ids.reserve(count);
        for (const int written : store.order) {
            const int id = now(written);
            if (has(id) && !seen.contains(id)) {
                seen.insert(id);
                ids.append(id);
            }
        }
        if (ids.size() < count) {
            // Records the order lacks (only a damaged file has such) follow
            // by id, so that the outcome does not depend on hashing.
            QList<int> rest;
            for (auto it = store.items.cbegin(); it != store.items.cend(); ++it)
                if (isItemId(it.key()) && !seen.contains(now(it.key())))
                    rest.append(now(it.key()));
            for (auto it = store.folders.cbegin(); it != store.folders.cend(); ++it)
                if (BookmarkIds::isFolder(it.key()) && !seen.contains(now(it.key())))
                    rest.append(now(it.key()));
            std::sort(rest.begin(), rest.end());
            ids += rest;
        }
        for (const int id : std::as_const(ids))
            m_children[parentOf(id)].append(id);
    }

    const BookmarkItem *item(int id) const
    {
        if (!isItemId(id))
            return nullptr;
        if (m_changed) {
            if (const BookmarkItem *changed = itemOf(*m_changed, id))
                return changed;
            if (m_renumbered->contains(id))
                return nullptr;
        }
        return itemOf(*m_store, id);
    }
    const BookmarkFolder *folder(int id) const
    {
        if (!BookmarkIds::isFolder(id))
            return nullptr;
        if (m_changed) {
            if (const BookmarkFolder *changed = folderOf(*m_changed, id))
                return changed;
            if (m_renumbered->contains(id))
                return nullptr;
        }
        return folderOf(*m_store, id);
    }
    bool has(int id) const { return isItemId(id) ? item(id) != nullptr : folder(id) != nullptr; }
    // The parent of a record the store has.
    int parentOf(int id) const { return isItemId(id) ? item(id)->parent : folder(id)->parent; }
    bool isUnder(int id, int parent) const { return has(id) && parentOf(id) == parent; }
    const QList<int> &children(int parent) const
    {
        static const QList<int> none;
        const auto it = m_children.constFind(parent);
        return it == m_children.cend() ? none : *it;
    }

    QList<int> ids;

private:
    const BookmarkStore *m_store;
    const BookmarkStore *m_changed;
    const QHash<int, int> *m_renumbered;
    QHash<int, QList<int>> m_children;
};

// Hands out ids no store has: beyond the furthest one handed out (below the
// lowest bookmark id, above the highest folder id), and once that end of the
// number space is reached, the first free ones from -1 or 11 on.
class FreshIds
{
public:
    FreshIds(int furthest, int step, const View &a, const View &b, const View &c)
        : m_next(furthest), m_step(step), m_views{&a, &b, &c}
    {
        m_scan = step < 0 ? -1 : BookmarkIds::FirstFolder;
    }

    int take()
    {
        const int end = m_step < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        if (m_next != end) {
            m_next += m_step;
            m_furthest = m_next;
            return m_next;
        }
        while (m_scan != end && (used(m_scan) || m_handed.contains(m_scan)))
            m_scan += m_step;
        m_handed.insert(m_scan);
        return m_scan;
    }
    // The furthest id handed out, or 0 for none.
    int furthest() const { return m_furthest; }

private:
    bool used(int id) const
    {
        return m_views[0]->has(id) || m_views[1]->has(id) || m_views[2]->has(id);
    }

    int m_next;
    int m_step;
    int m_scan;
    int m_furthest = 0;
    const View *m_views[3];
    QSet<int> m_handed;
};

int lowestItemId(const BookmarkStore &store)
{
    int lowest = qMin(store.minItemId, 0);
    for (auto it = store.items.cbegin(); it != store.items.cend(); ++it)
        lowest = qMin(lowest, it.key());
    return lowest;
}

int highestFolderId(const BookmarkStore &store)
{
    int highest = qMax(store.maxFolderId, BookmarkStore::kInitialMaxFolderId);
    for (auto it = store.folders.cbegin(); it != store.folders.cend(); ++it)
        highest = qMax(highest, it.key());
    return highest;
}

// Which of mine's additions must leave their id to theirs' record of the same
// id: all but those that are theirs' addition over again (same content, in
// the same folder once mine's folders are renumbered). Parents are decided
// before their children, in mine's order.
QHash<int, int> renumberings(const View &base, const View &mine, const View &theirs, FreshIds &freshItems,
                             FreshIds &freshFolders)
{
    QHash<int, int> renumbered;
    const auto collides = [&](int id) { return !base.has(id) && theirs.has(id); };
    QSet<int> decided;
    for (const int id : mine.ids) {
        if (!BookmarkIds::isFolder(id) || !collides(id))
            continue;
        const BookmarkFolder &ours = *mine.folder(id);
        const BookmarkFolder &other = *theirs.folder(id);
        // A parent that collides and comes later in the order is taken for
        // a different folder: the order was not pre-order.
        const bool parentKnown = !BookmarkIds::isFolder(ours.parent) || !collides(ours.parent)
                                 || decided.contains(ours.parent);
        const bool same = parentKnown && ours.name == other.name
                          && renumbered.value(ours.parent, ours.parent) == other.parent;
        decided.insert(id);
        if (!same)
            renumbered.insert(id, freshFolders.take());
    }
    for (const int id : mine.ids) {
        if (!isItemId(id) || !collides(id))
            continue;
        BookmarkItem ours = *mine.item(id);
        ours.parent = renumbered.value(ours.parent, ours.parent);
        if (!ours.sameRecord(*theirs.item(id)))
            renumbered.insert(id, freshItems.take());
    }
    return renumbered;
}

// The records of mine that renumbering changes: the renumbered ones under
// their new ids, and the children of renumbered folders.
BookmarkStore changedRecords(const View &mine, const QHash<int, int> &renumbered)
{
    BookmarkStore changed;
    const auto now = [&renumbered](int id) { return renumbered.value(id, id); };
    for (auto it = renumbered.cbegin(); it != renumbered.cend(); ++it) {
        const int id = it.key();
        QList<int> records = mine.children(id);
        records.append(id);
        for (const int record : std::as_const(records)) {
            if (const BookmarkItem *item = mine.item(record)) {
                BookmarkItem copy = *item;
                copy.id = now(record);
                copy.parent = now(copy.parent);
                changed.items.insert(copy.id, std::move(copy));
            } else if (const BookmarkFolder *folder = mine.folder(record)) {
                BookmarkFolder copy = *folder;
                copy.id = now(record);
                copy.parent = now(copy.parent);
                changed.folders.insert(copy.id, std::move(copy));
            }
        }
    }
    return changed;
}

class Merger
{
public:
    Merger(const View &base, const View &mine, const View &theirs, Prefer prefer, Result &result)
        : m_base(base), m_mine(mine), m_theirs(theirs), m_prefer(prefer), m_result(result),
          m_out(result.store)
    {
    }

    void run()
    {
        // Base's records first, so that the conflicts come in its order.
        QSet<int> listed;
        listed.reserve(m_base.ids.size() + m_theirs.ids.size());
        for (const View *view : {&m_base, &m_theirs, &m_mine}) {
            for (const int id : view->ids) {
                if (listed.contains(id))
                    continue;
                listed.insert(id);
                m_ids.append(id);
            }
        }
        // Room for every record the merge may keep: a table that grows
        // moves all its records.
        const qsizetype items = std::count_if(m_ids.cbegin(), m_ids.cend(), isItemId);
        m_out.items.reserve(items);
        m_out.folders.reserve(m_ids.size() - items);
        for (const int id : std::as_const(m_ids)) {
            if (isItemId(id))
                decide(id, m_base.item(id), m_mine.item(id), m_theirs.item(id));
            else
                decide(id, m_base.folder(id), m_mine.folder(id), m_theirs.folder(id));
        }
        keepFoldersWorkedIn();
        settleParents();
        buildOrder();
        count();
    }

private:
    void put(int id, const BookmarkItem &item)
    {
        BookmarkItem copy = item;
        copy.id = id;
        copy.link = nullptr;
        m_out.items.insert(id, std::move(copy));
    }
    void put(int id, const BookmarkFolder &folder)
    {
        BookmarkFolder copy = folder;
        copy.id = id;
        copy.link = nullptr;
        m_out.folders.insert(id, std::move(copy));
    }

    template <typename Record>
    void decide(int id, const Record *base, const Record *mine, const Record *theirs)
    {
        const bool mineChanged = !sameVersion(base, mine);
        const bool theirsChanged = !sameVersion(base, theirs);
        bool takeMine = mineChanged && !theirsChanged;
        if (mineChanged && theirsChanged && !sameVersion(mine, theirs)) {
            Conflict conflict;
            conflict.id = id;
            conflict.kind = !theirs ? ConflictKind::ChangedHereRemovedThere
                            : !mine ? ConflictKind::RemovedHereChangedThere
                                    : ConflictKind::BothChanged;
            m_result.conflicts.append(conflict);
            m_conflicted.insert(id);
            takeMine = m_prefer == Prefer::Mine;
        }
        const Record *taken = takeMine ? mine : theirs;
        if (!taken)
            return;
        put(id, *taken);
        // A record the side changed or added holds on to the folders above
        // it there.
        if (!sameVersion(base, taken))
            m_worked.append({id, takeMine ? &m_mine : &m_theirs});
    }

    int outParent(int id) const
    {
        return isItemId(id) ? itemOf(m_out, id)->parent : folderOf(m_out, id)->parent;
    }
    bool outHas(int id) const
    {
        return isItemId(id) ? m_out.items.contains(id) : m_out.folders.contains(id);
    }

    void keepFoldersWorkedIn()
    {
        for (const auto &[id, side] : std::as_const(m_worked)) {
            int parent = outParent(id);
            while (BookmarkIds::isFolder(parent) && !m_out.folders.contains(parent)) {
                const BookmarkFolder *folder = side->folder(parent);
                if (!folder)
                    break;
                put(parent, *folder);
                m_result.keptFolders.append(parent);
                parent = folder->parent;
            }
        }
    }

    void moveToMenu(int id)
    {
        if (isItemId(id))
            m_out.items[id].parent = BookmarkIds::MenuRoot;
        else
            m_out.folders[id].parent = BookmarkIds::MenuRoot;
        m_result.movedToMenu.append(id);
    }

    // Every parent exists, and no folder lies inside itself.
    void settleParents()
    {
        for (const int id : std::as_const(m_ids)) {
            if (!outHas(id))
                continue;
            const int parent = outParent(id);
            const bool valid = isItemId(id) ? isRootId(parent) || m_out.folders.contains(parent)
                                            : parent == BookmarkIds::MenuRoot
                                                  || (m_out.folders.contains(parent) && parent != id);
            if (!valid)
                moveToMenu(id);
        }
        // Each folder's chain of parents is walked once: a walk ends at the
        // root or a folder already known to lead there, and one that meets
        // itself again is a loop, broken by moving that folder to the menu.
        enum State : char { OnPath = 1, Reaches = 2 };
        QHash<int, char> state;
        state.reserve(m_out.folders.size());
        QList<int> path;
        for (const int id : std::as_const(m_ids)) {
            if (!BookmarkIds::isFolder(id) || !m_out.folders.contains(id))
                continue;
            path.clear();
            int at = id;
            while (at != BookmarkIds::MenuRoot && state.value(at) == 0) {
                state.insert(at, OnPath);
                path.append(at);
                at = m_out.folders.value(at).parent;
            }
            if (at != BookmarkIds::MenuRoot && state.value(at) == OnPath)
                moveToMenu(at);
            for (const int folder : std::as_const(path))
                state.insert(folder, Reaches);
        }
    }

    // Each parent's children as a chain: m_first[parent], then m_next[...].
    // Record ids are never 0, which stands for none.
    void append(int parent, int id)
    {
        const int last = m_last.value(parent);
        if (last)
            m_next.insert(last, id);
        else
            m_first.insert(parent, id);
        m_last.insert(parent, id);
        m_placed.insert(id);
    }
    // After anchor, or first when anchor is 0.
    void insertAfter(int parent, int anchor, int id)
    {
        if (!anchor) {
            m_next.insert(id, m_first.value(parent));
            m_first.insert(parent, id);
            if (!m_last.value(parent))
                m_last.insert(parent, id);
        } else {
            m_next.insert(id, m_next.value(anchor));
            m_next.insert(anchor, id);
            if (m_last.value(parent) == anchor)
                m_last.insert(parent, id);
        }
        m_placed.insert(id);
    }

    // Whether side arranged the records it shares with base under parent
    // otherwise than base did.
    bool rearranged(const View &side, int parent) const
    {
        QList<int> sideOrder;
        for (const int id : side.children(parent))
            if (m_base.isUnder(id, parent))
                sideOrder.append(id);
        qsizetype at = 0;
        for (const int id : m_base.children(parent)) {
            if (!side.isUnder(id, parent))
                continue;
            if (at >= sideOrder.size() || sideOrder.at(at) != id)
                return true;
            ++at;
        }
        return false;
    }

    void arrange(int parent)
    {
        const bool mineLeads = rearranged(m_mine, parent) && !rearranged(m_theirs, parent);
        const View &leading = mineLeads ? m_mine : m_theirs;
        const View &other = mineLeads ? m_theirs : m_mine;
        const auto belongs = [this, parent](int id) { return outHas(id) && outParent(id) == parent; };
        for (const int id : leading.children(parent))
            if (belongs(id))
                append(parent, id);
        int previous = 0;
        for (const int id : other.children(parent)) {
            if (!belongs(id))
                continue;
            if (!m_placed.contains(id))
                insertAfter(parent, previous, id);
            previous = id;
        }
    }

    void buildOrder()
    {
        const qsizetype count = m_out.items.size() + m_out.folders.size();
        m_placed.reserve(count);
        m_next.reserve(count);
        arrange(BookmarkIds::MenuRoot);
        arrange(BookmarkIds::ToolbarRoot);
        for (const int id : std::as_const(m_ids))
            if (BookmarkIds::isFolder(id) && m_out.folders.contains(id))
                arrange(id);
        // Records no side lists under their parent: the ones moved to the menu.
        for (const int id : std::as_const(m_ids))
            if (outHas(id) && !m_placed.contains(id))
                append(outParent(id), id);

        m_out.order.reserve(count);
        QList<int> resume;   // where each open folder's parent goes on
        for (const int root : {int(BookmarkIds::MenuRoot), int(BookmarkIds::ToolbarRoot)}) {
            int at = m_first.value(root);
            for (;;) {
                while (at) {
                    m_out.order.append(at);
                    const int after = m_next.value(at);
                    const int child = BookmarkIds::isFolder(at) ? m_first.value(at) : 0;
                    if (child) {
                        resume.append(after);
                        at = child;
                    } else {
                        at = after;
                    }
                }
                if (resume.isEmpty())
                    break;
                at = resume.takeLast();
            }
        }
    }

    template <typename Record>
    void countOne(const Record *base, const Record *mine, const Record *theirs, const Record *out)
    {
        Changes *side = nullptr;
        if (!sameVersion(base, mine) && sameVersion(out, mine) && !sameVersion(mine, theirs))
            side = &m_result.mine;
        else if (!sameVersion(base, theirs) && sameVersion(out, theirs) && !sameVersion(mine, theirs))
            side = &m_result.theirs;
        if (!side)
            return;
        if (!base)
            ++side->added;
        else if (!out)
            ++side->removed;
        else
            ++side->changed;
    }

    void count()
    {
        for (const int id : std::as_const(m_ids)) {
            if (m_conflicted.contains(id))
                continue;
            if (isItemId(id))
                countOne(m_base.item(id), m_mine.item(id), m_theirs.item(id), itemOf(m_out, id));
            else
                countOne(m_base.folder(id), m_mine.folder(id), m_theirs.folder(id), folderOf(m_out, id));
        }
    }

    const View &m_base;
    const View &m_mine;
    const View &m_theirs;
    const Prefer m_prefer;
    Result &m_result;
    BookmarkStore &m_out;
    QList<int> m_ids;   // every record of the three stores once
    QSet<int> m_conflicted;
    QList<std::pair<int, const View *>> m_worked;
    QHash<int, int> m_first;
    QHash<int, int> m_last;
    QHash<int, int> m_next;
    QSet<int> m_placed;
};

} // namespace

Result merge(const BookmarkStore &base, const BookmarkStore &mine, const BookmarkStore &theirs,
             Prefer onConflict)
{
    Result result;
    const View baseView(base);
    const View theirsView(theirs);
    const View mineView(mine);

    const int lowest = qMin(lowestItemId(base), qMin(lowestItemId(mine), lowestItemId(theirs)));
    const int highest = qMax(highestFolderId(base), qMax(highestFolderId(mine), highestFolderId(theirs)));
    FreshIds freshItems(lowest, -1, baseView, mineView, theirsView);
    FreshIds freshFolders(highest, 1, baseView, mineView, theirsView);
    result.renumbered = renumberings(baseView, mineView, theirsView, freshItems, freshFolders);

    if (result.renumbered.isEmpty()) {
        Merger(baseView, mineView, theirsView, onConflict, result).run();
    } else {
        const BookmarkStore changed = changedRecords(mineView, result.renumbered);
        const View renumberedView(mine, &changed, &result.renumbered);
        Merger(baseView, renumberedView, theirsView, onConflict, result).run();
    }

    result.store.minItemId = qMin(lowest, freshItems.furthest());
    result.store.maxFolderId = qMax(highest, freshFolders.furthest());
    return result;
}

} // namespace BookmarkMerge
