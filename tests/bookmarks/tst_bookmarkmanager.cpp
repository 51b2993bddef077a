// The bookmark manager with real widgets: filling the tree from the store
// and writing the order back, Up and Down, Cut, Copy and Paste with their
// refusals, Delete, the placement of new entries and the main window's
// entry point.
#include "bookmarks.h"
#include "bookmarkfile.h"
#include "editbookmark.h"
#include "editdlg.h"
#include "managerfixture.h"
#include "messagebox.h"

#include "modalscript.h"
#include "tovantest.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

using namespace ManagerFixture;

namespace {

// Presses OK in the edit dialog that comes up, after checking its name.
ModalScript::Step acceptDialog(const QString &objectName)
{
    return [objectName](QDialog *dialog) {
        QCOMPARE(dialog->objectName(), objectName);
        QPushButton *ok = dialog->findChild<QPushButton *>(QStringLiteral("m_btnOk"));
        QVERIFY(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
    };
}

} // namespace

class TestBookmarkManager : public QObject, private ManagerFixture::Start
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void forms();
    void emptyStore();
    void fillAndCloseKeepOrder_data();
    void fillAndCloseKeepOrder();
    void deepNesting();
    void damagedOrderLosesNothing_data();
    void damagedOrderLosesNothing();
    void upDown_data();
    void upDown();
    void copyFollowsRightClick_data();
    void copyFollowsRightClick();
    void cutCopyPaste_data();
    void cutCopyPaste();
    void deleteRules_data();
    void deleteRules();
    void deletingTheMarkedEntryDisablesPaste();
    void newEntries_data();
    void newEntries();
    void doubleClick();
    void entryPoint();
};

void TestBookmarkManager::init()
{
    setUp();
}

void TestBookmarkManager::cleanup()
{
    tearDown();
}

void TestBookmarkManager::forms()
{
    tbookmark bare;
    bare.show();
    QCOMPARE(bare.objectName(), QStringLiteral("tbookmark"));
    QCOMPARE(bare.size(), QSize(613, 322));
    QCOMPARE(bare.windowTitle(), QStringLiteral("Manage bookmarks"));
    QVERIFY(bare.m_btnOk->isDefault());
    QVERIFY(!bare.m_lvTree->header()->sectionsClickable());
    QCOMPARE(bare.m_lvTree->columnCount(), 4);
    QCOMPARE(bare.m_lvTree->headerItem()->text(3), QStringLiteral("Username"));
    for (QPushButton *b : {bare.m_btnNewItem, bare.m_btnNewFolder, bare.m_btnEdit, bare.m_btnDelete,
                           bare.m_btnPassword, bare.m_btnOk})
        QVERIFY(b->minimumWidth() >= 90);
    QVERIFY(bare.m_btnUp->text().isEmpty());
    QCOMPARE(bare.m_btnUp->iconSize(), QSize(15, 15));
    QTest::ignoreMessage(QtWarningMsg, "tbookmark::slotDelete(): Not implemented yet!");
    QTest::mouseClick(bare.m_btnDelete, Qt::LeftButton);
    QTest::ignoreMessage(QtWarningMsg, "tbookmark::slotUp(): Not implemented yet!");
    QTest::mouseClick(bare.m_btnUp, Qt::LeftButton);

    Bookmarks manager(m_store, *m_container, nullptr, QStringLiteral("bookm"), true);
    QCOMPARE(manager.objectName(), QStringLiteral("bookm"));
    QVERIFY(manager.isModal());
    const QStringList entries{QStringLiteral("&Edit"), QStringLiteral("&Delete"), QString(),
                              QStringLiteral("New &item"), QStringLiteral("New &folder"), QString(),
                              QStringLiteral("&Up"), QStringLiteral("D&own"), QString(),
                              QStringLiteral("Cu&t"), QStringLiteral("&Copy"), QStringLiteral("&Paste")};
    QStringList texts;
    for (QAction *a : manager.popupMenu()->actions()) {
        texts << a->text();
        QVERIFY(a->isSeparator() || !a->icon().isNull());
    }
    QCOMPARE(texts, entries);
    QVERIFY(!manager.popupEntry(Bookmarks::EntryCopy)->isEnabled());
    QVERIFY(!manager.popupEntry(Bookmarks::EntryPaste)->isEnabled());
}

