// The three-way merge of the bookmark file read at start (base), the
// console's store (mine) and the file another console saved since (theirs).
// Stores are written in a short notation, in pre-order:
//   "11:Work[-1:db -2:web] -3:mail | -4:tb"
// is folder 11 "Work" holding bookmarks -1 and -2, then bookmark -3 in the
// menu, and bookmark -4 on the toolbar (after "|"). "-5:x@13" gives a
// bookmark the parent 13 whatever it lies in, as only a damaged file has it.
#include "bookmarkmerge.h"

#include "tovantest.h"

#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <functional>
#include <limits>

using BookmarkMerge::ConflictKind;
using BookmarkMerge::Prefer;

namespace {

BookmarkStore parse(const QString &text)
{
    BookmarkStore store;
    QString spaced = text;
    spaced.replace(QLatin1Char('['), QStringLiteral(" [ "))
        .replace(QLatin1Char(']'), QStringLiteral(" ] "))
        .replace(QLatin1Char('|'), QStringLiteral(" | "));
    QList<int> open;
    int root = BookmarkIds::MenuRoot;
    int last = 0;
    for (const QString &token : spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (token == QLatin1String("[")) {
            open.append(last);
        } else if (token == QLatin1String("]")) {
            open.removeLast();
        } else if (token == QLatin1String("|")) {
            root = BookmarkIds::ToolbarRoot;
        } else {
            const QStringList parts = token.split(QLatin1Char(':'));
            const QStringList named = parts.value(1).split(QLatin1Char('@'));
            last = parts.at(0).toInt();
            const int parent = named.size() > 1 ? named.at(1).toInt() : open.isEmpty() ? root : open.last();
            if (last < 0) {
                BookmarkItem item;
                item.id = last;
                item.name = named.at(0);
                item.parent = parent;
                item.application = 1;
                item.host = QStringLiteral("db.example.org");
                store.items.insert(last, item);
                store.minItemId = qMin(store.minItemId, last);
            } else {
                BookmarkFolder folder;
                folder.id = last;
                folder.name = named.at(0);
                folder.parent = parent;
                store.folders.insert(last, folder);
                store.maxFolderId = qMax(store.maxFolderId, last);
            }
            store.order.append(last);
        }
    }
    return store;
}

int parentOf(const BookmarkStore &store, int id)
{
    return id < 0 ? store.items.value(id).parent : store.folders.value(id).parent;
}

QString nameOf(const BookmarkStore &store, int id)
{
    return id < 0 ? store.items.value(id).name : store.folders.value(id).name;
}

bool has(const BookmarkStore &store, int id)
{
    return id < 0 ? store.items.contains(id) : store.folders.contains(id);
}

// The store in the notation, from its order and parents; a store that breaks
// the order's rules (checked apart) may print oddly.
QString format(const BookmarkStore &store)
{
    QHash<int, QList<int>> children;
    for (const int id : store.order)
        children[parentOf(store, id)].append(id);
    const std::function<QString(int)> list = [&](int parent) {
        QStringList tokens;
        for (const int id : children.value(parent)) {
            QString token = QStringLiteral("%1:%2").arg(id).arg(nameOf(store, id));
            if (children.contains(id))
                token += QLatin1Char('[') + list(id) + QLatin1Char(']');
            tokens << token;
        }
        return tokens.join(QLatin1Char(' '));
    };
    const QString toolbar = list(BookmarkIds::ToolbarRoot);
    return list(BookmarkIds::MenuRoot) + (toolbar.isEmpty() ? QString() : QStringLiteral(" | ") + toolbar);
}

// What the store breaks of the rules every store keeps, or "": each record
// once in order and nothing else there, in pre-order with the menu before the
// toolbar, every parent there, the counters beyond every id.
QString brokenRule(const BookmarkStore &store)
{
    QSet<int> seen;
    QList<int> open;   // the folders the walk is inside, outermost first
    bool inToolbar = false;
    for (const int id : store.order) {
        if (!has(store, id))
            return QStringLiteral("%1 is in order but no record").arg(id);
        if (seen.contains(id))
            return QStringLiteral("%1 is in order twice").arg(id);
        seen.insert(id);
        const int parent = parentOf(store, id);
        while (!open.isEmpty() && open.last() != parent)
            open.removeLast();
        if (BookmarkIds::isFolder(parent)) {
            if (!store.folders.contains(parent))
                return QStringLiteral("%1 lies in %2, which is gone").arg(id).arg(parent);
            if (open.isEmpty())
                return QStringLiteral("%1 is not right after its folder %2's records").arg(id).arg(parent);
        } else if (parent == BookmarkIds::ToolbarRoot && id < 0) {
            inToolbar = true;
        } else if (parent == BookmarkIds::MenuRoot) {
            if (inToolbar)
                return QStringLiteral("%1 is in the menu after the toolbar's records").arg(id);
        } else {
            return QStringLiteral("%1 has the parent %2").arg(id).arg(parent);
        }
        if (BookmarkIds::isFolder(parent) && inToolbar)
            return QStringLiteral("%1 is in a folder after the toolbar's records").arg(id);
        if (id < 0 && id < store.minItemId)
            return QStringLiteral("%1 is below minItemId %2").arg(id).arg(store.minItemId);
        if (id > store.maxFolderId)
            return QStringLiteral("%1 is above maxFolderId %2").arg(id).arg(store.maxFolderId);
        if (id > 0)
            open.append(id);
    }
    if (seen.size() != store.items.size() + store.folders.size())
        return QStringLiteral("%1 records are not in order").arg(store.items.size() + store.folders.size() - seen.size());
    return {};
}

QString kindText(ConflictKind kind)
{
    switch (kind) {
    case ConflictKind::BothChanged: return QStringLiteral("both");
    case ConflictKind::ChangedHereRemovedThere: return QStringLiteral("changed-removed");
    case ConflictKind::RemovedHereChangedThere: return QStringLiteral("removed-changed");
    }
    return {};
}

QString changesText(const QString &side, const BookmarkMerge::Changes &changes)
{
    if (!changes.added && !changes.changed && !changes.removed)
        return {};
    return QStringLiteral("%1 +%2 ~%3 -%4").arg(side).arg(changes.added).arg(changes.changed).arg(changes.removed);
}

// Everything of the result but the store, e.g.
// "conflict -1 both; mine +1 ~0 -0; renumbered -2>-3; kept 11; menu -4".
QString summary(const BookmarkMerge::Result &result)
{
    QStringList parts;
    for (const BookmarkMerge::Conflict &conflict : result.conflicts)
        parts << QStringLiteral("conflict %1 %2").arg(conflict.id).arg(kindText(conflict.kind));
    parts << changesText(QStringLiteral("mine"), result.mine) << changesText(QStringLiteral("theirs"), result.theirs);
    QList<int> renumbered = result.renumbered.keys();
    std::sort(renumbered.begin(), renumbered.end());
    QStringList pairs;
    for (const int id : renumbered)
        pairs << QStringLiteral("%1>%2").arg(id).arg(result.renumbered.value(id));
    if (!pairs.isEmpty())
        parts << QStringLiteral("renumbered ") + pairs.join(QLatin1Char(' '));
    const auto ids = [](const QList<int> &list) {
        QStringList texts;
        for (const int id : list)
            texts << QString::number(id);
        return texts.join(QLatin1Char(' '));
    };
    if (!result.keptFolders.isEmpty())
        parts << QStringLiteral("kept ") + ids(result.keptFolders);
    if (!result.movedToMenu.isEmpty())
        parts << QStringLiteral("menu ") + ids(result.movedToMenu);
    parts.removeAll(QString());
    return parts.join(QStringLiteral("; "));
}

// A store as a tree the random edits below work on, and back.
struct Tree
{
    explicit Tree(const BookmarkStore &from) : store(from)
    {
        for (const int id : store.order)
            children[parentOf(store, id)].append(id);
    }

