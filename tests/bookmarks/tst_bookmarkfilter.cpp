// The bookmark manager's filter, keys and remembered sizes: the filter
// narrows the tree to matching bookmarks and their folders, clearing it
// opens and closes the folders as before, commands work on filtered entries
// and the whole tree's order is written back; Delete, F2, Ctrl+X/C/V act as
// the context menu (which shows them); size and column widths come back.
#include "bookmarks.h"
#include "editbookmark.h"
#include "managerfixture.h"
#include "messagebox.h"

#include "modalscript.h"
#include "tovantest.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace ManagerFixture;

namespace {

void typeFilter(Bookmarks &manager, const QString &text)
{
    manager.filterEdit()->clear();
    QTest::keyClicks(manager.filterEdit(), text);
}

} // namespace

class TestBookmarkFilter : public QObject, private ManagerFixture::Start
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TovanTest::store().clear();
        setUp();
    }

    void cleanup() { tearDown(); }

    // M(11(-1 12(-2) -3) -4 13()) T(-5 -6); names db1, inner, web, top, tb1,
    // tb2; folders Servers, Deep, Empty; hosts "<name>.example.org" but -2
    // on localhost.
    void narrows_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("matches");

        QTest::newRow("name") << QStringLiteral("db1") << QStringLiteral("M(11(-1)) T()") << 1;
        QTest::newRow("deep, gaps and case") << QStringLiteral("INR") << QStringLiteral("M(11(12(-2))) T()") << 1;
        QTest::newRow("folder path") << QStringLiteral("servers") << QStringLiteral("M(11(-1 12(-2) -3)) T()") << 3;
        QTest::newRow("folder path and name") << QStringLiteral("deep in") << QStringLiteral("M(11(12(-2))) T()") << 1;
        QTest::newRow("host") << QStringLiteral("example") << QStringLiteral("M(11(-1 -3) -4) T(-5 -6)") << 5;
        QTest::newRow("toolbar") << QStringLiteral("tb") << QStringLiteral("M() T(-5 -6)") << 2;
        QTest::newRow("nothing") << QStringLiteral("zzz") << QStringLiteral("M() T()") << 0;
    }

    void narrows()
    {
        QFETCH(QString, query);
        QFETCH(QString, shown);
        QFETCH(int, matches);

        Bookmarks manager(m_store, *m_container);
        typeFilter(manager, query);
        QCOMPARE(shape(manager, Entries::Shown), shown);
        QCOMPARE(manager.filterMatches(), matches);
        QCOMPARE(manager.findChild<QLabel *>(QStringLiteral("m_txtFilterCount"))->text(),
                 QStringLiteral("Matches: %1").arg(matches));
        // Filtering hides; the tree itself is whole.
        QCOMPARE(shape(manager), kNested);
    }

    // Clearing shows everything again, with the folders open or closed as
    // they were before the filter; the roots included.
    void clearingRestoresOpenFolders()
    {
        Bookmarks manager(m_store, *m_container);
        entryOf(manager, m_store, 11)->setExpanded(false);
        entryOf(manager, m_store, 13)->setExpanded(false);
        manager.toolbarRoot()->setExpanded(false);

        typeFilter(manager, QStringLiteral("inner"));
        QVERIFY(entryOf(manager, m_store, 11)->isExpanded());
        typeFilter(manager, QStringLiteral("tb"));
        QVERIFY(manager.toolbarRoot()->isExpanded());
        manager.filterEdit()->clear();

        QCOMPARE(shape(manager, Entries::Shown), kNested);
        QCOMPARE(manager.filterMatches(), -1);
        QVERIFY(!entryOf(manager, m_store, 11)->isExpanded());
        QVERIFY(entryOf(manager, m_store, 12)->isExpanded());
        QVERIFY(!entryOf(manager, m_store, 13)->isExpanded());
        QVERIFY(!manager.toolbarRoot()->isExpanded());
        QVERIFY(manager.menuRoot()->isExpanded());
    }

    // With the keys, on filtered entries: Ctrl+X and Ctrl+V move a bookmark,
    // F2 edits it, Ctrl+C on a folder marks nothing, Delete keeps a folder
    // whose entries are only hidden; the order written back is the whole
    // tree's.
    void keysOnFilteredEntries()
    {
        Bookmarks manager(m_store, *m_container);
        manager.show();
        QVERIFY(QTest::qWaitForWindowActive(&manager));
        typeFilter(manager, QStringLiteral("db1"));
        QCOMPARE(shape(manager, Entries::Shown), QStringLiteral("M(11(-1)) T()"));
        QTreeWidget *tree = manager.m_lvTree;
        tree->setFocus();

        select(manager, entryOf(manager, m_store, 11));
        QTest::keyClick(tree, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(!manager.popupEntry(Bookmarks::EntryPaste)->isEnabled());
        QTest::keyClick(tree, Qt::Key_Delete);
        QCOMPARE(m_messages, QStringList{QStringLiteral("The folder is not empty")});
        QCOMPARE(shape(manager), kNested);

        select(manager, entryOf(manager, m_store, -1));
        QTest::keyClick(tree, Qt::Key_X, Qt::ControlModifier);
        QVERIFY(manager.popupEntry(Bookmarks::EntryPaste)->isEnabled());
        select(manager, manager.toolbarRoot());
        QTest::keyClick(tree, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_store.items.value(-1).parent, 1);

        select(manager, entryOf(manager, m_store, -1));
        ModalScript rename({[](QDialog *d) {
            auto *dialog = qobject_cast<editbookmark *>(d);
            QVERIFY(dialog);
            dialog->m_editName->setText(QStringLiteral("db1-renamed"));
            QTest::mouseClick(dialog->m_btnOk, Qt::LeftButton);
        }});
        QTest::keyClick(tree, Qt::Key_F2);
        QVERIFY(rename.finished());
        QCOMPARE(m_store.items.value(-1).name, QStringLiteral("db1-renamed"));

        manager.close();
        QCOMPARE(m_store.order, (QList<int>{11, 12, -2, -3, -4, 13, -1, -5, -6}));
    }

    // The context menu shows the keys beside its entries.
    void keysShownInContextMenu_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("Edit") << int(Bookmarks::EntryEdit) << QKeySequence(Qt::Key_F2);
        QTest::newRow("Delete") << int(Bookmarks::EntryDelete) << QKeySequence(QKeySequence::Delete);
        QTest::newRow("Cut") << int(Bookmarks::EntryCut) << QKeySequence(QKeySequence::Cut);
        QTest::newRow("Copy") << int(Bookmarks::EntryCopy) << QKeySequence(QKeySequence::Copy);
        QTest::newRow("Paste") << int(Bookmarks::EntryPaste) << QKeySequence(QKeySequence::Paste);
    }

    void keysShownInContextMenu()
    {
        QFETCH(int, entry);
        QFETCH(QKeySequence, key);
        Bookmarks manager(m_store, *m_container);
        QCOMPARE(manager.popupEntry(entry)->shortcut(), key);
    }

    // First start: the Host column shows the longest host whole. Later
    // starts: the size and column widths the user left.
    void sizesRemembered()
    {
        const QString longHost = QStringLiteral("the-primary-accounting-database-server.example.org");
        m_store.items[-3].host = longHost;
        {
            Bookmarks manager(m_store, *m_container);
            manager.show();
            QVERIFY(QTest::qWaitForWindowExposed(&manager));
            QHeaderView *header = manager.m_lvTree->header();
            QVERIFY(header->sectionSize(2) >= manager.m_lvTree->fontMetrics().horizontalAdvance(longHost));
            QVERIFY(header->sectionSize(0) >= 150);   // the names keep room
            manager.resize(760, 520);
            header->resizeSection(1, 140);
            header->resizeSection(2, 222);
            header->resizeSection(3, 111);
            manager.close();
        }
        Bookmarks again(m_store, *m_container);
        QCOMPARE(again.size(), QSize(760, 520));
        QHeaderView *header = again.m_lvTree->header();
        QCOMPARE(header->sectionSize(1), 140);
        QCOMPARE(header->sectionSize(2), 222);
        QCOMPARE(header->sectionSize(3), 111);
        QCOMPARE(TovanTest::store().value(QStringLiteral("Admin/bookmark_manager_columns")).toString(),
                 QStringLiteral("140,222,111"));
    }
};

TOVAN_TEST_MAIN(TestBookmarkFilter)
#include "tst_bookmarkfilter.moc"