void TestBookmarkManager::emptyStore()
{
    BookmarkStore empty;
    Bookmarks manager(empty, *m_container);
    QCOMPARE(shape(manager), QStringLiteral("M() T()"));
    QCOMPARE(manager.menuRoot()->text(0), QStringLiteral("Bookmarks menu"));
    QCOMPARE(manager.toolbarRoot()->text(0), QStringLiteral("Bookmarks toolbar"));
    QVERIFY(manager.menuRoot()->isExpanded());
    QVERIFY(manager.toolbarRoot()->isExpanded());
    manager.show();
    QTest::mouseClick(manager.m_btnOk, Qt::LeftButton);
    QVERIFY(empty.order.isEmpty());
}

void TestBookmarkManager::fillAndCloseKeepOrder_data()
{
    QTest::addColumn<QString>("closeBy");
    QTest::newRow("Close") << "button";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close box") << "window";
}

// Whatever closes the dialog writes the tree back in pre-order, with the
// changes made in it.
void TestBookmarkManager::fillAndCloseKeepOrder()
{
    QFETCH(QString, closeBy);
    Bookmarks manager(m_store, *m_container);
    manager.show();
    QVERIFY(QTest::qWaitForWindowExposed(&manager));
    QCOMPARE(shape(manager), kNested);

    // Every folder is open, whatever it was before, and shows the open icon.
    for (const int id : {11, 12, 13}) {
        QTreeWidgetItem *entry = entryOf(manager, m_store, id);
        QVERIFY(entry->isExpanded());
        QVERIFY(showsIcon(entry, QStringLiteral(":/images/folder_open.png")));
    }
    QVERIFY(showsIcon(entryOf(manager, m_store, -5), QStringLiteral(":/images/bookmark.png")));
    QTreeWidgetItem *db1 = entryOf(manager, m_store, -1);
    QCOMPARE(db1->text(0), QStringLiteral("db1"));
    QCOMPARE(db1->text(1), QStringLiteral("Alpha"));
    QCOMPARE(db1->text(2), QStringLiteral("db1.example.org"));
    QCOMPARE(db1->text(3), QStringLiteral("admin"));
    QCOMPARE(entryOf(manager, m_store, -3)->text(1), QStringLiteral("Unknown application"));
    QCOMPARE(entryOf(manager, m_store, -6)->text(1), QStringLiteral("Alpha"));   // id 9, the second Alpha

    select(manager, entryOf(manager, m_store, -3));
    QTest::mouseClick(manager.m_btnUp, Qt::LeftButton);
    const QList<int> expected{11, -1, -3, 12, -2, -4, 13, -5, -6};
    QCOMPARE(m_store.order, QList<int>({11, -1, 12, -2, -3, -4, 13, -5, -6})); // not before closing

    if (closeBy == QLatin1String("button"))
        QTest::mouseClick(manager.m_btnOk, Qt::LeftButton);
    else if (closeBy == QLatin1String("escape"))
        QTest::keyClick(&manager, Qt::Key_Escape);
    else
        manager.close();
    QVERIFY(!manager.isVisible());
    QCOMPARE(m_store.order, expected);
    QCOMPARE(m_store.items[-3].parent, 11);   // Up changes no record
}

// Folders nest deeper than a fixed table of levels would allow: 150 levels,
// each folder holding the next one and then a bookmark of its own.
void TestBookmarkManager::deepNesting()
{
    constexpr int kLevels = 150;
    BookmarkStore deep;
    QList<int> folders;
    QList<int> items;
    int parent = 0;
    for (int level = 0; level < kLevels; ++level) {
        folders << deep.createFolder(QStringLiteral("level %1").arg(level), nullptr, parent);
        BookmarkItem item;
        item.name = QStringLiteral("at %1").arg(level);
        item.parent = folders.last();
        items << deep.addItem(item);
        parent = folders.last();
    }
    // Pre-order: every folder down to the deepest, then the bookmarks from
    // the deepest level back up.
    QList<int> order = folders;
    for (int level = kLevels - 1; level >= 0; --level)
        order << items.at(level);
    deep.order = order;

    Bookmarks manager(deep, *m_container);
    QTreeWidgetItem *entry = manager.menuRoot()->child(0);
    for (int level = 0; level < kLevels; ++level) {
        QCOMPARE(manager.idOf(entry), folders.at(level));
        const bool deepest = level == kLevels - 1;
        QCOMPARE(entry->childCount(), deepest ? 1 : 2);
        QCOMPARE(manager.idOf(entry->child(deepest ? 0 : 1)), items.at(level));
        entry = entry->child(0);
    }
    manager.writeOrder();
    QCOMPARE(deep.order, order);
}