    QList<int> subtree(int id) const
    {
        QList<int> ids{id};
        for (qsizetype i = 0; i < ids.size(); ++i)
            ids += children.value(ids.at(i));
        return ids;
    }

    void place(int id, int parent, QRandomGenerator &random)
    {
        QList<int> &list = children[parent];
        list.insert(random.bounded(int(list.size()) + 1), id);
        if (id < 0)
            store.items[id].parent = parent;
        else
            store.folders[id].parent = parent;
    }

    void unplace(int id) { children[parentOf(store, id)].removeOne(id); }

    BookmarkStore finished()
    {
        store.order.clear();
        const std::function<void(int)> walk = [&](int parent) {
            for (const int id : children.value(parent)) {
                store.order.append(id);
                walk(id);
            }
        };
        walk(BookmarkIds::MenuRoot);
        walk(BookmarkIds::ToolbarRoot);
        return store;
    }

    BookmarkStore store;
    QHash<int, QList<int>> children;
};

// A few edits of the kinds the bookmark manager makes, ids handed out as the
// console does: additions, removals of whole folders, renames, moves and
// rearrangements.
BookmarkStore edited(const BookmarkStore &from, int edits, QRandomGenerator &random, const QString &mark)
{
    Tree tree(from);
    for (int edit = 0; edit < edits; ++edit) {
        QList<int> ids = tree.store.order;
        std::sort(ids.begin(), ids.end());
        QList<int> folders{BookmarkIds::MenuRoot};
        for (const int id : std::as_const(ids))
            if (id > 0)
                folders << id;
        const int any = ids.isEmpty() ? 0 : ids.at(random.bounded(int(ids.size())));
        switch (random.bounded(6)) {
        case 0: {
            BookmarkItem item;
            item.name = mark + QString::number(edit);
            const int parent = random.bounded(4) == 0 ? int(BookmarkIds::ToolbarRoot)
                                                      : folders.at(random.bounded(int(folders.size())));
            tree.place(tree.store.addItem(item), parent, random);
            break;
        }
        case 1:
            tree.place(tree.store.createFolder(mark + QString::number(edit), nullptr, 0),
                       folders.at(random.bounded(int(folders.size()))), random);
            break;
        case 2:
            if (any) {
                tree.unplace(any);
                for (const int id : tree.subtree(any)) {
                    tree.children.remove(id);
                    tree.store.items.remove(id);
                    tree.store.folders.remove(id);
                }
            }
            break;
        case 3:
            if (any < 0)
                tree.store.items[any].name += mark;
            else if (any > 0)
                tree.store.folders[any].name += mark;
            break;
        case 4: {
            if (!any)
                break;
            const QList<int> inside = tree.subtree(any);
            QList<int> targets;
            for (const int folder : std::as_const(folders))
                if (!inside.contains(folder))
                    targets << folder;
            if (any < 0)
                targets << BookmarkIds::ToolbarRoot;
            tree.unplace(any);
            tree.place(any, targets.at(random.bounded(int(targets.size()))), random);
            break;
        }
        default:
            if (any) {
                const int parent = parentOf(tree.store, any);
                tree.unplace(any);
                tree.place(any, parent, random);
            }
            break;
        }
    }
    return tree.finished();
}

} // namespace

