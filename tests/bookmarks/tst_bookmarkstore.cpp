// The table that holds the bookmarks by id: after any mix of additions and
// removals every id finds its own record, removed ids are gone, and a walk
// visits each record once.
#include "bookmarkstore.h"

#include "tovantest.h"

#include <QMap>

#include <algorithm>
#include <limits>

namespace {

constexpr int kLowest = std::numeric_limits<int>::min();
constexpr int kHighest = std::numeric_limits<int>::max();

BookmarkItem record(int id)
{
    BookmarkItem item;
    item.id = id;
    item.name = QString::number(id);
    return item;
}

// from, from - 1 ... to, or upwards when to is the higher.
QList<int> range(int from, int to)
{
    QList<int> ids;
    for (int id = from; id != to; id += from > to ? -1 : 1)
        ids << id;
    return ids << to;
}

} // namespace

class TestBookmarkStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemTable_data();
    void itemTable();
    void itemTableReplacesAndCopies();
};

void TestBookmarkStore::itemTable_data()
{
    QTest::addColumn<QList<int>>("added");
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<QList<int>>("addedAgain");   // through operator[]

    QTest::newRow("none removed") << range(-1, -50) << QList<int>{} << QList<int>{};
    QTest::newRow("first, middle and last")
        << range(-1, -50) << QList<int>{-1, -25, -50} << QList<int>{-25};
    QTest::newRow("every one, then some back")
        << range(-1, -20) << range(-20, -1) << QList<int>{-3, -1, -20};
    QTest::newRow("absent ids") << range(-1, -5) << QList<int>{-6, 0, 12, -1, -1} << QList<int>{};
    QTest::newRow("folder, root and far ids")
        << QList<int>{-1, 0, 1, 11, kHighest, kLowest, -2, -1000000}
        << QList<int>{kLowest, -1, 11} << QList<int>{kLowest, 7};
    // -5000 is too far for the first few records; the records that follow
    // bring it in reach, while it is still found where it was put.
    QTest::newRow("far id overtaken")
        << (QList<int>{-5000} + range(-1, -3000)) << (QList<int>{-2999, -5000, -3000, -1})
        << QList<int>{-5000, -4000};
    // -5000 waits in the hash until -5001 brings the array past it; once the
    // records after it are gone, a removal moves it into the gap.
    QTest::newRow("far id moved into a gap")
        << (range(-1, -1000) + QList<int>{-5000} + range(-1001, -1990) + QList<int>{-5001})
        << (QList<int>{-5001} + range(-1990, -1001) + QList<int>{-1, -5000}) << QList<int>{};
    QTest::newRow("gaps left by deletions")
        << range(-1, -4000) << range(-1, -3990) << QList<int>{-1, -10000};
}

void TestBookmarkStore::itemTable()
{
    QFETCH(QList<int>, added);
    QFETCH(QList<int>, removed);
    QFETCH(QList<int>, addedAgain);

    BookmarkItemTable table;
    QMap<int, QString> expected;
    for (int id : added) {
        table.insert(id, record(id));
        expected.insert(id, QString::number(id));
    }
    for (int id : removed)
        QCOMPARE(table.remove(id), expected.remove(id) == 1);
    for (int id : addedAgain) {
        QVERIFY(!table.contains(id));
        BookmarkItem &fresh = table[id];
        QVERIFY(fresh.name.isEmpty());   // a default record, as QHash adds
        fresh.name = QStringLiteral("again %1").arg(id);
        expected.insert(id, fresh.name);
    }

    QCOMPARE(table.size(), expected.size());
    QCOMPARE(table.isEmpty(), expected.isEmpty());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QVERIFY2(table.contains(it.key()), qPrintable(QString::number(it.key())));
        QCOMPARE(table.value(it.key()).name, it.value());
        const auto found = table.constFind(it.key());
        QVERIFY(found != table.cend());
        QCOMPARE(found.key(), it.key());
        QCOMPARE(table.find(it.key())->name, it.value());
    }
    for (int id : removed) {
        if (expected.contains(id))
            continue;
        QVERIFY(!table.contains(id));
        QVERIFY(table.constFind(id) == table.cend());
        QCOMPARE(table.value(id, record(1)).name, QStringLiteral("1"));
    }

    QList<int> walked;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        QCOMPARE(it->name, expected.value(it.key()));
        walked << it.key();
    }
    std::sort(walked.begin(), walked.end());
    QCOMPARE(walked, expected.keys());
}

void TestBookmarkStore::itemTableReplacesAndCopies()
{
    BookmarkItemTable table;
    table.insert(-1, record(-1));
    table.insert(-2, record(-2));
    table[-1].password = QStringLiteral("secret");

    // A copy keeps what it was given, whatever happens to the original.
    const BookmarkItemTable copy = table;
    table.insert(-1, record(-3));
    QCOMPARE(table.size(), 2);
    QCOMPARE(table.value(-1).name, QStringLiteral("-3"));
    QVERIFY(table.value(-1).password.isEmpty());
    table.emplace(-2);
    QCOMPARE(table.size(), 2);
    QVERIFY(table.value(-2).name.isEmpty());
    table.remove(-1);
    table.begin()->host = QStringLiteral("changed");

    QCOMPARE(copy.size(), 2);
    QCOMPARE(copy.value(-1).name, QStringLiteral("-1"));
    QCOMPARE(copy.value(-1).password, QStringLiteral("secret"));
    QCOMPARE(copy.value(-2).name, QStringLiteral("-2"));
    QVERIFY(copy.value(-2).host.isEmpty());
    // Reading through a const table adds nothing.
    QVERIFY(copy[-7].name.isEmpty());
    QVERIFY(!copy.contains(-7));

    table.clear();
    QVERIFY(table.isEmpty());
    QVERIFY(!table.contains(-2));
    QVERIFY(table.cbegin() == table.cend());
}

TOVAN_TEST_MAIN(TestBookmarkStore)
#include "tst_bookmarkstore.moc"