void TestBookmarkManager::damagedOrderLosesNothing_data()
{
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QList<int>>("parents");   // pairs of id and stored parent
    QTest::addColumn<QString>("expectedShape");
    QTest::addColumn<QList<int>>("expectedOrder");

    QTest::newRow("parent missing") << QList<int>{-1, -4} << QList<int>{-1, 77} << "M(-1 -4) T()"
                                    << QList<int>{-1, -4};
    QTest::newRow("parent comes later") << QList<int>{-2, 12, 11, -1} << QList<int>{12, 11, -2, 12}
                                        << "M(-2 12() 11(-1)) T()" << QList<int>{-2, 12, 11, -1};
    QTest::newRow("folder under the toolbar root") << QList<int>{13, -5} << QList<int>{13, 1}
                                                   << "M(13()) T(-5)" << QList<int>{13, -5};
    QTest::newRow("folder inside itself") << QList<int>{12, -2} << QList<int>{12, 12}
                                          << "M(12(-2)) T()" << QList<int>{12, -2};
    QTest::newRow("listed twice") << QList<int>{-4, 13, -4} << QList<int>{} << "M(-4 13()) T()"
                                  << QList<int>{-4, 13};
    QTest::newRow("roots, unused ids, no record") << QList<int>{0, 1, 5, 10, -40, 42, 13} << QList<int>{}
                                                  << "M(13()) T()" << QList<int>{13};
}

// A store the console never writes (a damaged or edited file): records
// without a proper place go to the top level of the menu root.
void TestBookmarkManager::damagedOrderLosesNothing()
{
    QFETCH(QList<int>, order);
    QFETCH(QList<int>, parents);
    QFETCH(QString, expectedShape);
    QFETCH(QList<int>, expectedOrder);
    m_store.folders.insert(5, folder(5, "unused id", 0));
    m_store.folders.insert(10, folder(10, "unused id", 0));
    m_store.order = order;
    for (int i = 0; i + 1 < parents.size(); i += 2) {
        if (parents[i] < 0)
            m_store.items[parents[i]].parent = parents[i + 1];
        else
            m_store.folders[parents[i]].parent = parents[i + 1];
    }
    Bookmarks manager(m_store, *m_container);
    QCOMPARE(shape(manager), expectedShape);
    manager.writeOrder();
    QCOMPARE(m_store.order, expectedOrder);
    // Each record's parent now names the entry it lies under.
    for (const int id : std::as_const(expectedOrder)) {
        const int parent = manager.idOf(entryOf(manager, m_store, id)->parent());
        QCOMPARE(id < 0 ? m_store.items[id].parent : m_store.folders[id].parent, parent);
    }
}

void TestBookmarkManager::upDown_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("expected");
    QTest::newRow("up past an open folder") << -3 << true << "M(11(-1 -3 12(-2)) -4 13()) T(-5 -6)";
    QTest::newRow("down past an open folder") << -1 << false << "M(11(12(-2) -1 -3) -4 13()) T(-5 -6)";
    QTest::newRow("folder with its contents") << 12 << true << "M(11(12(-2) -1 -3) -4 13()) T(-5 -6)";
    QTest::newRow("up on a first child") << -1 << true << kNested;
    QTest::newRow("down on a last child") << 13 << false << kNested;
    QTest::newRow("up on the only child") << -2 << true << kNested;
    QTest::newRow("toolbar bookmark") << -6 << true << "M(11(-1 12(-2) -3) -4 13()) T(-6 -5)";
    QTest::newRow("menu root up") << 0 << true << kNested;
    QTest::newRow("toolbar root down") << 1 << false << kNested;
    QTest::newRow("toolbar root up") << 1 << true << kNested;
}

