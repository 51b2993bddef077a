#include "tovantest.h"
#include "standinwindow.h"

#include "externalclose.h"
#include "messagebox.h"
#include "wndamain.h"
#include "tovan/desktop.h"

#include <QLabel>
#include <QLocalSocket>
#include <QStatusTipEvent>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

#include <csignal>
#include <memory>

namespace {
QSettings store()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tovan"));
}

const QStringList toolbarKeys = {
    QStringLiteral("Admin/ToolBars/connect/dock"), QStringLiteral("Admin/ToolBars/connect/index"),
    QStringLiteral("Admin/ToolBars/connect/nl"), QStringLiteral("Admin/ToolBars/connect/offset"),
    QStringLiteral("Admin/ToolBars/connect/visible"), QStringLiteral("Admin/ToolBars/connect/x"),
    QStringLiteral("Admin/ToolBars/connect/y"), QStringLiteral("Admin/ToolBars/bookmarks/dock"),
    QStringLiteral("Admin/ToolBars/bookmarks/index"), QStringLiteral("Admin/ToolBars/bookmarks/nl"),
    QStringLiteral("Admin/ToolBars/bookmarks/offset"), QStringLiteral("Admin/ToolBars/bookmarks/visible"),
    QStringLiteral("Admin/ToolBars/bookmarks/y")};
} // namespace

class TestWndAMain : public QObject
{
    Q_OBJECT

    QTemporaryDir m_noPlugins;
    QStringList m_messages;

private Q_SLOTS:
    void initTestCase()
    {
        WndAMain::setPluginDirectory(m_noPlugins.path());
        ConsoleMessage::setHandler([this](QMessageBox::Icon, const QString &text) { m_messages.append(text); });
    }

    void init()
    {
        store().clear();
        m_messages.clear();
    }

