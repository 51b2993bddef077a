// Times building the Bookmarks menu and toolbar of the main window for 1,000
// bookmarks in 50 folders (the goal is under 100 ms), and the same with the
// previous build's entries deleted as the event loop would.
// Runs headless in a private HOME. Run: bench_bookmarksmenu [runs].
#include "benchplugins.h"
#include "benchutil.h"
#include "wndamain.h"
#include "tovan/kontcontainer.h"
#include "tovan/plugininterface.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolBar>

#include <cstdlib>

namespace {

using namespace Bench;

// 50 folders of 20 bookmarks each, every fifth folder at the top and the
// others inside the one before; one bookmark in fifty is a toolbar button
// and one in ten is for an application that is not installed.
void fill(BookmarkStore &store)
{
    int parent = 0;
    int n = 0;
    for (int f = 0; f < 50; ++f) {
        const int folder = store.createFolder(QStringLiteral("Servers of site %1").arg(f), nullptr,
                                              f % 5 == 0 ? 0 : parent);
        store.order.append(folder);
        parent = folder;
        for (int i = 0; i < 20; ++i, ++n) {
            BookmarkItem item;
            item.name = QStringLiteral("server-%1.example.org").arg(n);
            item.parent = n % 50 == 0 ? 1 : folder;
            item.application = n % 10 == 0 ? 99 : 1 + n % 4;
            item.host = item.name;
            item.username = QStringLiteral("admin");
            store.order.append(store.addItem(item));
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    isolate();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 25;

    QTemporaryDir noPlugins;
    WndAMain::setPluginDirectory(noPlugins.path());
    WndAMain window;
    // Let the start-up load (no file here) run before the store is filled.
    while (window.bookmarksMenu()->actions().isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    addPlugins(window.container());
    BookmarkStore &store = window.bookmarkFile().store();
    store.clear();
    fill(store);
    const int expected = int(store.items.size()) - int(store.items.size()) / 50;

    const auto entries = [&window] {
        int count = 0;
        const QList<QMenu *> menus = window.bookmarksMenu()->findChildren<QMenu *>();
        for (const QMenu *menu : menus)
            count += int(menu->actions().size());
        return count;
    };

    std::printf("Bookmarks menu, %d bookmarks in %d folders, %d runs\n", int(store.items.size()),
                int(store.folders.size()), runs);
    print("build menu and toolbar", measure(runs, [&] {
              window.slotMenuBookmarks();
              return window.bookmarksToolbar()->actions().size() == store.items.size() / 50;
          }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    print("build, deleting the previous build", measure(runs, [&] {
              window.slotMenuBookmarks();
              QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
              // Folder entries sit in their parent menus beside the bookmarks.
              return entries() == expected + 40;
          }));
    return 0;
}