void TestBookmarkManager::upDown()
{
    QFETCH(int, selected);
    QFETCH(bool, up);
    QFETCH(QString, expected);
    Bookmarks manager(m_store, *m_container);
    manager.show();
    QTreeWidgetItem *entry = entryOf(manager, m_store, selected);
    select(manager, entry);
    QTest::mouseClick(up ? manager.m_btnUp : manager.m_btnDown, Qt::LeftButton);
    QCOMPARE(shape(manager), expected);
    QVERIFY(entry->isSelected());
    // A moved folder keeps its open state, and its icon matches it.
    QVERIFY(entryOf(manager, m_store, 12)->isExpanded());
    QVERIFY(showsIcon(entryOf(manager, m_store, 12), QStringLiteral(":/images/folder_open.png")));
}

void TestBookmarkManager::copyFollowsRightClick_data()
{
    QTest::addColumn<int>("clicked");   // 2: empty space
    QTest::addColumn<bool>("copyEnabled");
    QTest::newRow("bookmark") << -1 << true;
    QTest::newRow("toolbar bookmark") << -5 << true;
    QTest::newRow("folder") << 11 << false;
    QTest::newRow("menu root") << 0 << false;
    QTest::newRow("toolbar root") << 1 << false;
    QTest::newRow("empty space") << 2 << false;
}

void TestBookmarkManager::copyFollowsRightClick()
{
    QFETCH(int, clicked);
    QFETCH(bool, copyEnabled);
    Bookmarks manager(m_store, *m_container);
    manager.resize(613, 600);
    manager.show();
    // A bookmark first, so that a row which leaves Copy disabled disables it.
    rightClick(manager, entryOf(manager, m_store, -4));
    QVERIFY(manager.popupEntry(Bookmarks::EntryCopy)->isEnabled());
    manager.popupMenu()->hide();

    QTreeWidgetItem *entry = clicked == 2 ? nullptr : entryOf(manager, m_store, clicked);
    rightClick(manager, entry);
    QTRY_VERIFY(manager.popupMenu()->isVisible());
    QCOMPARE(manager.popupEntry(Bookmarks::EntryCopy)->isEnabled(), copyEnabled);
    // The clicked entry becomes the selection; empty space leaves it alone.
    QCOMPARE(manager.m_lvTree->selectedItems(),
             QList<QTreeWidgetItem *>{entry ? entry : entryOf(manager, m_store, -4)});
    manager.popupMenu()->hide();
}

void TestBookmarkManager::cutCopyPaste_data()
{
    QTest::addColumn<bool>("copy");
    QTest::addColumn<int>("marked");
    QTest::addColumn<int>("target");   // 2: nothing selected
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("pasteStaysEnabled");

    QTest::newRow("bookmark after a bookmark elsewhere") << false << -1 << -4 << "M(11(12(-2) -3) -4 -1 13()) T(-5 -6)" << false;
    QTest::newRow("bookmark into a folder") << false << -4 << 12 << "M(11(-1 12(-4 -2) -3) 13()) T(-5 -6)" << false;
    QTest::newRow("bookmark onto the toolbar root") << false << -2 << 1 << "M(11(-1 12() -3) -4 13()) T(-2 -5 -6)" << false;
    QTest::newRow("nothing selected: menu root") << false << -5 << 2 << "M(-5 11(-1 12(-2) -3) -4 13()) T(-6)" << false;
    QTest::newRow("folder with its contents") << false << 12 << 0 << "M(12(-2) 11(-1 -3) -4 13()) T(-5 -6)" << false;
    QTest::newRow("folder into a folder") << false << 11 << 13 << "M(-4 13(11(-1 12(-2) -3))) T(-5 -6)" << false;
    QTest::newRow("bookmark onto itself") << false << -1 << -1 << kNested << true;
    QTest::newRow("folder onto itself") << false << 11 << 11 << kNested << true;
    QTest::newRow("folder onto the toolbar root") << false << 13 << 1 << kNested << true;
    QTest::newRow("folder onto a toolbar bookmark") << false << 13 << -5 << kNested << true;
    QTest::newRow("folder into its subfolder") << false << 11 << 12 << kNested << true;
    QTest::newRow("folder next to its own bookmark") << false << 11 << -2 << kNested << true;
    QTest::newRow("a root") << false << 0 << 13 << kNested << false;
    QTest::newRow("copy onto the toolbar root") << true << -1 << 1 << "M(11(-1 12(-2) -3) -4 13()) T(-7 -5 -6)" << false;
    QTest::newRow("copy after a bookmark") << true << -1 << -2 << "M(11(-1 12(-2 -7) -3) -4 13()) T(-5 -6)" << false;
    QTest::newRow("copy into an empty folder") << true << -6 << 13 << "M(11(-1 12(-2) -3) -4 13(-7)) T(-5 -6)" << false;
}

