// The connect workflow end to end: host text to port, the probe on its
// worker, the match against the registered plug-ins, the instance and
// connection keys, and the fixture plug-in's main function receiving the
// open socket. Failures reach the message handler, never a modal box.
#include "consolefixture.h"
#include "mappedfiles.h"

#include "serverprobe.h"
#include "wndprogress.h"
#include "tovan/desktop.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <chrono>

using namespace ConnectTest;
using namespace std::chrono_literals;

namespace {

// Presses a progress window's Abort as soon as the window shows. It learns of
// the window when it is added to the workspace, before the window's own
// event filter is in place; later it only hears what reaches the window.
class AbortPresser : public QObject
{
public:
    explicit AbortPresser(QWidget *desktop) { desktop->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            QObject *child = static_cast<QChildEvent *>(event)->child();
            if (child->isWidgetType())
                child->installEventFilter(this);
        } else if (event->type() == QEvent::Show) {
            if (auto *button = watched->findChild<QPushButton *>(QStringLiteral("btnAbort"))) {
                ++shown;
                // Queued to the button: the one kind of receiver that the
                // window lets events through to.
                QMetaObject::invokeMethod(button, [button] { QTest::mouseClick(button, Qt::LeftButton); },
                                          Qt::QueuedConnection);
            }
        }
        return false;
    }

    int shown = 0;
};

// Records the splash label as it is shown.
class SplashWatcher : public QObject
{
public:
    SplashWatcher() { qApp->installEventFilter(this); }
    ~SplashWatcher() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("splash")) {
            if (auto *label = qobject_cast<QLabel *>(watched)) {
                ++shown;
                imageSize = label->pixmap().size();
                geometry = label->geometry();
            }
        } else if (event->type() == QEvent::ChildAdded && qobject_cast<Desktop *>(watched)) {
            ++desktopChildren;
        }
        return false;
    }

    int shown = 0;
    int desktopChildren = 0;
    QSize imageSize;
    QRect geometry;
};

} // namespace

class TestConnectWorkflow : public QObject
{
    Q_OBJECT

    QList<Message> m_messages;