class TestBookmarkMerge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void merge_data();
    void merge();
    void randomEdits();
    void freshIdsAtTheEndOfTheNumberSpace();
};

void TestBookmarkMerge::merge_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("mine");
    QTest::addColumn<QString>("theirs");
    QTest::addColumn<Prefer>("prefer");
    QTest::addColumn<QString>("merged");
    QTest::addColumn<QString>("summary");

    const Prefer M = Prefer::Mine;
    const Prefer T = Prefer::Theirs;

    QTest::newRow("nothing changed")
        << "11:F[-1:a] -2:b" << "11:F[-1:a] -2:b" << "11:F[-1:a] -2:b" << T << "11:F[-1:a] -2:b" << "";

    // Both consoles hand out the next free id.
    QTest::newRow("additions under the same id")
        << "-1:a" << "-1:a -2:mx" << "-1:a -2:tx" << T << "-1:a -3:mx -2:tx"
        << "mine +1 ~0 -0; theirs +1 ~0 -0; renumbered -2>-3";
    QTest::newRow("folders added under the same id, with bookmarks")
        << "-1:a" << "-1:a 11:M[-2:m1 -3:m2]" << "-1:a 11:T[-2:t1]" << T
        << "-1:a 12:M[-4:m1 -3:m2] 11:T[-2:t1]"
        << "mine +3 ~0 -0; theirs +2 ~0 -0; renumbered -2>-4 11>12";
    QTest::newRow("the same addition on both sides")
        << "-1:a" << "-1:a 11:N[-2:x]" << "-1:a 11:N[-2:x]" << T << "-1:a 11:N[-2:x]" << "";
    QTest::newRow("the same folder added, different bookmarks in it")
        << "" << "11:N[-1:x]" << "11:N[-1:y]" << T << "11:N[-2:x -1:y]"
        << "mine +1 ~0 -0; theirs +1 ~0 -0; renumbered -1>-2";
    QTest::newRow("same name, but in a folder renumbered")
        << "" << "11:M[-1:x]" << "11:T[-1:x]" << T << "12:M[-2:x] 11:T[-1:x]"
        << "mine +2 ~0 -0; theirs +2 ~0 -0; renumbered -1>-2 11>12";
    QTest::newRow("added at the top here")
        << "-1:a -2:b" << "-3:n -1:a -2:b" << "-1:a -2:b -3:t" << T << "-4:n -1:a -2:b -3:t"
        << "mine +1 ~0 -0; theirs +1 ~0 -0; renumbered -3>-4";
    QTest::newRow("additions on the toolbar")
        << "-1:a | -2:t" << "-1:a | -2:t -3:m" << "-1:a -3:x | -2:t" << T << "-1:a -3:x | -2:t -4:m"
        << "mine +1 ~0 -0; theirs +1 ~0 -0; renumbered -3>-4";

    QTest::newRow("removed on each side, unchanged on the other")
        << "-1:a -2:b -3:c" << "-1:a -3:c" << "-1:a -2:b" << T << "-1:a"
        << "mine +0 ~0 -1; theirs +0 ~0 -1";
    QTest::newRow("changed on each side, unchanged on the other")
        << "-1:a -2:b" << "-1:m -2:b" << "-1:a -2:t" << T << "-1:m -2:t"
        << "mine +0 ~1 -0; theirs +0 ~1 -0";
    QTest::newRow("removed on both sides") << "-1:a -2:b" << "-2:b" << "-2:b" << T << "-2:b" << "";
    QTest::newRow("changed alike on both sides") << "-1:a" << "-1:z" << "-1:z" << T << "-1:z" << "";

    for (const Prefer prefer : {T, M}) {
        const char *const side = prefer == M ? ", mine preferred" : ", theirs preferred";
        QTest::newRow(qPrintable(QStringLiteral("both changed") + QLatin1String(side)))
            << "-1:a -2:b" << "-1:m -2:b" << "-1:t -2:b" << prefer
            << (prefer == M ? "-1:m -2:b" : "-1:t -2:b") << "conflict -1 both";
        QTest::newRow(qPrintable(QStringLiteral("moved here, renamed there") + QLatin1String(side)))
            << "11:F -1:a" << "11:F[-1:a]" << "11:F -1:t" << prefer
            << (prefer == M ? "11:F[-1:a]" : "11:F -1:t") << "conflict -1 both";
        QTest::newRow(qPrintable(QStringLiteral("changed here, removed there") + QLatin1String(side)))
            << "-1:a -2:b" << "-1:m -2:b" << "-2:b" << prefer << (prefer == M ? "-1:m -2:b" : "-2:b")
            << "conflict -1 changed-removed";
        QTest::newRow(qPrintable(QStringLiteral("removed here, changed there") + QLatin1String(side)))
            << "-1:a -2:b" << "-2:b" << "-1:t -2:b" << prefer << (prefer == M ? "-2:b" : "-1:t -2:b")
            << "conflict -1 removed-changed";
        // The folder is kept as mine has it; its bookmark goes, as theirs
        // removed it and mine left it alone.
        QTest::newRow(qPrintable(QStringLiteral("folder renamed here, removed there") + QLatin1String(side)))
            << "11:F[-1:a] -2:b" << "11:R[-1:a] -2:b" << "-2:b" << prefer << (prefer == M ? "11:R -2:b" : "-2:b")
            << "conflict 11 changed-removed; theirs +0 ~0 -1";
        // Removing the folder removed the changed bookmark in it: kept, it
        // keeps its folders; the bookmark mine left alone goes.
        QTest::newRow(qPrintable(QStringLiteral("folder removed here, bookmark changed deep there")
                                 + QLatin1String(side)))
            << "11:F[12:G[-1:a] -2:b] -3:c" << "-3:c" << "11:F[12:G[-1:t] -2:b] -3:c" << prefer
            << (prefer == M ? "-3:c" : "11:F[12:G[-1:t]] -3:c")
            << (prefer == M ? "conflict -1 removed-changed; mine +0 ~0 -3"
                            : "conflict -1 removed-changed; mine +0 ~0 -1; kept 12 11");
    }

    QTest::newRow("folder removed there, bookmark added deep in it here")
        << "11:F[12:G[-1:a]] -2:b" << "11:F[12:G[-1:a -3:new]] -2:b" << "-2:b" << T
        << "11:F[12:G[-3:new]] -2:b" << "mine +1 ~0 -0; theirs +0 ~0 -1; kept 12 11";
    QTest::newRow("folder removed here, bookmark added in it there")
        << "11:F[-1:a] -2:b" << "-2:b" << "11:F[-1:a -3:new] -2:b" << M << "11:F[-3:new] -2:b"
        << "mine +0 ~0 -1; theirs +1 ~0 -0; kept 11";
    QTest::newRow("bookmark moved into a folder removed there")
        << "11:F -1:a" << "11:F[-1:a]" << "-1:a" << T << "11:F[-1:a]" << "mine +0 ~1 -0; kept 11";
    QTest::newRow("bookmark moved here, added beside it there")
        << "11:F[-1:a] 12:G" << "11:F 12:G[-1:a]" << "11:F[-1:a -2:t] 12:G" << T << "11:F[-2:t] 12:G[-1:a]"
        << "mine +0 ~1 -0; theirs +1 ~0 -0";

    QTest::newRow("rearranged here only")
        << "-1:a -2:b -3:c" << "-3:c -1:a -2:b" << "-1:a -4:d -2:b -3:c" << T << "-3:c -1:a -4:d -2:b"
        << "theirs +1 ~0 -0";
    QTest::newRow("rearranged there only")
        << "-1:a -2:b -3:c" << "-1:a -4:e -2:b -3:c" << "-2:b -3:c -1:a" << T << "-2:b -3:c -1:a -4:e"
        << "mine +1 ~0 -0";
    QTest::newRow("rearranged on both sides")
        << "-1:a -2:b -3:c" << "-3:c -1:a -2:b" << "-2:b -1:a -3:c" << T << "-2:b -1:a -3:c" << "";
    QTest::newRow("rearranged in different folders")
        << "11:F[-1:a -2:b] -3:c -4:d" << "11:F[-2:b -1:a] -3:c -4:d" << "11:F[-1:a -2:b] -4:d -3:c" << T
        << "11:F[-2:b -1:a] -4:d -3:c" << "";
    QTest::newRow("rearranged here, one removed there")
        << "-1:a -2:b -3:c" << "-3:c -2:b -1:a" << "-1:a -3:c" << T << "-3:c -1:a"
        << "theirs +0 ~0 -1";

    // Each move alone is sound; together they would put the folders in a
    // loop no root leads to.
    QTest::newRow("folders moved into each other")
        << "11:A 12:B" << "12:B[11:A]" << "11:A[12:B]" << T << "11:A[12:B]" << "theirs +0 ~1 -0; menu 11";
    QTest::newRow("parent missing on the side taken")
        << "" << "" << "-1:a@13 -2:b" << T << "-2:b -1:a" << "theirs +1 ~0 -0; menu -1";
}