void TestBookmarkManager::cutCopyPaste()
{
    QFETCH(bool, copy);
    QFETCH(int, marked);
    QFETCH(int, target);
    QFETCH(QString, expected);
    QFETCH(bool, pasteStaysEnabled);
    Bookmarks manager(m_store, *m_container);
    manager.resize(613, 600);
    manager.show();
    QAction *paste = manager.popupEntry(Bookmarks::EntryPaste);

    rightClick(manager, entryOf(manager, m_store, marked));
    choose(manager, copy ? Bookmarks::EntryCopy : Bookmarks::EntryCut);
    QVERIFY(paste->isEnabled());
    QCOMPARE(shape(manager), kNested);   // nothing moves before Paste

    if (target == 2) {
        manager.m_lvTree->clearSelection();
        rightClick(manager, nullptr);
    } else {
        rightClick(manager, entryOf(manager, m_store, target));
    }
    choose(manager, Bookmarks::EntryPaste);
    QCOMPARE(shape(manager), expected);
    QCOMPARE(paste->isEnabled(), pasteStaysEnabled);

    // Every record's parent names the entry it now lies under.
    for (auto it = m_store.items.cbegin(); it != m_store.items.cend(); ++it)
        QCOMPARE(it->parent, manager.idOf(static_cast<QTreeWidgetItem *>(it->link)->parent()));
    for (auto it = m_store.folders.cbegin(); it != m_store.folders.cend(); ++it)
        QCOMPARE(it->parent, manager.idOf(static_cast<QTreeWidgetItem *>(it->link)->parent()));
    if (copy) {
        QCOMPARE(m_store.minItemId, -7);
        BookmarkItem duplicate = m_store.items.value(-7);
        duplicate.id = marked;
        duplicate.parent = m_store.items[marked].parent;
        QVERIFY(duplicate.sameRecord(m_store.items[marked]));
        QCOMPARE(entryOf(manager, m_store, -7)->text(2), m_store.items[marked].host);
    }
    manager.writeOrder();
    QCOMPARE(m_store.items.size() + m_store.folders.size(), qsizetype(m_store.order.size()));
}

void TestBookmarkManager::deleteRules_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("message");
    QTest::newRow("bookmark") << -4 << "M(11(-1 12(-2) -3) 13()) T(-5 -6)" << "";
    QTest::newRow("empty folder") << 13 << "M(11(-1 12(-2) -3) -4) T(-5 -6)" << "";
    QTest::newRow("folder with one bookmark") << 12 << kNested << "The folder is not empty";
    QTest::newRow("menu root") << 0 << kNested << "";
    QTest::newRow("toolbar root") << 1 << kNested << "";
}

void TestBookmarkManager::deleteRules()
{
    QFETCH(int, selected);
    QFETCH(QString, expected);
    QFETCH(QString, message);
    Bookmarks manager(m_store, *m_container);
    manager.show();
    const qsizetype records = m_store.items.size() + m_store.folders.size();
    select(manager, entryOf(manager, m_store, selected));
    QTest::mouseClick(manager.m_btnDelete, Qt::LeftButton);
    QCOMPARE(shape(manager), expected);
    QCOMPARE(m_messages, message.isEmpty() ? QStringList() : QStringList{message});
    const bool removed = expected != kNested;
    QCOMPARE(m_store.items.size() + m_store.folders.size(), records - (removed ? 1 : 0));
    if (removed)
        QVERIFY(!m_store.items.contains(selected) && !m_store.folders.contains(selected));
}

