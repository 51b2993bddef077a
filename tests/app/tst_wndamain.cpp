#include "tovantest.h"
#include "standinwindow.h"

#include "messagebox.h"
#include "wndamain.h"
#include "tovan/desktop.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTcpServer>
#include <QLocalSocket>
#include <QProcess>
#include <QStatusTipEvent>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <csignal>
#include <memory>

namespace {
using TovanTest::store;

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

    // The dock number each toolbar position is recorded with.
    void toolbarDockNumbers_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("dock");
        QTest::newRow("top") << QStringLiteral("top") << 2;
        QTest::newRow("bottom") << QStringLiteral("bottom") << 3;
        QTest::newRow("right") << QStringLiteral("right") << 4;
        QTest::newRow("left") << QStringLiteral("left") << 5;
        QTest::newRow("hidden") << QStringLiteral("hidden") << 6;
        QTest::newRow("floating") << QStringLiteral("floating") << 1;
    }

    void toolbarDockNumbers()
    {
        QFETCH(QString, where);
        WndAMain w;
        w.show();
        QToolBar *bar = w.bookmarksToolbar();
        const QHash<QString, Qt::ToolBarArea> areas{{QStringLiteral("top"), Qt::TopToolBarArea},
                                                    {QStringLiteral("bottom"), Qt::BottomToolBarArea},
                                                    {QStringLiteral("right"), Qt::RightToolBarArea},
                                                    {QStringLiteral("left"), Qt::LeftToolBarArea}};
        if (areas.contains(where))
            w.addToolBar(areas.value(where), bar);
        else if (where == QLatin1String("hidden"))
            bar->hide();
        else {
            bar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
            bar->show();
            QVERIFY(bar->isFloating());
        }
        QVERIFY(w.close());
        QSettings s = store();
        QTEST(s.value(QStringLiteral("Admin/ToolBars/bookmarks/dock")).toInt(), "dock");
        QCOMPARE(s.value(QStringLiteral("Admin/ToolBars/bookmarks/visible")).toBool(), where != QLatin1String("hidden"));
        QCOMPARE(s.value(QStringLiteral("Admin/ToolBars/connect/dock")).toInt(), 2);
    }

    // What the store holds decides where the toolbars come back: area,
    // order, line and visibility.
    void toolbarsRestored_data()
    {
        QTest::addColumn<QVariantList>("connect");   // dock, index, nl, visible; empty: nothing stored
        QTest::addColumn<QVariantList>("bookmarks");
        QTest::addColumn<QString>("expected");       // connect's area, bookmarks' area, their relation
        QTest::newRow("nothing stored") << QVariantList() << QVariantList() << QStringLiteral("top top before");
        QTest::newRow("left, hidden") << QVariantList{5, 0, false, true} << QVariantList{6, 1, false, false}
                                      << QStringLiteral("left top hidden");
        QTest::newRow("order swapped") << QVariantList{2, 1, false, true} << QVariantList{2, 0, false, true}
                                       << QStringLiteral("top top after");
        QTest::newRow("new line") << QVariantList{2, 0, false, true} << QVariantList{2, 1, true, true}
                                  << QStringLiteral("top top below");
        QTest::newRow("bottom and right") << QVariantList{3, 1, false, true} << QVariantList{4, 0, false, true}
                                          << QStringLiteral("bottom right apart");
    }

    void toolbarsRestored()
    {
        QFETCH(QVariantList, connect);
        QFETCH(QVariantList, bookmarks);
        QFETCH(QString, expected);
        {
            QSettings s = store();
            const QStringList entries{QStringLiteral("dock"), QStringLiteral("index"), QStringLiteral("nl"),
                                      QStringLiteral("visible")};
            for (int i = 0; i < connect.size(); ++i)
                s.setValue(QStringLiteral("Admin/ToolBars/connect/") + entries.at(i), connect.at(i));
            for (int i = 0; i < bookmarks.size(); ++i)
                s.setValue(QStringLiteral("Admin/ToolBars/bookmarks/") + entries.at(i), bookmarks.at(i));
        }
        WndAMain w;
        w.resize(800, 600);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const auto areaName = [&w](QToolBar *bar) {
            switch (w.toolBarArea(bar)) {
            case Qt::TopToolBarArea: return QStringLiteral("top");
            case Qt::BottomToolBarArea: return QStringLiteral("bottom");
            case Qt::LeftToolBarArea: return QStringLiteral("left");
            case Qt::RightToolBarArea: return QStringLiteral("right");
            default: return QStringLiteral("none");
            }
        };
        QToolBar *c = w.connectToolbar();
        QToolBar *b = w.bookmarksToolbar();
        QString relation = QStringLiteral("apart");
        if (b->isHidden())
            relation = QStringLiteral("hidden");
        else if (w.toolBarArea(c) == w.toolBarArea(b))
            relation = b->y() > c->y() ? QStringLiteral("below")
                     : b->x() > c->x() ? QStringLiteral("before")
                                       : QStringLiteral("after");
        QCOMPARE(QStringList({areaName(c), areaName(b), relation}).join(QLatin1Char(' ')), expected);
        QVERIFY(c->isVisible());
        // The Windows toolbar stays first in the bottom area.
        if (w.toolBarArea(c) == Qt::BottomToolBarArea) {
            w.windowsToolbar()->show();
            QTRY_VERIFY(w.windowsToolbar()->x() < c->x());
        }

        // Saved as restored: the next start finds the same.
        QVERIFY(w.close());
        QSettings s = store();
        for (const auto &[name, values] : {std::pair(QStringLiteral("connect"), connect),
                                           std::pair(QStringLiteral("bookmarks"), bookmarks)}) {
            if (!values.isEmpty())
                QCOMPARE(s.value(QStringLiteral("Admin/ToolBars/%1/dock").arg(name)).toInt(), values.at(0).toInt());
        }
    }

    // A toolbar at the start of its dock area lies at offset 0, whatever
    // lies before the area (the menu bar, the top toolbars).
    void toolbarOffsetAtStartOfDock_data()
    {
        QTest::addColumn<int>("area");
        QTest::newRow("left") << int(Qt::LeftToolBarArea);
        QTest::newRow("right") << int(Qt::RightToolBarArea);
    }

    void toolbarOffsetAtStartOfDock()
    {
        QFETCH(int, area);
        WndAMain w;
        w.resize(800, 600);
        w.addToolBar(Qt::ToolBarArea(area), w.connectToolbar());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.close());
        QSettings s = store();
        QCOMPARE(s.value(QStringLiteral("Admin/ToolBars/connect/index")).toInt(), 0);
        QCOMPARE(s.value(QStringLiteral("Admin/ToolBars/connect/offset")).toInt(), 0);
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

    // An external close ends the running console: its close operation runs
    // (toolbars and geometry are saved) and the event loop returns. Each row
    // runs the real program in a home and runtime folder of its own.
    void externalClose_data()
    {
        QTest::addColumn<int>("signal"); // 0: the control socket
        QTest::addColumn<bool>("runtimeDir"); // else XDG_RUNTIME_DIR unset: Qt's fallback
        QTest::addColumn<QString>("during"); // "idle", "attempt" on a silent server, "second console" started and ended
        QTest::newRow("socket") << 0 << true << QStringLiteral("idle");
        QTest::newRow("socket, no XDG_RUNTIME_DIR") << 0 << false << QStringLiteral("idle");
        QTest::newRow("SIGTERM") << int(SIGTERM) << true << QStringLiteral("idle");
        QTest::newRow("SIGHUP") << int(SIGHUP) << true << QStringLiteral("idle");
        QTest::newRow("socket, during an attempt") << 0 << true << QStringLiteral("attempt");
        QTest::newRow("SIGTERM, during an attempt") << int(SIGTERM) << true << QStringLiteral("attempt");
        QTest::newRow("socket, after a second console") << 0 << true << QStringLiteral("second console");
    }

    void externalClose()
    {
        QFETCH(int, signal);
        QFETCH(bool, runtimeDir);
        QFETCH(QString, during);
        QTemporaryDir home;
        QDir(home.path()).mkpath(QStringLiteral(".config"));
        QDir(home.path()).mkpath(QStringLiteral("tmp"));
        {
            QSettings s(home.filePath(QStringLiteral(".config/Tovan.conf")), QSettings::IniFormat);
            s.setValue(QStringLiteral("Admin/show_main_splash"), false);
            s.setValue(QStringLiteral("Admin/show_connect_dialog"), false);
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TMPDIR"), home.filePath(QStringLiteral("tmp")));
        QString socketPath;
        if (runtimeDir) {
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
            socketPath = home.filePath(QStringLiteral("TovanAdminHidden"));
        } else {
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            socketPath = home.filePath(QStringLiteral("tmp/runtime-%1/TovanAdminHidden"))
                             .arg(qEnvironmentVariable("USER", QStringLiteral("root")));
        }

        // A server that accepts and never greets: the attempt waits for its
        // 20 s time limit unless the close request ends it.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QStringList arguments;
        if (during == QLatin1String("attempt"))
            arguments << QStringLiteral("-ip=127.0.0.1:%1").arg(silent.serverPort()) << QStringLiteral("-id=7001")
                      << QStringLiteral("-na=admin") << QStringLiteral("-pa=secret");

        QProcess console;
        console.setProcessEnvironment(env);
        console.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        console.start(TovanTest::outputDir() + QStringLiteral("/tadmin"), arguments);
        QVERIFY(console.waitForStarted());
        QLocalSocket client;
        QTRY_VERIFY_WITH_TIMEOUT((client.abort(), client.connectToServer(socketPath), client.waitForConnected(100)), 20000);
        if (during == QLatin1String("attempt")) {
            QTRY_VERIFY_WITH_TIMEOUT(silent.hasPendingConnections(), 10000);
            QTest::qWait(1500); // past the plug-in splash, into the progress window
        } else if (during == QLatin1String("second console")) {
            // It must leave the running console's socket alone, also when it ends.
            QProcess second;
            second.setProcessEnvironment(env);
            second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            second.start(TovanTest::outputDir() + QStringLiteral("/tadmin"), {});
            QVERIFY(second.waitForStarted());
            QTest::qWait(1500);
            ::kill(pid_t(second.processId()), SIGTERM);
            QVERIFY(second.waitForFinished(20000));
            client.abort();
            client.connectToServer(socketPath);
            QVERIFY(client.waitForConnected(2000));
        }
        QElapsedTimer sinceRequest;
        sinceRequest.start();
        if (signal == 0) {
            client.write("close\n");
            QVERIFY(client.waitForBytesWritten(2000));
        } else {
            ::kill(pid_t(console.processId()), signal);
        }
        QVERIFY(console.waitForFinished(20000));
        // Well within the silent server's time limit.
        QVERIFY2(sinceRequest.elapsed() < 10000, qPrintable(QString::number(sinceRequest.elapsed())));
        QCOMPARE(console.exitStatus(), QProcess::NormalExit);
        QCOMPARE(console.exitCode(), 0);
        QSettings s(home.filePath(QStringLiteral(".config/Tovan.conf")), QSettings::IniFormat);
        QVERIFY(s.contains(QStringLiteral("Admin/width")));
        for (const QString &k : toolbarKeys)
            QVERIFY2(s.contains(k), qPrintable(k));
    }
};

TOVAN_TEST_MAIN(TestWndAMain)
#include "tst_wndamain.moc"
