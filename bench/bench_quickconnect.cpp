// Times the quick-connect palette and the bookmark manager's filter over
// 10,000 bookmarks (500 folders of 20) plus the five recent hosts: opening
// the palette (gathering its entries, building and showing it; goal under
// 20 ms), each keystroke typed into it (goal under 5 ms, median) and each
// keystroke typed into the manager's filter (goal under 30 ms, median).
// Keystrokes are real key events, each followed by the repaint it causes.
// Runs headless in a private HOME. Run: bench_quickconnect [runs].
#include "benchplugins.h"
#include "benchutil.h"
#include "bookmarks.h"
#include "connectdialog.h"
#include "quickconnect.h"
#include "tovan/kontcontainer.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include <cstdlib>

namespace {

using namespace Bench;

// Names such as "web-prod-00001", for the fuzzy search to pick among.
void fill(BookmarkStore &store)
{
    fillNested(store, QStringLiteral("Site %1 servers"), [](BookmarkItem &item, int f, int i) {
        item.name = QStringLiteral("%1-%2-%3").arg(i % 2 ? QStringLiteral("web") : QStringLiteral("db"),
                                                  i % 3 ? QStringLiteral("prod") : QStringLiteral("test"))
                        .arg(f * 20 + i, 5, 10, QLatin1Char('0'));
        item.host = QStringLiteral("h%1-%2.example.org").arg(f).arg(i);
    });
}

// Median time of one keystroke over runs passes of typing query, each
// pass starting from an empty line.
Figures keystrokes(QLineEdit *edit, const QString &query, int runs)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        edit->clear();
        QCoreApplication::processEvents();
        for (const QChar c : query) {
            const auto start = Clock::now();
            QTest::keyClick(edit, c.toLatin1());
            QCoreApplication::processEvents();
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    return figures(std::move(times));
}

} // namespace

int main(int argc, char **argv)
{
    isolate();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    KontContainer container;
    addPlugins(container);
    container.setString(0, ConnectHistory::LastHosts,
                        QStringLiteral("db-prod-7.example.org\t10.0.0.5:7001\tmail\tweb-01\tbackup.example.org"),
                        ConnectHistory::LastHostsPath, true);
    BookmarkStore store;
    fill(store);
    QWidget window;
    window.resize(1024, 700);
    window.show();

    std::printf("quick-connect palette and manager filter, %d bookmarks in 500 folders, %d runs\n",
                int(store.items.size()), runs);
    print("open the palette (gather, build, show)", measure(runs, [&] {
              QuickConnect palette(&window);
              QList<QuickConnectEntry> entries = QuickConnectSources::recentHosts(container);
              entries += QuickConnectSources::bookmarks(store, container);
              palette.setEntries(std::move(entries));
              palette.show();
              QCoreApplication::processEvents();
              return palette.model()->rowCount() == 10005;
          }));

    print("  gather the entries", measure(runs, [&] {
              return QuickConnectSources::bookmarks(store, container).size() == 10000;
          }));
    print("  hand them to a palette", measure(runs, [&] {
              QuickConnect palette(&window);
              palette.setEntries(QuickConnectSources::bookmarks(store, container));
              return true;
          }));

    QuickConnect palette(&window);
    QList<QuickConnectEntry> entries = QuickConnectSources::recentHosts(container);
    entries += QuickConnectSources::bookmarks(store, container);
    palette.setEntries(std::move(entries));
    palette.show();
    QCoreApplication::processEvents();
    print("palette: one keystroke of \"dbprd01\"", keystrokes(palette.queryEdit(), QStringLiteral("dbprd01"), runs));
    palette.queryEdit()->setText(QStringLiteral("dbprd01"));
    if (palette.model()->rowCount() == 0 || !palette.model()->entryAt(0).name.startsWith(QLatin1String("db-prod-01"))) {
        std::fprintf(stderr, "unexpected best match\n");
        return 1;
    }

    Bookmarks manager(store, container);
    manager.show();
    QCoreApplication::processEvents();
    print("manager filter: one keystroke of \"dbprd01\"",
          keystrokes(manager.filterEdit(), QStringLiteral("dbprd01"), std::max(1, runs / 3)));
    return 0;
}