void TestBookmarkManager::deletingTheMarkedEntryDisablesPaste()
{
    Bookmarks manager(m_store, *m_container);
    manager.resize(613, 600);
    manager.show();
    rightClick(manager, entryOf(manager, m_store, -4));
    choose(manager, Bookmarks::EntryCut);
    rightClick(manager, entryOf(manager, m_store, -4));
    choose(manager, Bookmarks::EntryDelete);
    QVERIFY(!m_store.items.contains(-4));
    QVERIFY(!manager.popupEntry(Bookmarks::EntryPaste)->isEnabled());

    // Deleting another entry leaves a mark alone.
    rightClick(manager, entryOf(manager, m_store, -3));
    choose(manager, Bookmarks::EntryCut);
    rightClick(manager, entryOf(manager, m_store, 13));
    choose(manager, Bookmarks::EntryDelete);
    QVERIFY(manager.popupEntry(Bookmarks::EntryPaste)->isEnabled());
}

void TestBookmarkManager::newEntries_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<int>("selected");   // 2: nothing selected
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("parent");      // -100: nothing created, no dialog

    QTest::newRow("item beside a bookmark") << false << -3 << "M(11(-7 -1 12(-2) -3) -4 13()) T(-5 -6)" << 11;
    QTest::newRow("item in a folder") << false << 12 << "M(11(-1 12(-7 -2) -3) -4 13()) T(-5 -6)" << 12;
    QTest::newRow("item on the toolbar root") << false << 1 << "M(11(-1 12(-2) -3) -4 13()) T(-7 -5 -6)" << 1;
    QTest::newRow("item beside a toolbar bookmark") << false << -6 << "M(11(-1 12(-2) -3) -4 13()) T(-7 -5 -6)" << 1;
    QTest::newRow("item with nothing selected") << false << 2 << "M(-7 11(-1 12(-2) -3) -4 13()) T(-5 -6)" << 0;
    QTest::newRow("folder beside a bookmark") << true << -2 << "M(11(-1 12(14() -2) -3) -4 13()) T(-5 -6)" << 12;
    QTest::newRow("folder in a folder") << true << 13 << "M(11(-1 12(-2) -3) -4 13(14())) T(-5 -6)" << 13;
    QTest::newRow("folder on the menu root") << true << 0 << "M(14() 11(-1 12(-2) -3) -4 13()) T(-5 -6)" << 0;
    QTest::newRow("folder with nothing selected") << true << 2 << "M(14() 11(-1 12(-2) -3) -4 13()) T(-5 -6)" << 0;
    QTest::newRow("folder on the toolbar root") << true << 1 << kNested << -100;
    QTest::newRow("folder beside a toolbar bookmark") << true << -5 << kNested << -100;
}