    QStringList texts() const
    {
        QStringList result;
        for (const Message &m : m_messages)
            result << m.text;
        return result;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(TovanTest::fixtureDir() + QStringLiteral("/good.dll")), qPrintable(TovanTest::fixtureDir()));
        ConsoleMessage::setHandler([this](QMessageBox::Icon icon, const QString &text) { m_messages.append({icon, text}); });
    }

    void cleanupTestCase()
    {
        ConsoleMessage::setHandler({});
        ServerProbe::setTimeLimit(ServerProbe::DefaultTimeLimit);
    }

    void init()
    {
        store().clear();
        store().setValue(QStringLiteral("Admin/show_plugin_splash"), false);
        store().sync();
        m_messages.clear();
        ServerProbe::setTimeLimit(ServerProbe::DefaultTimeLimit);
    }

    // Which port a host text reaches. "default" is a server whose port the
    // plug-in section gives as "default_port"; "other" is named in the text.
    void portFromHostText_data()
    {
        QTest::addColumn<QString>("hostText");
        QTest::addColumn<bool>("reachesOther");
        QTest::addColumn<QString>("portText");

        QTest::newRow("no colon") << QStringLiteral("127.0.0.1") << false << QStringLiteral("%default");
        QTest::newRow("trailing colon") << QStringLiteral("127.0.0.1:") << false << QStringLiteral("%default");
        QTest::newRow("host:port") << QStringLiteral("127.0.0.1:%other") << true << QStringLiteral("%other");
        QTest::newRow("second colon") << QStringLiteral("127.0.0.1:%other:9") << true << QStringLiteral("%other:9");
        QTest::newRow("name:port") << QStringLiteral("localhost:%other") << true << QStringLiteral("%other");
    }

    void portFromHostText()
    {
        QFETCH(QString, hostText);
        QFETCH(bool, reachesOther);
        QFETCH(QString, portText);

        GreetingServer byDefault(goodGreeting());
        GreetingServer other(goodGreeting());
        auto fill = [&](QString s) {
            return s.replace(QStringLiteral("%default"), byDefault.portText())
                .replace(QStringLiteral("%other"), other.portText());
        };

        Console console({QStringLiteral("good.dll")});
        console.c().setRunInt(10000, TovanKeys::DefaultPort, byDefault.port());
        console.connect(fill(hostText));

        QCOMPARE(texts(), QStringList());
        QCOMPARE(other.accepted(), reachesOther ? 1 : 0);
        QCOMPARE(byDefault.accepted(), reachesOther ? 0 : 1);
        QCOMPARE(console.text(10000, TovanKeys::LastPort), fill(portText));
        QCOMPARE(console.text(10000, TovanKeys::LastHost), fill(hostText).section(QLatin1Char(':'), 0, 0));
        QCOMPARE(console.trace(FixtureTrace::Calls), 1);
    }

    // The plug-in's main function gets its section, a fresh instance, the
    // console's container and the socket positioned right after the greeting;
    // the second connection runs in the module that is already loaded.
    void connectThenReuseModule()
    {
        GreetingServer server(goodGreeting());
        Console console({QStringLiteral("good.dll")});
        const QString host = QStringLiteral("127.0.0.1:") + server.portText();
        console.connect(host, 10000, QStringLiteral("admin"), QStringLiteral("secret"), true);

        QCOMPARE(texts(), QStringList());
        QCOMPARE(console.trace(FixtureTrace::Calls), 1);
        QCOMPARE(console.text(FixtureTrace::Section, FixtureTrace::Module), QStringLiteral("good"));
        QCOMPARE(console.trace(FixtureTrace::LastSection), 10000);
        QCOMPARE(console.trace(FixtureTrace::LastInstance), 20000);
        QCOMPARE(console.address(FixtureTrace::Section, FixtureTrace::LastContainer), quintptr(&console.c()));
        QCOMPARE(console.trace(FixtureTrace::NextByte), int(NextByte));
        QVERIFY(console.trace(FixtureTrace::LastSocket) > 0);
        QCOMPARE(console.address(10000, TovanKeys::LastSocket), quintptr(console.trace(FixtureTrace::LastSocket)));
        QTRY_COMPARE(server.closedByClient(), 1); // the plug-in owned the socket and closed it

        QCOMPARE(console.text(10000, TovanKeys::LastHost), QStringLiteral("127.0.0.1"));
        QCOMPARE(console.text(10000, TovanKeys::LastPort), server.portText());
        QCOMPARE(console.text(10000, TovanKeys::LastUser), QStringLiteral("admin"));
        QCOMPARE(console.text(10000, TovanKeys::LastPasswd), QStringLiteral("secret"));
        QVERIFY(console.flag(10000, TovanKeys::LastLog));
        QCOMPARE(console.value(0, TovanKeys::Instances), 20001);
        QCOMPARE(console.value(10000, TovanKeys::Open), 1);
        QVERIFY(!console.flag(10000, TovanKeys::Closing));
        QVERIFY(console.flag(10000, TovanKeys::Translator));
        const quintptr dll = console.address(10000, TovanKeys::Dll);
        QVERIFY(dll != 0);
        QVERIFY(console.address(10000, TovanKeys::MainFunction) != 0);
        QVERIFY(console.address(10000, TovanKeys::InitFunction) != 0);

        // Without the file, only the loaded module can serve the second call.
        QVERIFY(console.removeModule(QStringLiteral("good.dll")));
        console.connect(host, 10000, QStringLiteral("other"), QStringLiteral("pw"), false);

        QCOMPARE(texts(), QStringList());
        QCOMPARE(console.trace(FixtureTrace::Calls), 2);
        QCOMPARE(console.trace(FixtureTrace::LastInstance), 20001);
        QCOMPARE(console.trace(FixtureTrace::NextByte), int(NextByte));
        QCOMPARE(console.value(0, TovanKeys::Instances), 20002);
        QCOMPARE(console.value(10000, TovanKeys::Open), 2);
        QCOMPARE(console.address(10000, TovanKeys::Dll), dll);
        QCOMPARE(console.text(10000, TovanKeys::LastUser), QStringLiteral("other"));
        QVERIFY(!console.flag(10000, TovanKeys::LastLog));
    }

    // Two modules answering to the same greeting: registration order decides.
    void tieGoesToLowerSection_data()
    {
        QTest::addColumn<QStringList>("modules");
        QTest::addColumn<QString>("started");

        QTest::newRow("good first") << QStringList{QStringLiteral("good.dll"), QStringLiteral("twin.dll")} << QStringLiteral("good");
        QTest::newRow("twin first") << QStringList{QStringLiteral("good.dll>b.dll"), QStringLiteral("twin.dll>a.dll")}
                                    << QStringLiteral("twin");
    }

    void tieGoesToLowerSection()
    {
        QFETCH(QStringList, modules);
        QFETCH(QString, started);

        GreetingServer server(goodGreeting());
        Console console(modules);
        QCOMPARE(console.value(0, TovanKeys::Modules), 10002);
        console.connect(QStringLiteral("127.0.0.1:") + server.portText());

        QCOMPARE(texts(), QStringList());
        QCOMPARE(console.text(FixtureTrace::Section, FixtureTrace::Module), started);
        QCOMPARE(console.trace(FixtureTrace::LastSection), 10000);
        QCOMPARE(console.value(10001, TovanKeys::Open), 0);
        QCOMPARE(console.address(10001, TovanKeys::Dll), quintptr(0));
    }

    // A server no plug-in serves: the message names what the server asked
    // for; nothing is started and the socket is closed, not leaked.
    void noMatchingPlugin_data()
    {
        QTest::addColumn<QByteArray>("greeting");
        QTest::addColumn<QString>("message");

        const QString text = QStringLiteral("No appropriate administration plugin found.\n"
                                            "Server requires major version %1, minor version %2, and Vextor version %3.");
        QTest::newRow("major") << GreetingServer::greeting(20, 4242, 7, 3) << text.arg(7).arg(3).arg(20);
        QTest::newRow("minor") << GreetingServer::greeting(20, 4242, 5, 4) << text.arg(5).arg(4).arg(20);
        QTest::newRow("library") << GreetingServer::greeting(21, 4242, 5, 3) << text.arg(5).arg(3).arg(21);
        QTest::newRow("id") << GreetingServer::greeting(20, 999, 5, 3) << text.arg(5).arg(3).arg(20);
        QTest::newRow("big values") << GreetingServer::greeting(255, 4242, 65535, 40000)
                                    << text.arg(65535).arg(40000).arg(255);
    }

    void noMatchingPlugin()
    {
        QFETCH(QByteArray, greeting);
        QFETCH(QString, message);

        GreetingServer server(greeting + QByteArray(1, NextByte));
        Console console({QStringLiteral("good.dll"), QStringLiteral("good2.dll")});
        console.connect(QStringLiteral("127.0.0.1:") + server.portText());

        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.at(0).icon, QMessageBox::Critical);
        // The message, then the server it is about.
        QCOMPARE(m_messages.at(0).text, message + QStringLiteral("\n\nServer: 127.0.0.1:") + server.portText());
        QCOMPARE(console.trace(FixtureTrace::Calls), 0);
        QCOMPARE(console.value(0, TovanKeys::Instances), 20000);
        QCOMPARE(console.text(10000, TovanKeys::LastHost), QString());
        QTRY_COMPARE(server.closedByClient(), 1);
    }

    // The probe fails: one message, no instance, nothing started.
    void probeFailure_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("message");

        QTest::newRow("old library") << QStringLiteral("old") << int(QMessageBox::Warning)
                                     << QStringLiteral("Connection failed (server application runs old communication library)");
        QTest::newRow("refused") << QStringLiteral("refusing") << int(QMessageBox::Critical) << QStringLiteral("failed: 10061");
        QTest::newRow("silent") << QStringLiteral("silent") << int(QMessageBox::Critical) << QStringLiteral("failed: 10060");
        QTest::newRow("never accepts") << QStringLiteral("stalled") << int(QMessageBox::Critical) << QStringLiteral("failed: 10060");
        QTest::newRow("half a greeting") << QStringLiteral("partial") << int(QMessageBox::Critical) << QStringLiteral("failed: 10054");
        QTest::newRow("unknown host") << QStringLiteral("nohost") << int(QMessageBox::Critical) << QStringLiteral("failed: 11001");
    }

    void probeFailure()
    {
        QFETCH(QString, server);
        QFETCH(int, icon);
        QFETCH(QString, message);

        ServerProbe::setTimeLimit(300ms);
        GreetingServer old(GreetingServer::greeting(14, 4242, 5, 3) + QByteArray(1, NextByte));
        GreetingServer silent;
        GreetingServer partial(GreetingServer::greeting(20, 4242, 5, 3).left(4), GreetingServer::After::Close);
        RefusingPort refusing;
        StalledPort stalled;
        const QHash<QString, QString> hosts = {
            {QStringLiteral("old"), QStringLiteral("127.0.0.1:") + old.portText()},
            {QStringLiteral("silent"), QStringLiteral("127.0.0.1:") + silent.portText()},
            {QStringLiteral("partial"), QStringLiteral("127.0.0.1:") + partial.portText()},
            {QStringLiteral("refusing"), QStringLiteral("127.0.0.1:") + refusing.portText()},
            {QStringLiteral("stalled"), QStringLiteral("127.0.0.1:") + stalled.portText()},
            {QStringLiteral("nohost"), QStringLiteral("no-such-host.invalid:7300")},
        };

        Console console({QStringLiteral("good.dll")});
        console.connect(hosts.value(server));

        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(int(m_messages.at(0).icon), icon);
        // A message box names the server too (the failure dialog's own text
        // says where in its headline).
        QCOMPARE(m_messages.at(0).text,
                 server == QLatin1String("old") ? message + QStringLiteral("\n\nServer: ") + hosts.value(server) : message);
        QCOMPARE(console.trace(FixtureTrace::Calls), 0);
        QCOMPARE(console.value(0, TovanKeys::Instances), 20000);
        QCOMPARE(console.value(10000, TovanKeys::Open), 0);
        QVERIFY(!console.window().desktop()->findChild<WndProgress *>());
        QTRY_COMPARE(old.closedByClient(), old.accepted());
        QTRY_COMPARE(silent.closedByClient(), silent.accepted());
    }

    // The module loads at scan time but not at connect time: the connection
    // keys and the instance are spent, nothing is marked open, the module is
    // not left mapped and the socket nobody took is closed.
    void moduleUnusableAtConnect_data()
    {
        QTest::addColumn<QString>("replacement");
        QTest::newRow("file gone") << QString();
        QTest::newRow("interface version 5") << QStringLiteral("iface5.dll");
        QTest::newRow("no library") << QStringLiteral("junk.dll");
    }

    void moduleUnusableAtConnect()
    {
        QFETCH(QString, replacement);

        GreetingServer server(goodGreeting());
        Console console({QStringLiteral("good.dll")});
        // The console would run the module from a private copy of this name;
        // copies that earlier consoles left behind share it, not their inode.
        const auto copies = [] {
            QList<TovanTest::MappedFile> found;
            for (const TovanTest::MappedFile &file : TovanTest::mappedFiles())
                if (file.name == QLatin1String("/memfd:tovan:good.dll (deleted)") && !found.contains(file))
                    found << file;
            return found;
        };
        const QList<TovanTest::MappedFile> copiesBefore = copies();
        QVERIFY(console.removeModule(QStringLiteral("good.dll")));
        if (!replacement.isEmpty())
            QVERIFY(QFile::copy(TovanTest::fixtureDir() + QLatin1Char('/') + replacement,
                                console.dir() + QStringLiteral("/good.dll")));
        console.connect(QStringLiteral("127.0.0.1:") + server.portText());

        QCOMPARE(texts().size(), 1);
        QVERIFY2(texts().constFirst().startsWith(QStringLiteral("The administration plugin \"")), qPrintable(texts().join(QString())));
        QVERIFY(texts().constFirst().contains(QStringLiteral(" could not be started")));
        QCOMPARE(console.trace(FixtureTrace::Calls), 0);
        QCOMPARE(console.value(0, TovanKeys::Instances), 20001);
        QCOMPARE(console.text(10000, TovanKeys::LastPort), server.portText());
        QCOMPARE(console.value(10000, TovanKeys::Open), 0);
        QCOMPARE(console.address(10000, TovanKeys::Dll), quintptr(0));
        QTRY_COMPARE(server.closedByClient(), 1);

        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY(!maps.readAll().contains(QFile::encodeName(console.dir())));
        QCOMPARE(copies(), copiesBefore);
    }

    // The command line's direct connection, scheduled as start-up does it.
    // An empty port text falls back to the plug-in's default port.
    void directConnection_data()
    {
        QTest::addColumn<bool>("withPort");
        QTest::newRow("port given") << true;
        QTest::newRow("default port") << false;
    }

    void directConnection()
    {
        QFETCH(bool, withPort);

        GreetingServer server(goodGreeting());
        Console console({QStringLiteral("Tool.DLL"), QStringLiteral("good.dll>zz.dll")});
        QCOMPARE(console.value(10001, TovanKeys::Id), 4242);
        if (!withPort)
            console.c().setRunInt(10001, TovanKeys::DefaultPort, server.port());
        console.window().setDirectConnection(4242, QStringLiteral("127.0.0.1"), withPort ? server.portText() : QString(),
                                             QStringLiteral("root"), QStringLiteral("pw"));
        QTimer::singleShot(10, &console.window(), qOverload<>(&WndAMain::actionConnect));
        QCOMPARE(console.trace(FixtureTrace::Calls), 0);

        QTRY_COMPARE(console.trace(FixtureTrace::Calls), 1);
        QCOMPARE(texts(), QStringList());
        QCOMPARE(console.trace(FixtureTrace::LastSection), 10001);
        QCOMPARE(console.trace(FixtureTrace::LastInstance), 20000);
        QCOMPARE(console.trace(FixtureTrace::NextByte), int(NextByte));
        QCOMPARE(console.text(10001, TovanKeys::LastUser), QStringLiteral("root"));
        QCOMPARE(console.text(10001, TovanKeys::LastPasswd), QStringLiteral("pw"));
        QCOMPARE(console.text(10001, TovanKeys::LastPort), server.portText());
    }

    // A direct connection for an id no plug-in has is told as such; the
    // server is not even asked.
    void directConnectionUnknownId()
    {
        GreetingServer server(goodGreeting());
        Console console({QStringLiteral("good.dll")});
        console.window().setDirectConnection(777, QStringLiteral("127.0.0.1"), server.portText(), QStringLiteral("u"),
                                             QStringLiteral("p"));
        console.window().actionConnect();

        QCOMPARE(texts(), QStringList{QStringLiteral("No administration plugin for the application id 777 is installed.")});
        QCOMPARE(server.accepted(), 0);
        QCOMPARE(console.trace(FixtureTrace::Calls), 0);
        QCOMPARE(console.value(0, TovanKeys::Instances), 20000);
    }

    // Abort ends the attempt without a word. The abandoned probe closes its
    // socket, and the next attempt is unaffected.
    void abort_data()
    {
        QTest::addColumn<bool>("answersLate");
        QTest::newRow("silent server") << false;
        QTest::newRow("greeting after the abort") << true;
    }

    void abort()
    {
        QFETCH(bool, answersLate);

        ServerProbe::setTimeLimit(3000ms);
        GreetingServer server(answersLate ? goodGreeting() : QByteArray(), GreetingServer::After::KeepOpen,
                              answersLate ? 2000ms : 0ms);
        Console console({QStringLiteral("good.dll")});
        console.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&console.window()));

        AbortPresser presser(console.window().desktop());
        console.connect(QStringLiteral("127.0.0.1:") + server.portText());

        QCOMPARE(presser.shown, 1);
        QCOMPARE(texts(), QStringList());
        QVERIFY(!console.window().desktop()->findChild<WndProgress *>());
        QCOMPARE(console.value(0, TovanKeys::Instances), 20000);
        QCOMPARE(server.accepted(), 1);
        // The abort wakes the probe, which closes its socket (a late greeting
        // finds it closed); the time limit is not waited for.
        QTRY_COMPARE_WITH_TIMEOUT(server.closedByClient(), 1, 5000);
        QCOMPARE(console.trace(FixtureTrace::Calls), 0);

        server.setReply(goodGreeting(), GreetingServer::After::KeepOpen);
        console.connect(QStringLiteral("127.0.0.1:") + server.portText());
        QCOMPARE(texts(), QStringList());
        QCOMPARE(console.trace(FixtureTrace::Calls), 1);
        QCOMPARE(console.trace(FixtureTrace::NextByte), int(NextByte));
        QCOMPARE(console.trace(FixtureTrace::LastInstance), 20000);
    }

    // With the splash wanted, the plug-in's image (or an empty one) is shown
    // over the main window instead of a progress window.
    void splash_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QByteArray>("greeting");
        QTest::addColumn<QSize>("imageSize");

        QTest::newRow("with image") << QStringLiteral("splash.dll") << GreetingServer::greeting(20, 4245, 1, 0) << QSize(120, 60);
        QTest::newRow("without image") << QStringLiteral("good.dll") << GreetingServer::greeting(20, 4242, 5, 3) << QSize(0, 0);
    }

    void splash()
    {
        QFETCH(QString, module);
        QFETCH(QByteArray, greeting);
        QFETCH(QSize, imageSize);

        store().setValue(QStringLiteral("Admin/show_plugin_splash"), true);
        store().sync();
        GreetingServer server(greeting + QByteArray(1, NextByte));
        Console console({module});
        console.window().setGeometry(100, 100, 640, 480);
        console.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&console.window()));

        SplashWatcher watcher;
        console.connect(QStringLiteral("127.0.0.1:") + server.portText());

        QCOMPARE(texts(), QStringList());
        QCOMPARE(console.trace(FixtureTrace::Calls), 1);
        QCOMPARE(watcher.shown, 1);
        QCOMPARE(watcher.desktopChildren, 0); // no progress window
        QCOMPARE(watcher.imageSize, imageSize);
        if (!imageSize.isEmpty())
            QVERIFY(qAbs(watcher.geometry.center().x() - console.window().geometry().center().x()) <= 1);
    }

    // A server that accepts and stays silent: after the splash's second the
    // wait goes on with the progress window, whose Abort ends it.
    void silentServerBehindSplash()
    {
        store().setValue(QStringLiteral("Admin/show_plugin_splash"), true);
        store().sync();
        ServerProbe::setTimeLimit(5000ms);
        GreetingServer server(QByteArray(), GreetingServer::After::KeepOpen);
        Console console({QStringLiteral("good.dll")});
        console.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&console.window()));

        SplashWatcher watcher;
        AbortPresser presser(console.window().desktop());
        QElapsedTimer attempt;
        attempt.start();
        console.connect(QStringLiteral("127.0.0.1:") + server.portText());

        QCOMPARE(watcher.shown, 1);
        QCOMPARE(presser.shown, 1);
        QVERIFY(attempt.elapsed() < 4000); // ended by Abort, not by the time limit
        QCOMPARE(texts(), QStringList());
        QVERIFY(!console.window().desktop()->findChild<WndProgress *>());
        QCOMPARE(console.trace(FixtureTrace::Calls), 0);
    }

    // A request made while an attempt shows its splash runs beside it: both
    // plug-ins start, each with its own socket positioned after the greeting,
    // neither cutting the other short.
    void requestDuringSplashRunsBeside()
    {
        store().setValue(QStringLiteral("Admin/show_plugin_splash"), true);
        store().sync();
        GreetingServer first(goodGreeting());
        GreetingServer second(goodGreeting());
        Console console({QStringLiteral("good.dll")});
        QTimer::singleShot(0, &console.window(), [&] { console.start(QStringLiteral("127.0.0.1:") + second.portText()); });
        console.connect(QStringLiteral("127.0.0.1:") + first.portText());
        console.waitForAttempts();

        QCOMPARE(texts(), QStringList());
        QCOMPARE(console.trace(FixtureTrace::Calls), 2);
        QCOMPARE(console.text(10000, TovanKeys::LastPort), second.portText());
        QCOMPARE(console.trace(FixtureTrace::NextByte), int(NextByte));
        QCOMPARE(console.trace(FixtureTrace::LastInstance), 20001);
        // Each plug-in owned its socket and closed it.
        QTRY_COMPARE(first.closedByClient(), 1);
        QTRY_COMPARE(second.closedByClient(), 1);
    }
};

TOVAN_TEST_MAIN(TestConnectWorkflow)
#include "tst_connectworkflow.moc"
