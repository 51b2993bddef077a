// Times opening the bookmark manager over 10,000 bookmarks: building the
// dialog and filling its tree, then writing the order back as closing does.
// Runs headless in a private HOME. Run: bench_bookmarkmanager [runs].
#include "benchplugins.h"
#include "benchutil.h"
#include "bookmarks.h"
#include "tovan/kontcontainer.h"
#include "tovan/plugininterface.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdlib>

namespace {

using namespace Bench;

void fill(BookmarkStore &store)
{
    fillNested(store, QStringLiteral("Servers of site %1"), [](BookmarkItem &item, int f, int i) {
        item.name = QStringLiteral("Database %1.%2").arg(f).arg(i);
        item.host = QStringLiteral("db%1-%2.example.org").arg(f).arg(i);
    });
}

} // namespace

int main(int argc, char **argv)
{
    isolate();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    KontContainer container;
    addPlugins(container);
    BookmarkStore store;
    fill(store);
    const QList<int> order = store.order;

    std::printf("bookmark manager, %d bookmarks in 500 folders, %d runs\n", int(store.items.size()), runs);
    print("open (build and fill the tree)", measure(runs, [&] {
              Bookmarks manager(store, container);
              return manager.m_lvTree->topLevelItemCount() == 2;
          }));
    Bookmarks manager(store, container);
    print("write the order back", measure(runs, [&] {
              manager.writeOrder();
              return store.order == order;
          }));
    print("show the filled dialog", measure(runs, [&] {
              Bookmarks shown(store, container);
              shown.show();
              QCoreApplication::processEvents();
              return shown.isVisible();
          }));
    return 0;
}