void TestBookmarkMerge::merge()
{
    QFETCH(QString, base);
    QFETCH(QString, mine);
    QFETCH(QString, theirs);
    QFETCH(Prefer, prefer);
    QFETCH(QString, merged);
    QFETCH(QString, summary);

    const BookmarkStore baseStore = parse(base);
    const BookmarkStore mineStore = parse(mine);
    const BookmarkStore theirsStore = parse(theirs);
    const BookmarkMerge::Result result = BookmarkMerge::merge(baseStore, mineStore, theirsStore, prefer);
    QCOMPARE(brokenRule(result.store), QString());
    QCOMPARE(format(result.store), merged);
    QCOMPARE(::summary(result), summary);
    for (auto it = result.store.items.cbegin(); it != result.store.items.cend(); ++it) {
        QCOMPARE(it->id, it.key());
        QVERIFY(!it->link);
    }

    // The caller asks the user only when there are conflicts.
    if (result.conflicts.isEmpty()) {
        const Prefer other = prefer == Prefer::Mine ? Prefer::Theirs : Prefer::Mine;
        QVERIFY(BookmarkMerge::merge(baseStore, mineStore, theirsStore, other).store.sameContent(result.store));
    }
    // A side that did nothing gives the other side's store as it is.
    if (brokenRule(theirsStore).isEmpty()) {
        const BookmarkMerge::Result onlyTheirs = BookmarkMerge::merge(baseStore, baseStore, theirsStore, prefer);
        QCOMPARE(format(onlyTheirs.store), format(theirsStore));
        QVERIFY(onlyTheirs.store.sameContent(theirsStore));
        QVERIFY(onlyTheirs.conflicts.isEmpty());
    }
    if (brokenRule(mineStore).isEmpty()) {
        const BookmarkMerge::Result onlyMine = BookmarkMerge::merge(baseStore, mineStore, baseStore, prefer);
        QCOMPARE(format(onlyMine.store), format(mineStore));
        QVERIFY(onlyMine.store.sameContent(mineStore));
        QVERIFY(onlyMine.renumbered.isEmpty());
    }
}

