// The other half of a plug-in's life: close notices, the delayed unloading of
// a module after its last instance, its cancellation by a new connection, and
// the two ways a plug-in asks the console to connect again.
#include "consolefixture.h"
#include "mappedfiles.h"

#include "pluginregistry.h"
#include "tovan/desktop.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>

#include <unistd.h>

using namespace ConnectTest;

namespace {
QByteArray toolGreeting()
{
    return GreetingServer::greeting(20, 4244, 2, 1) + QByteArray(1, NextByte);
}

QString loopback(const GreetingServer &server)
{
    return QStringLiteral("127.0.0.1:") + server.portText();
}
} // namespace

class TestPluginUnload : public QObject
{
    Q_OBJECT

    QStringList m_messages;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QFile::exists(TovanTest::fixtureDir() + QStringLiteral("/good.dll")));
        ConsoleMessage::setHandler([this](QMessageBox::Icon, const QString &text) { m_messages.append(text); });
    }

    void cleanupTestCase() { ConsoleMessage::setHandler({}); }

    void init()
    {
        store().clear();
        store().setValue(QStringLiteral("Admin/show_plugin_splash"), false);
        store().sync();
        m_messages.clear();
    }

    void cleanup()
    {
        WndAMain::setUnloadDelay(0);
        QCOMPARE(m_messages, QStringList());
    }

    // Two instances of one plug-in and one of another, closed through their
    // windows. Only the last close of a plug-in marks it; each module is
    // unloaded 8000 ms after its own last instance ended. An unloaded module
    // loads afresh on the next connection.
    void lastCloseUnloadsAfterDelay()
    {
        GreetingServer good(goodGreeting());
        GreetingServer tool(toolGreeting());
        Console console({QStringLiteral("good.dll"), QStringLiteral("Tool.DLL")});
        QCOMPARE(console.value(10001, TovanKeys::Id), 4244);
        console.c().setRunBool(FixtureTrace::Section, FixtureTrace::OpenWindow, true);
        console.connect(loopback(good));
        console.connect(loopback(good));
        console.connect(loopback(tool), 10001);
        QCOMPARE(console.trace(FixtureTrace::Calls), 3);
        const QList<QWidget *> windows = console.window().desktop()->windows();
        QCOMPARE(windows.size(), 3);
        QCOMPARE(console.value(10000, TovanKeys::Open), 2);
        QCOMPARE(console.value(10001, TovanKeys::Open), 1);
        const TovanTest::MappedFile goodImage = TovanTest::moduleImage(console.address(10000, TovanKeys::Dll));
        const TovanTest::MappedFile toolImage = TovanTest::moduleImage(console.address(10001, TovanKeys::Dll));
        QVERIFY(TovanTest::isMapped(goodImage));
        QVERIFY(TovanTest::isMapped(toolImage));

        QVERIFY(Desktop::closeWithDeletion(windows.at(0)));
        QCOMPARE(console.value(10000, TovanKeys::Open), 1);
        QVERIFY(!console.flag(10000, TovanKeys::Closing));

        QVERIFY(Desktop::closeWithDeletion(windows.at(1)));
        QElapsedTimer sinceLastClose;
        sinceLastClose.start();
        QCOMPARE(console.value(10000, TovanKeys::Open), 0);
        QVERIFY(console.flag(10000, TovanKeys::Closing));
        QVERIFY(console.address(10000, TovanKeys::Dll) != 0);
        const quintptr mainFunction = console.address(10000, TovanKeys::MainFunction);

        QTest::qWait(1000);
        // The plug-in closes this one itself: window and frame go.
        QPointer<QWidget> third = windows.at(2);
        QVERIFY(third->close());
        QVERIFY(console.flag(10001, TovanKeys::Closing));
        QTRY_VERIFY(!third);
        QTRY_VERIFY(console.window().desktop()->subWindowList().isEmpty());

        QTRY_VERIFY_WITH_TIMEOUT(console.address(10000, TovanKeys::Dll) == 0, 10000);
        QVERIFY2(sinceLastClose.elapsed() >= 7950, qPrintable(QString::number(sinceLastClose.elapsed())));
        QVERIFY(!moduleInMemory(console.dir() + QStringLiteral("/good.dll")));
        QVERIFY(!TovanTest::isMapped(goodImage));
        QVERIFY(TovanTest::isMapped(toolImage));
        QVERIFY(!console.flag(10000, TovanKeys::Closing));
        QCOMPARE(console.value(10000, TovanKeys::Open), 0);
        QCOMPARE(console.address(10000, TovanKeys::MainFunction), mainFunction);
        QVERIFY(console.flag(10000, TovanKeys::Translator));
        // The other module's countdown began a second later.
        QVERIFY(console.address(10001, TovanKeys::Dll) != 0);
        QVERIFY(console.flag(10001, TovanKeys::Closing));
        QTRY_VERIFY_WITH_TIMEOUT(console.address(10001, TovanKeys::Dll) == 0, 3000);
        QVERIFY(!moduleInMemory(console.dir() + QStringLiteral("/Tool.DLL")));
        QVERIFY(!TovanTest::isMapped(toolImage));
        QVERIFY(!console.flag(10001, TovanKeys::Closing));
        QCOMPARE(console.value(10001, TovanKeys::Open), 0);

        console.c().setRunBool(FixtureTrace::Section, FixtureTrace::OpenWindow, false);
        console.connect(loopback(good));
        QCOMPARE(console.trace(FixtureTrace::Calls), 4);
        QCOMPARE(console.trace(FixtureTrace::NextByte), int(NextByte));
        QCOMPARE(console.value(10000, TovanKeys::Open), 1);
        QVERIFY(console.address(10000, TovanKeys::Dll) != 0);
    }

    // Instance A ends, instance B ends 0.7 delays later and leaves a timer of
    // its module's code that fires half a delay after that. B's module stays
    // loaded until a whole delay after B ended, so the timer runs; A's own
    // module (when it is another) goes on its own countdown.
    void countdownPerModule_data()
    {
        QTest::addColumn<bool>("sameModule");
        QTest::newRow("same module") << true;
        QTest::newRow("another module") << false;
    }

    void countdownPerModule()
    {
        QFETCH(bool, sameModule);
        const int delay = 2000;
        WndAMain::setUnloadDelay(delay);
        GreetingServer good(goodGreeting());
        GreetingServer tool(toolGreeting());
        Console console({QStringLiteral("good.dll"), QStringLiteral("Tool.DLL")});
        const QString goodPath = console.dir() + QStringLiteral("/good.dll");
        const QString bPath = sameModule ? goodPath : console.dir() + QStringLiteral("/Tool.DLL");
        const int bSection = sameModule ? 10000 : 10001;
        console.c().setRunBool(FixtureTrace::Section, FixtureTrace::OpenWindow, true);
        console.connect(loopback(good));
        if (!sameModule)
            console.connect(loopback(tool), 10001);
        const QList<QWidget *> windows = console.window().desktop()->windows();
        const TovanTest::MappedFile goodImage = TovanTest::moduleImage(console.address(10000, TovanKeys::Dll));
        const TovanTest::MappedFile bImage = TovanTest::moduleImage(console.address(bSection, TovanKeys::Dll));

        QElapsedTimer sinceA;
        QVERIFY(Desktop::closeWithDeletion(windows.at(0)));
        sinceA.start();
        QVERIFY(console.flag(10000, TovanKeys::Closing));
        QWidget *b = sameModule ? nullptr : windows.at(1);
        if (sameModule) {
            console.connect(loopback(good)); // takes the module back from its countdown
            b = console.window().desktop()->windows().last();
            QVERIFY(!console.flag(10000, TovanKeys::Closing));
        }
        QTest::qWait(int(delay * 0.7) - int(sinceA.elapsed()));
        console.c().setRunInt(FixtureTrace::Section, FixtureTrace::LateTimerMs, delay / 2);
        QVERIFY(Desktop::closeWithDeletion(b));
        QElapsedTimer sinceB;
        sinceB.start();
        QVERIFY(console.flag(bSection, TovanKeys::Closing));

        if (!sameModule) {
            QTRY_VERIFY_WITH_TIMEOUT(!moduleInMemory(goodPath), delay);
            QVERIFY(!TovanTest::isMapped(goodImage));
            QVERIFY2(sinceA.elapsed() >= delay - 50, qPrintable(QString::number(sinceA.elapsed())));
            QCOMPARE(console.address(10000, TovanKeys::Dll), quintptr(0));
        }
        QTRY_COMPARE_WITH_TIMEOUT(console.trace(FixtureTrace::LateRuns), 1, delay);
        QVERIFY(moduleInMemory(bPath));
        QVERIFY(TovanTest::isMapped(bImage));
        QVERIFY(console.address(bSection, TovanKeys::Dll) != 0);
        QTRY_VERIFY_WITH_TIMEOUT(!moduleInMemory(bPath), 2 * delay);
        QVERIFY(!TovanTest::isMapped(bImage));
        QVERIFY2(sinceB.elapsed() >= delay - 50, qPrintable(QString::number(sinceB.elapsed())));
        QCOMPARE(console.address(bSection, TovanKeys::Dll), quintptr(0));
        QVERIFY(!console.flag(bSection, TovanKeys::Closing));
    }

    // A connection while the module waits for unloading reuses it; the
    // unload that follows leaves it alone.
    void newConnectionCancelsUnload()
    {
        GreetingServer server(goodGreeting());
        Console console({QStringLiteral("good.dll")});
        console.connect(loopback(server));
        const quintptr dll = console.address(10000, TovanKeys::Dll);
        console.window().slotCloseDll(10000, 20000);
        QVERIFY(console.flag(10000, TovanKeys::Closing));

        // Without the file only the loaded module can serve the connection.
        QVERIFY(console.removeModule(QStringLiteral("good.dll")));
        console.connect(loopback(server));
        QCOMPARE(console.trace(FixtureTrace::Calls), 2);
        QCOMPARE(console.trace(FixtureTrace::LastInstance), 20001);
        QVERIFY(!console.flag(10000, TovanKeys::Closing));
        QCOMPARE(console.value(10000, TovanKeys::Open), 1);
        QCOMPARE(console.address(10000, TovanKeys::Dll), dll);

        console.window().slotRemoveDll(); // the timer of the earlier close
        QCOMPARE(console.address(10000, TovanKeys::Dll), dll);
        QCOMPARE(console.value(10000, TovanKeys::Open), 1);
    }

    // A new build written into the file of a module that a session runs, the
    // way cp does it (the same file, cut to nothing, then written), or the
    // file removed and a new one laid in its place. The session goes on with
    // the module it runs, a private copy: its main function, its window's
    // close and a timer it leaves behind all run after the change, and the
    // first of them while the file holds only the new build's first page.
    // After the last window closed and the countdown passed, the next
    // connection runs the new build. Each way of copying is tried.
    void newBuildUnderSession_data()
    {
        QTest::addColumn<bool>("writtenOver");
        QTest::addColumn<QByteArray>("copyMode");
        QTest::newRow("written over, memory copy") << true << QByteArray();
        QTest::newRow("written over, runtime folder copy") << true << QByteArrayLiteral("folder");
        QTest::newRow("removed, memory copy") << false << QByteArray();
        QTest::newRow("removed, runtime folder copy") << false << QByteArrayLiteral("folder");
    }

    void newBuildUnderSession()
    {
        QFETCH(bool, writtenOver);
        QFETCH(QByteArray, copyMode);
        if (!copyMode.isEmpty())
            qputenv("TOVAN_MODULE_COPY", copyMode);
        auto restore = qScopeGuard([] { qunsetenv("TOVAN_MODULE_COPY"); });
        WndAMain::setUnloadDelay(300);
        QFile newBuild(TovanTest::fixtureDir() + QStringLiteral("/good2.dll"));
        QVERIFY(newBuild.open(QIODevice::ReadOnly));
        const QByteArray newBytes = newBuild.readAll();
        QVERIFY(newBytes.size() > 4096);

        GreetingServer server(goodGreeting());
        Console console({QStringLiteral("good.dll")});
        const QString path = console.dir() + QStringLiteral("/good.dll");
        console.c().setRunBool(FixtureTrace::Section, FixtureTrace::OpenWindow, true);
        console.connect(loopback(server));
        QCOMPARE(console.text(FixtureTrace::Section, FixtureTrace::Module), QStringLiteral("good"));
        const quintptr dll = console.address(10000, TovanKeys::Dll);
        QCOMPARE(modulePath(dll), path);
        const TovanTest::MappedFile image = TovanTest::moduleImage(dll);
        QVERIFY(TovanTest::isMapped(image));
        QCOMPARE(image.name, loadedImageName(path));
        QVERIFY(image.name.endsWith(QStringLiteral(" (deleted)")));
        if (copyMode.isEmpty()) {
            QCOMPARE(image.name, QStringLiteral("/memfd:tovan:good.dll (deleted)"));
        } else {
            // Only the user may enter the folder, and the copy has no name
            // there once it is loaded.
            const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                                 + QStringLiteral("/tovan-modules");
            QVERIFY2(image.name.startsWith(folder + QStringLiteral("/good.dll.")), qPrintable(image.name));
            const QFileInfo folderInfo(folder);
            QCOMPARE(folderInfo.ownerId(), uint(::geteuid()));
            QCOMPARE(folderInfo.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                                 | QFile::WriteOther | QFile::ExeOther),
                     QFile::Permissions());
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                     QStringList());
        }

        QFile file(path);
        if (writtenOver) {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(newBytes.left(4096)), qint64(4096));
            QVERIFY(file.flush());
        } else {
            QVERIFY(console.removeModule(QStringLiteral("good.dll")));
        }
        // The module's main function, for a second instance.
        console.connect(loopback(server));
        QCOMPARE(console.trace(FixtureTrace::Calls), 2);
        QCOMPARE(console.text(FixtureTrace::Section, FixtureTrace::Module), QStringLiteral("good"));
        QCOMPARE(console.value(10000, TovanKeys::Open), 2);
        QCOMPARE(console.address(10000, TovanKeys::Dll), dll);
        if (writtenOver) {
            QCOMPARE(file.write(newBytes.mid(4096)), qint64(newBytes.size() - 4096));
            file.close();
        } else {
            QVERIFY(QFile::copy(newBuild.fileName(), path));
        }
        QVERIFY(moduleInMemory(path));

        // The windows' close events and a late timer, all the module's code.
        console.c().setRunInt(FixtureTrace::Section, FixtureTrace::LateTimerMs, 20);
        const QList<QWidget *> windows = console.window().desktop()->windows();
        QCOMPARE(windows.size(), 2);
        for (QWidget *window : windows)
            QVERIFY(Desktop::closeWithDeletion(window));
        QTRY_COMPARE(console.trace(FixtureTrace::LateRuns), 2);
        QTRY_COMPARE(console.address(10000, TovanKeys::Dll), quintptr(0));
        QVERIFY(!TovanTest::isMapped(image));
        QVERIFY(!moduleInMemory(path));
        QVERIFY(loadedImageName(path).isEmpty());

        console.c().setRunBool(FixtureTrace::Section, FixtureTrace::OpenWindow, false);
        console.connect(loopback(server));
        QCOMPARE(console.trace(FixtureTrace::Calls), 3);
        QCOMPARE(console.text(FixtureTrace::Section, FixtureTrace::Module), QStringLiteral("good2"));
        QCOMPARE(console.trace(FixtureTrace::NextByte), int(NextByte));
    }

    // Close notices beyond the live instances change nothing: the count
    // never goes below 0, so the next connection loads the module again
    // instead of calling into one that is gone.
    void surplusCloseNotices()
    {
        GreetingServer server(goodGreeting());
        Console console({QStringLiteral("good.dll")});
        console.window().slotCloseDll(10000, 0);
        QCOMPARE(console.value(10000, TovanKeys::Open), 0);
        QVERIFY(!console.flag(10000, TovanKeys::Closing));

        console.connect(loopback(server));
        console.window().slotCloseDll(10000, 0);
        console.window().slotCloseDll(10000, 0);
        QCOMPARE(console.value(10000, TovanKeys::Open), 0);
        QVERIFY(console.flag(10000, TovanKeys::Closing));

        console.window().slotRemoveDll();
        QCOMPARE(console.address(10000, TovanKeys::Dll), quintptr(0));
        console.window().slotCloseDll(10000, 0);
        QCOMPARE(console.value(10000, TovanKeys::Open), 0);
        QVERIFY(!console.flag(10000, TovanKeys::Closing));

        console.connect(loopback(server));
        QCOMPARE(console.trace(FixtureTrace::Calls), 2);
        QCOMPARE(console.value(10000, TovanKeys::Open), 1);
        QVERIFY(console.address(10000, TovanKeys::Dll) != 0);
    }

    // A plug-in's reconnect request, through the main window's slot (host
    // and port kept apart) or through the workspace's close-and-reconnect
    // (the port only inside "host"; a "port" key is not read).
    void reconnect_data()
    {
        QTest::addColumn<bool>("throughWorkspace");
        QTest::newRow("actionConnect(section)") << false;
        QTest::newRow("workspace close and reconnect") << true;
    }

    void reconnect()
    {
        QFETCH(bool, throughWorkspace);

        GreetingServer first(goodGreeting());
        GreetingServer second(goodGreeting());
        RefusingPort wrong;
        Console console({QStringLiteral("good.dll")});
        console.c().setRunBool(FixtureTrace::Section, FixtureTrace::OpenWindow, true);
        console.connect(loopback(first));
        console.c().setRunBool(FixtureTrace::Section, FixtureTrace::OpenWindow, false);
        QCOMPARE(console.window().desktop()->windows().size(), 1);
        QPointer<QWidget> window = console.window().desktop()->windows().at(0);

        const int request = 40000;
        KontContainer &c = console.c();
        c.setRunString(request, TovanKeys::ReqUser, QStringLiteral("operator"));
        c.setRunString(request, TovanKeys::ReqPasswd, QStringLiteral("pw2"));
        c.setRunBool(request, TovanKeys::ReqLog, true);
        c.setRunInt(request, TovanKeys::ReqPid, 10000);
        if (throughWorkspace) {
            c.setRunString(request, TovanKeys::ReqHost, loopback(second));
            c.setRunString(request, TovanKeys::ReqPort, wrong.portText());
            console.window().desktop()->slotCloseWindow(window, request);
            QCOMPARE(console.trace(FixtureTrace::Calls), 1); // not before the event has ended
            QTRY_COMPARE(console.trace(FixtureTrace::Calls), 2);
            QVERIFY(!window);
        } else {
            c.setRunString(request, TovanKeys::ReqHost, QStringLiteral("127.0.0.1"));
            c.setRunString(request, TovanKeys::ReqPort, second.portText());
            console.window().actionConnect(request);
            QCOMPARE(console.trace(FixtureTrace::Calls), 2);
        }

        QCOMPARE(second.accepted(), 1);
        QCOMPARE(console.trace(FixtureTrace::LastSection), 10000);
        QCOMPARE(console.trace(FixtureTrace::LastInstance), 20001);
        QCOMPARE(console.trace(FixtureTrace::NextByte), int(NextByte));
        QCOMPARE(console.text(10000, TovanKeys::LastHost), QStringLiteral("127.0.0.1"));
        QCOMPARE(console.text(10000, TovanKeys::LastPort), second.portText());
        QCOMPARE(console.text(10000, TovanKeys::LastUser), QStringLiteral("operator"));
        QCOMPARE(console.text(10000, TovanKeys::LastPasswd), QStringLiteral("pw2"));
        QVERIFY(console.flag(10000, TovanKeys::LastLog));
        // The closed window's instance is replaced by the new one.
        QCOMPARE(console.value(10000, TovanKeys::Open), throughWorkspace ? 1 : 2);
        QVERIFY(!console.flag(10000, TovanKeys::Closing));
    }
};

TOVAN_TEST_MAIN(TestPluginUnload)
#include "tst_pluginunload.moc"