    void construction()
    {
        WndAMain w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Tovan Administration Console"));
        // "Ready." outlives the status tips of the menus.
        w.show();
        auto *ready = w.statusBar()->findChild<QLabel *>(QStringLiteral("ready"));
        QVERIFY(ready);
        QCOMPARE(ready->text(), QStringLiteral("Ready."));
        QStatusTipEvent tip(QStringLiteral("Opens a connection"));
        QCoreApplication::sendEvent(&w, &tip);
        QStatusTipEvent tipGone{QString()};
        QCoreApplication::sendEvent(&w, &tipGone);
        QVERIFY(ready->isVisible());
        QCOMPARE(ready->text(), QStringLiteral("Ready."));
        QStringList menus;
        for (QAction *a : w.menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, (QStringList{QStringLiteral("&Action"), QStringLiteral("&Bookmarks"), QStringLiteral("&Settings"),
                                     QStringLiteral("&Window"), QStringLiteral("&Help")}));
        QCOMPARE(w.connectAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(w.toolBarArea(w.windowsToolbar()), Qt::BottomToolBarArea);
        QVERIFY(!w.windowsToolbar()->isMovable());
        QCOMPARE(w.toolBarArea(w.connectToolbar()), Qt::TopToolBarArea);

        // Without a plug-in: Connect, Bookmarks and Disconnect are off.
        QVERIFY(!w.connectAction()->isEnabled());
        QVERIFY(!w.bookmarksMenu()->menuAction()->isEnabled());
        QVERIFY(!w.disconnectAction()->isEnabled());
        QCOMPARE(w.container().runInt(0, QStringLiteral("modules")), 10000);
        QCOMPARE(w.container().runInt(0, QStringLiteral("instances")), 20000);
        QCOMPARE(w.container().getPointer<Desktop>(0, QStringLiteral("desktop")), w.desktop());
        QCOMPARE(w.container().getPointer<QStatusBar>(0, QStringLiteral("statusbar")), w.statusBar());

        w.slotActionConnect();
        QCOMPARE(m_messages, QStringList{QStringLiteral("No administration plugin module loaded")});
        w.slotToolBars();
        w.slotChangeAdminMenu();
    }

    void closeAsksWindowsInOrder_data()
    {
        QTest::addColumn<bool>("secondRefuses");
        QTest::newRow("both close") << false;
        QTest::newRow("second refuses") << true;
    }

    void closeAsksWindowsInOrder()
    {
        QFETCH(bool, secondRefuses);
        auto w = std::make_unique<WndAMain>();
        w->show();
        QPointer<StandInWindow> first = new StandInWindow(QStringLiteral("First"));
        QPointer<StandInWindow> second = new StandInWindow(QStringLiteral("Second"));
        QPointer<StandInWindow> owned = new StandInWindow(QStringLiteral("Owned dialog"));
        QPointer<StandInWindow> kept = new StandInWindow(QStringLiteral("Kept"));
        kept->m_leaveOpen = true;
        second->refuse = secondRefuses;
        w->desktop()->addWindow(first);
        w->desktop()->addWindow(owned);
        w->desktop()->setOwner(owned, first);
        w->desktop()->addWindow(kept);
        w->desktop()->addWindow(second);
        QVERIFY(w->disconnectAction()->isEnabled());

        const bool closed = w->close();
        QCOMPARE(closed, !secondRefuses);
        QCOMPARE(first->closeRequests, 1);
        QCOMPARE(second->closeRequests, 1);
        QCOMPARE(owned->closeRequests, 0); // left to its owner
        QCOMPARE(kept->closeRequests, 0);  // asked to be left open
        QTRY_VERIFY(!first);
        QCOMPARE(w->isVisible(), secondRefuses);
        // The toolbars were recorded even when the close was refused.
        QSettings s = store();
        for (const QString &k : toolbarKeys)
            QVERIFY2(s.contains(k), qPrintable(k));
        QCOMPARE(s.value(QStringLiteral("Admin/ToolBars/connect/dock")).toInt(), 2);
        QCOMPARE(s.value(QStringLiteral("Admin/ToolBars/connect/visible")).toBool(), true);
        QCOMPARE(s.value(QStringLiteral("Admin/ToolBars/bookmarks/index")).toInt(), 1);
    }

    void disconnectClosesOwner()
    {
        WndAMain w;
        w.show();
        QPointer<StandInWindow> main = new StandInWindow(QStringLiteral("Main"));
        QPointer<StandInWindow> dialog = new StandInWindow(QStringLiteral("Dialog"));
        w.desktop()->addWindow(main);
        w.desktop()->addWindow(dialog);
        w.desktop()->setOwner(dialog, main);
        w.desktop()->activateWindow(dialog);
        w.disconnectAction()->trigger();
        QCOMPARE(main->closeRequests, 1);
        QCOMPARE(dialog->closeRequests, 0);
        QTRY_VERIFY(!main);
    }

    void geometry_data()
    {
        const QSize d = QGuiApplication::primaryScreen()->virtualSize();
        QTest::addColumn<QVariantList>("stored"); // width, height, x, y (invalid: absent)
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("size");          // invalid: the toolkit's initial size
        QTest::newRow("first run") << QVariantList{{}, {}, {}, {}} << QPoint(30, 30) << QSize();
        QTest::newRow("stored") << QVariantList{500, 400, 60, 70} << QPoint(60, 70) << QSize(500, 400);
        QTest::newRow("x -4 used") << QVariantList{{}, {}, -4, 10} << QPoint(-4, 10) << QSize();
        QTest::newRow("x -5 rejected") << QVariantList{{}, {}, -5, 10} << QPoint(0, 0) << QSize();
        QTest::newRow("x+40 at width") << QVariantList{{}, {}, d.width() - 40, 10} << QPoint(0, 0) << QSize();
        QTest::newRow("x+40 inside") << QVariantList{{}, {}, d.width() - 41, 10} << QPoint(d.width() - 41, 10) << QSize();
        QTest::newRow("y+40 at height") << QVariantList{{}, {}, 10, d.height() - 40} << QPoint(0, 0) << QSize();
        QTest::newRow("huge values") << QVariantList{{}, {}, 2147483647, 2147483647} << QPoint(0, 0) << QSize();
        QTest::newRow("zero width keeps size") << QVariantList{0, 300, {}, {}} << QPoint(30, 30) << QSize();
        QTest::newRow("garbage") << QVariantList{QStringLiteral("wide"), QStringLiteral("x"), QStringLiteral("?"), QStringLiteral("")}
                                 << QPoint(30, 30) << QSize();
    }

    void geometry()
    {
        QFETCH(QVariantList, stored);
        QFETCH(QPoint, position);
        QFETCH(QSize, size);
        const QStringList keys{QStringLiteral("Admin/width"), QStringLiteral("Admin/height"),
                               QStringLiteral("Admin/x"), QStringLiteral("Admin/y")};
        {
            QSettings s = store();
            for (int i = 0; i < 4; ++i)
                if (stored.at(i).isValid())
                    s.setValue(keys.at(i), stored.at(i));
        }
        WndAMain w;
        QCOMPARE(w.pos(), position);
        if (size.isValid())
            QCOMPARE(w.size(), size);
        QVERIFY(!w.isMaximized());
    }

    void maximizedRoundTrip()
    {
        {
            WndAMain w;
            w.resize(420, 330);
            w.move(50, 40);
            w.show();
        }
        QSettings s = store();
        QCOMPARE(s.value(QStringLiteral("Admin/width")).toInt(), 420);
        QCOMPARE(s.value(QStringLiteral("Admin/x")).toInt(), 50);
        QCOMPARE(s.value(QStringLiteral("Admin/maximized")).toBool(), false);

        // Ending maximized writes only the flag; the old size stays.
        {
            WndAMain w;
            w.showMaximized();
        }
        s.sync();
        QCOMPARE(s.value(QStringLiteral("Admin/maximized")).toBool(), true);
        QCOMPARE(s.value(QStringLiteral("Admin/width")).toInt(), 420);

        // Next start: the last normal geometry, then maximized.
        {
            WndAMain w;
            QVERIFY(w.windowState() & Qt::WindowMaximized);
            w.setWindowState(Qt::WindowNoState);
            QCOMPARE(w.size(), QSize(420, 330));
            QCOMPARE(w.pos(), QPoint(50, 40));
        }
        s.sync();
        QCOMPARE(s.value(QStringLiteral("Admin/maximized")).toBool(), false);
    }

    // Last: an external close also ends the event loop.
    void externalClose_data()
    {
        QTest::addColumn<int>("signal"); // 0: the control socket
        QTest::newRow("socket") << 0;
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void externalClose()
    {
        QFETCH(int, signal);
        auto w = std::make_unique<WndAMain>();
        w->show();
        QPointer<StandInWindow> window = new StandInWindow(QStringLiteral("Plug-in"));
        w->desktop()->addWindow(window);

        if (signal == 0) {
            QLocalSocket client;
            client.connectToServer(ExternalClose::serverPath());
            QVERIFY(client.waitForConnected(2000));
            client.write("close\n");
            QVERIFY(client.waitForBytesWritten(2000));
            QTRY_VERIFY(!w->isVisible());
        } else {
            ::raise(signal);
            QTRY_VERIFY(!w->isVisible());
        }
        QTRY_VERIFY(!window);
        QVERIFY(ExternalClose::closeRequested());
        w.reset();
        QSettings s = store();
        QVERIFY(s.contains(QStringLiteral("Admin/width")));
        for (const QString &k : toolbarKeys)
            QVERIFY2(s.contains(k), qPrintable(k));
    }
};

TOVAN_TEST_MAIN(TestWndAMain)
#include "tst_wndamain.moc"
