// Times the three-way merge a save makes when another console saved the
// bookmark file meanwhile: 10,000 and 100,000 bookmarks (20 to a folder),
// each side with 1 % of them edited (renamed, removed, moved to another
// folder, added under the same new ids), the sides' orders rearranged or
// not. The merge should grow with the stores about linearly: the 100,000
// figure near ten times the 10,000 one.
//
// Run: bench_bookmarkmerge [rounds]   prints the median of the rounds (5)
#include "bookmarkmerge.h"
#include "bookmarksample.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// One side's edits: every hundredth bookmark from offset on renamed, removed
// or moved by turns, and as many new bookmarks as that at the end of the
// first folders. With rearrange, the first folder of each ten is reversed.
BookmarkStore edited(const BookmarkStore &base, int offset, bool rearrange, const QString &mark)
{
    BookmarkStore store = base;
    QList<int> ids;
    for (const int id : base.order)
        if (id < 0)
            ids.append(id);
    int turn = 0;
    QSet<int> removed;
    for (qsizetype i = offset; i < ids.size(); i += 100, ++turn) {
        const int id = ids.at(i);
        switch (turn % 3) {
        case 0: store.items[id].name += mark; break;
        case 1:
            store.items.remove(id);
            removed.insert(id);
            break;
        default: {
            // Into the next folder, first in it.
            BookmarkItem &item = store.items[id];
            item.parent = item.parent + 1 <= store.maxFolderId ? item.parent + 1 : item.parent;
            break;
        }
        }
    }
    QHash<int, QList<int>> children;
    for (const int id : std::as_const(store.order)) {
        if (removed.contains(id))
            continue;
        const int parent = id < 0 ? store.items.value(id).parent : store.folders.value(id).parent;
        children[parent].append(id);
    }
    for (int i = 0; i < turn; ++i) {
        BookmarkItem item;
        item.name = mark + QString::number(i);
        item.parent = BookmarkIds::FirstFolder + i % 50;
        item.host = QStringLiteral("new.example.org");
        children[item.parent].append(store.addItem(item));
    }
    if (rearrange)
        for (int folder = BookmarkIds::FirstFolder; folder <= store.maxFolderId; folder += 10)
            std::reverse(children[folder].begin(), children[folder].end());
    store.order.clear();
    for (const int folder : children.value(BookmarkIds::MenuRoot)) {
        store.order.append(folder);
        store.order += children.value(folder);
    }
    return store;
}

double medianMs(int rounds, const BookmarkStore &base, const BookmarkStore &mine, const BookmarkStore &theirs,
                qsizetype *records)
{
    std::vector<double> times;
    // A first round unmeasured: the memory the first merge of a size takes
    // comes fresh from the system, page by page.
    for (int r = -1; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        const BookmarkMerge::Result result = BookmarkMerge::merge(base, mine, theirs, BookmarkMerge::Prefer::Theirs);
        if (r >= 0)
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        *records = result.store.order.size();
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = std::max(1, app.arguments().value(1, QStringLiteral("5")).toInt());
    std::printf("bookmark merge, median of %d rounds; each side edits 1 %% of the bookmarks\n", rounds);
    double small = 0;
    for (const int bookmarks : {10000, 100000}) {
        BookmarkStore base;
        BookmarkSample::fill(base, bookmarks);
        std::printf("\n%d bookmarks in %d folders\n", bookmarks, bookmarks / 20);
        for (const bool rearranged : {false, true}) {
            const BookmarkStore mine = edited(base, 7, false, QStringLiteral(" (mine)"));
            const BookmarkStore theirs = edited(base, 53, rearranged, QStringLiteral(" (theirs)"));
            qsizetype records = 0;
            const double ms = medianMs(rounds, base, mine, theirs, &records);
            std::printf("  %-36s %8.2f ms   (%lld records merged)\n",
                        rearranged ? "theirs also rearranged 10 % of folders" : "edits only", ms,
                        static_cast<long long>(records));
            if (bookmarks == 10000 && !rearranged)
                small = ms;
            else if (!rearranged && small > 0)
                std::printf("  100,000 against 10,000: %.1f x\n", ms / small);
        }
        // The common case: the other console changed nothing of the file.
        qsizetype records = 0;
        const BookmarkStore mine = edited(base, 7, false, QStringLiteral(" (mine)"));
        std::printf("  %-36s %8.2f ms\n", "theirs the same as base", medianMs(rounds, base, mine, base, &records));
    }
    return 0;
}