void TestBookmarkManager::newEntries()
{
    QFETCH(bool, folder);
    QFETCH(int, selected);
    QFETCH(QString, expected);
    QFETCH(int, parent);
    Bookmarks manager(m_store, *m_container);
    manager.show();
    // Closed before the new entry, so that opening the target shows.
    for (const int id : {11, 12, 13})
        entryOf(manager, m_store, id)->setExpanded(false);
    manager.menuRoot()->setExpanded(true);
    select(manager, selected == 2 ? nullptr : entryOf(manager, m_store, selected));

    const bool created = parent != -100;
    ModalScript script(created ? QList<ModalScript::Step>{acceptDialog(
                                     folder ? QStringLiteral("new_folder") : QStringLiteral("new_bookmark"))}
                               : QList<ModalScript::Step>{});
    QTest::mouseClick(folder ? manager.m_btnNewFolder : manager.m_btnNewItem, Qt::LeftButton);
    QVERIFY(script.finished());
    QCOMPARE(shape(manager), expected);
    if (!created)
        return;

    const int id = folder ? 14 : -7;
    QTreeWidgetItem *entry = entryOf(manager, m_store, id);
    QVERIFY(entry);
    QCOMPARE(manager.m_lvTree->selectedItems(), QList<QTreeWidgetItem *>{entry});
    QVERIFY(entry->parent()->isExpanded());
    QCOMPARE(folder ? m_store.folders[id].parent : m_store.items[id].parent, parent);
    QCOMPARE(entry->text(0), folder ? QStringLiteral("New folder") : QStringLiteral("New connection"));
    if (folder) {
        QVERIFY(!entry->isExpanded());
        QCOMPARE(entry->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    }
}

// Double-clicking a bookmark edits it; a folder only opens or closes.
void TestBookmarkManager::doubleClick()
{
    Bookmarks manager(m_store, *m_container);
    manager.show();
    {
        ModalScript script({acceptDialog(QStringLiteral("edit_bookmark"))});
        QTreeWidgetItem *db1 = entryOf(manager, m_store, -1);
        const QPoint at = manager.m_lvTree->visualItemRect(db1).center();
        QTest::mouseClick(manager.m_lvTree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(manager.m_lvTree->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(script.finished());
    }

    ModalScript none({});
    QTreeWidgetItem *servers = entryOf(manager, m_store, 11);
    const QPoint at = manager.m_lvTree->visualItemRect(servers).center();
    QTest::mouseClick(manager.m_lvTree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(manager.m_lvTree->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(!servers->isExpanded());
    QVERIFY(showsIcon(servers, QStringLiteral(":/images/folder_closed.png")));
    QTest::qWait(20);
    QCOMPARE(none.unexpected(), 0);
}

// What the main window calls: the manager runs modally over the file's
// store, Encrypt sees the tree's order, and the caller learns whether
// anything changed.
void TestBookmarkManager::entryPoint()
{
    BookmarkFile file(m_store, QString());
    QWidget mainWindow;

    {
        ModalScript unchanged({[](QDialog *d) {
            QCOMPARE(d->objectName(), QStringLiteral("bookm"));
            QTest::keyClick(d, Qt::Key_Escape);
        }});
        QVERIFY(!runBookmarkManager(&mainWindow, file, *m_container, {}));
        QVERIFY(unchanged.finished());
    }
    QCOMPARE(m_store.order, QList<int>({11, -1, 12, -2, -3, -4, 13, -5, -6}));

    QList<int> orderAtEncrypt;
    QString shownAfterEncrypt;
    ModalScript moved({[&mainWindow, &shownAfterEncrypt](QDialog *d) {
        auto *manager = qobject_cast<Bookmarks *>(d);
        QVERIFY(manager);
        QCOMPARE(manager->parentWidget(), &mainWindow);
        select(*manager, manager->toolbarRoot()->child(1));
        QTest::mouseClick(manager->m_btnUp, Qt::LeftButton);
        QTest::mouseClick(manager->m_btnPassword, Qt::LeftButton);
        shownAfterEncrypt = manager->toolbarRoot()->child(0)->text(0);
        QTest::mouseClick(manager->m_btnOk, Qt::LeftButton);
    }});
    // A new passphrase that shortens a name: the tree shows the store's text.
    QVERIFY(runBookmarkManager(&mainWindow, file, *m_container, [&] {
        orderAtEncrypt = m_store.order;
        m_store.items[-6].name = QStringLiteral("shortened");
    }));
    QVERIFY(moved.finished());
    QCOMPARE(shownAfterEncrypt, QStringLiteral("shortened"));
    QCOMPARE(orderAtEncrypt, QList<int>({11, -1, 12, -2, -3, -4, 13, -6, -5}));
    QCOMPARE(m_store.order, orderAtEncrypt);
    // No link is left pointing at the destroyed tree.
    for (const BookmarkItem &item : std::as_const(m_store.items))
        QVERIFY(!item.link);
    for (const BookmarkFolder &f : std::as_const(m_store.folders))
        QVERIFY(!f.link);
}

TOVAN_TEST_MAIN(TestBookmarkManager)
#include "tst_bookmarkmanager.moc"