// Many rounds of both sides editing the same store at random: whatever the
// mix, the merged store keeps the rules, every record either side added is
// there, and the records neither side touched are there as they were.
void TestBookmarkMerge::randomEdits()
{
    QRandomGenerator random(20240611);
    for (int round = 0; round < 400; ++round) {
        const BookmarkStore base = edited(BookmarkStore(), 25, random, QStringLiteral("b"));
        const BookmarkStore mine = edited(base, 1 + random.bounded(8), random, QStringLiteral("m"));
        const BookmarkStore theirs = edited(base, 1 + random.bounded(8), random, QStringLiteral("t"));
        const QString context = QStringLiteral("round %1: base %2, mine %3, theirs %4")
                                    .arg(round)
                                    .arg(format(base), format(mine), format(theirs));
        for (const Prefer prefer : {Prefer::Theirs, Prefer::Mine}) {
            const BookmarkMerge::Result result = BookmarkMerge::merge(base, mine, theirs, prefer);
            const BookmarkStore &out = result.store;
            QVERIFY2(brokenRule(out).isEmpty(), qPrintable(brokenRule(out) + QStringLiteral("; ") + context));
            for (const int id : theirs.order)
                if (!has(base, id))
                    QVERIFY2(has(out, id) && nameOf(out, id) == nameOf(theirs, id), qPrintable(context));
            for (const int id : mine.order) {
                if (has(base, id))
                    continue;
                const int now = result.renumbered.value(id, id);
                QVERIFY2(has(out, now) && nameOf(out, now) == nameOf(mine, id), qPrintable(context));
            }
            for (const int id : base.order) {
                const bool untouched = has(mine, id) && has(theirs, id) && nameOf(mine, id) == nameOf(base, id)
                                       && nameOf(theirs, id) == nameOf(base, id)
                                       && parentOf(mine, id) == parentOf(base, id)
                                       && parentOf(theirs, id) == parentOf(base, id);
                if (untouched)
                    QVERIFY2(has(out, id) && nameOf(out, id) == nameOf(base, id), qPrintable(context));
            }
        }
    }
}

// A crafted file can hold the last ids there are: fresh ones are then found
// among the free ids instead of beyond the end.
void TestBookmarkMerge::freshIdsAtTheEndOfTheNumberSpace()
{
    const int lowest = std::numeric_limits<int>::min();
    const int highest = std::numeric_limits<int>::max();
    const BookmarkStore base = parse(QStringLiteral("-2:a"));
    BookmarkStore mine = parse(QStringLiteral("-2:a -1:m %1:M[%2:x]").arg(highest).arg(lowest));
    BookmarkStore theirs = parse(QStringLiteral("-2:a -1:t %1:T[%2:y]").arg(highest).arg(lowest));
    const BookmarkMerge::Result result = BookmarkMerge::merge(base, mine, theirs, Prefer::Theirs);
    QCOMPARE(brokenRule(result.store), QString());
    QCOMPARE(format(result.store), QStringLiteral("-2:a -3:m 11:M[-4:x] -1:t %1:T[%2:y]").arg(highest).arg(lowest));
    QCOMPARE(result.store.minItemId, lowest);
    QCOMPARE(result.store.maxFolderId, highest);
}

TOVAN_TEST_MAIN(TestBookmarkMerge)
#include "tst_bookmarkmerge.moc"
