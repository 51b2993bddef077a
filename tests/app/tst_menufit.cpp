// Bookmark menus and the bookmarks toolbar with more entries than the screen
// holds: every menu fits the screen's height, every bookmark stays reachable
// (through "More..." submenus) and is reported to the Bookmarks menu when
// chosen, and the toolbar's overflow lists exactly the buttons it hides.
#include "consolefixture.h"

#include "bookmarkbutton.h"
#include "menufit.h"

#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace ConnectTest;

namespace {

// count bookmarks in folder 11 (when inFolder) or at the top of the menu,
// plus toolbar bookmarks; all for the installed fixture application.
void fill(BookmarkStore &store, int menuCount, int toolbarCount, bool inFolder)
{
    store.clear();
    if (inFolder) {
        BookmarkFolder folder;
        folder.id = 11;
        folder.name = QStringLiteral("Site");
        store.folders.insert(11, folder);
        store.order.append(11);
    }
    int id = -1;
    const auto add = [&store, &id](int parent, const QString &name) {
        BookmarkItem item;
        item.id = id;
        item.name = name;
        item.parent = parent;
        item.application = 4242;
        item.host = name;
        store.items.insert(id, item);
        store.order.append(id);
        --id;
    };
    for (int i = 0; i < menuCount; ++i)
        add(inFolder ? 11 : 0, QStringLiteral("server-%1").arg(i));
    for (int i = 0; i < toolbarCount; ++i)
        add(1, QStringLiteral("tb%1").arg(i));
}

// Every bookmark number below menu, and the menus on the way.
void collect(QMenu *menu, QList<int> *numbers, QList<QMenu *> *menus)
{
    menus->append(menu);
    for (QAction *action : menu->actions()) {
        if (QMenu *submenu = action->menu<QMenu *>())
            collect(submenu, numbers, menus);
        else if (action->data().toInt() > 1000)
            numbers->append(action->data().toInt());
    }
}

QList<int> expectedNumbers(int from, int count)
{
    QList<int> numbers;
    for (int i = 0; i < count; ++i)
        numbers.append(1000 + from + i);
    return numbers;
}

} // namespace

class TestMenuFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { store().clear(); }

    void menusFitTheScreen_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("inFolder");
        QTest::newRow("500 in a folder") << 500 << true;
        QTest::newRow("300 at the top") << 300 << false;
        QTest::newRow("few stay as they are") << 5 << true;
    }

    void menusFitTheScreen()
    {
        QFETCH(int, count);
        QFETCH(bool, inFolder);

        Console c({QStringLiteral("good.dll")});
        WndAMain &window = c.window();
        QTRY_VERIFY(!window.bookmarksMenu()->actions().isEmpty());
        fill(window.bookmarkFile().store(), count, 0, inFolder);
        window.slotMenuBookmarks();

        QList<int> numbers;
        QList<QMenu *> menus;
        collect(window.bookmarksMenu(), &numbers, &menus);
        std::sort(numbers.begin(), numbers.end());
        QCOMPARE(numbers, expectedNumbers(1, count));

        const int screenHeight = window.screen()->availableGeometry().height();
        for (QMenu *menu : std::as_const(menus))
            QVERIFY2(menu->sizeHint().height() <= screenHeight,
                     qPrintable(QStringLiteral("%1: %2 > %3").arg(menu->title()).arg(menu->sizeHint().height())
                                    .arg(screenHeight)));
        QCOMPARE(menus.size() > (inFolder ? 2 : 1), count > 50);

        // The last entry, deepest in the "More..." chain, still reports to
        // the Bookmarks menu, once.
        QAction *last = nullptr;
        for (QMenu *menu : std::as_const(menus))
            for (QAction *action : menu->actions())
                if (action->data().toInt() == 1000 + count)
                    last = action;
        QVERIFY(last);
        // Without plug-ins, choosing a bookmark only says so, once.
        c.c().setRunInt(0, TovanKeys::Modules, 10000);
        QStringList messages;
        ConsoleMessage::setHandler([&messages](QMessageBox::Icon, const QString &text) { messages << text; });
        last->trigger();
        ConsoleMessage::setHandler({});
        QCOMPARE(messages, QStringList{QStringLiteral("No administration plugin module loaded!")});
    }

    // The overflow lists the buttons the toolbar hides, each once, and no
    // more entries one under another than the screen holds.
    void toolbarOverflowListsHiddenButtons()
    {
        Console c({QStringLiteral("good.dll")});
        WndAMain &window = c.window();
        window.resize(640, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!window.bookmarksMenu()->actions().isEmpty());
        fill(window.bookmarkFile().store(), 0, 120, false);
        window.slotMenuBookmarks();
        QToolBar *toolbar = window.bookmarksToolbar();
        QTRY_VERIFY(toolbar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"))
                    && toolbar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"))->isVisible());
        QToolButton *extension = toolbar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));

        QList<int> hidden;
        int onBar = 0;
        for (QAction *action : toolbar->actions()) {
            if (auto *button = qobject_cast<BookmarkButton *>(toolbar->widgetForAction(action))) {
                if (button->isHidden())
                    hidden.append(button->id());
                else
                    ++onBar;
            }
        }
        QVERIFY(!hidden.isEmpty());
        QVERIFY(onBar > 0);

        QList<int> listed;
        QList<QMenu *> menus;
        bool tooTall = false;
        QTimer::singleShot(50, [&] {
            auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!popup)
                return;
            collect(popup, &listed, &menus);
            for (QMenu *menu : std::as_const(menus))
                tooTall = tooTall || menu->sizeHint().height() > window.screen()->availableGeometry().height();
            popup->close();
        });
        QTest::mouseClick(extension, Qt::LeftButton);
        QCOMPARE(listed, hidden);
        QVERIFY(!tooTall);
        // The toolbar itself did not unfold past the window.
        QVERIFY(toolbar->height() < window.height() / 2);
    }
};

TOVAN_TEST_MAIN(TestMenuFit)
#include "tst_menufit.moc"
