// Builds the plug-in of docs/SDK.md the way an author outside this source
// tree does (its own CMake project in a temporary folder, find_package
// (TovanSDK), no flags of this project), checks its metadata record, then
// lets the console's registry load it, runs instances in a workspace and in
// the console itself, and checks that the module leaves memory and comes
// back as a new build.

#include "elfsection.h"
#include "greetingserver.h"
#include "messagebox.h"
#include "modulerecord.h"
#include "moduleloader.h"
#include "pluginregistry.h"
#include "tovantest.h"
#include "wndamain.h"

#include <tovan/desktop.h>
#include <tovan/kontcontainer.h>
#include <tovan/plugininterface.h>
#include <tovan/pluginrecord.h>
#include <tovan/pluginwindow.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>

#include <poll.h>
#include <stdio.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace {

constexpr int PluginSection = 10000;
constexpr int Instance = 20000;

QString fromBuild(const char *value)
{
    return QString::fromLocal8Bit(value);
}

// Runs one command; on failure the message carries its output.
bool run(const QStringList &arguments, const QString &workDir, QString *message)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(workDir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Settings of whatever build runs this test must not steer the author's
    // build: no jobserver, no staging folder, no inherited search paths.
    for (const char *name : {"MAKEFLAGS", "MFLAGS", "MAKELEVEL", "DESTDIR", "CMAKE_PREFIX_PATH",
                             "CXXFLAGS", "LDFLAGS", "LD_PRELOAD"})
        env.remove(QLatin1String(name));
    process.setProcessEnvironment(env);
    process.start(fromBuild(TOVAN_CMAKE_COMMAND), arguments);
    const bool finished = process.waitForFinished(300000);
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    if (!finished)
        process.kill();
    *message = QStringLiteral("cmake %1 failed:\n%2")
                   .arg(arguments.join(QLatin1Char(' ')),
                        QString::fromLocal8Bit(process.readAll().right(6000)));
    return false;
}

// Copies the author's project into root/src, configures it in root/build
// with the given way of finding the SDK and builds it. Returns the module.
// A change, when given, replaces one text of the source: another build.
QString buildOutsidePlugin(const QString &root, const QString &findSdk, QString *message,
                           const QPair<QByteArray, QByteArray> &change = {})
{
    const QDir source(fromBuild(TOVAN_OUTSIDE_PLUGIN_DIR));
    const QString src = root + QStringLiteral("/src");
    const QString build = root + QStringLiteral("/build");
    QDir().mkpath(src);
    for (const QString &name : source.entryList(QDir::Files)) {
        if (!QFile::copy(source.filePath(name), src + QLatin1Char('/') + name)) {
            *message = QStringLiteral("cannot copy ") + name;
            return QString();
        }
    }
    if (!change.first.isEmpty()) {
        QFile file(src + QStringLiteral("/myplugin.cpp"));
        QByteArray text;
        if (file.open(QIODevice::ReadOnly))
            text = file.readAll();
        file.close();
        if (!text.contains(change.first) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            *message = QStringLiteral("cannot change the source");
            return QString();
        }
        file.write(text.replace(change.first, change.second));
    }
    const QStringList configure{
        QStringLiteral("-S"), src, QStringLiteral("-B"), build,
        QStringLiteral("-G"), fromBuild(TOVAN_CMAKE_GENERATOR),
        QStringLiteral("-DCMAKE_MAKE_PROGRAM=") + fromBuild(TOVAN_MAKE_PROGRAM),
        QStringLiteral("-DCMAKE_CXX_COMPILER=") + fromBuild(TOVAN_CXX_COMPILER),
        // The plug-in must use the Qt this process runs on.
        QStringLiteral("-DQt6_DIR=") + fromBuild(TOVAN_QT6_DIR),
        // The SDK headers must compile cleanly in an ordinary author's build.
        QStringLiteral("-DCMAKE_CXX_FLAGS=-Wall -Wextra -Werror"),
        findSdk};
    if (!run(configure, root, message)
        || !run({QStringLiteral("--build"), build}, root, message))
        return QString();
    const QString module = build + QStringLiteral("/myplugin.dll");
    if (!QFile::exists(module))
        *message = module + QStringLiteral(" was not built");
    return QFile::exists(module) ? module : QString();
}

// The registry scans a folder: give it one that holds only this module.
bool registerAlone(const QString &module, const QString &folder, KontContainer &console)
{
    QDir().mkpath(folder);
    if (!QFile::copy(module, folder + QStringLiteral("/myplugin.dll")))
        return false;
    console.setRunInt(0, TovanKeys::Modules, PluginSection);
    console.setRunInt(0, TovanKeys::Instances, Instance);
    registerPlugins(console, folder);
    return true;
}

// The text of the label in the plug-in's window, which tells the builds apart.
QString windowText(Desktop *desktop)
{
    const QList<QWidget *> windows = desktop->windows();
    const QLabel *label = windows.isEmpty() ? nullptr : windows.last()->findChild<QLabel *>();
    return label ? label->text() : QString();
}

struct ModuleHandle
{
    quintptr handle = 0;
    ~ModuleHandle() { unloadModule(handle); }
};

struct SocketPair
{
    int fds[2] = {-1, -1};
    SocketPair() { ::socketpair(AF_UNIX, SOCK_STREAM, 0, fds); }
    ~SocketPair()
    {
        for (int fd : fds)
            if (fd >= 0)
                ::close(fd);
    }
    // Whether the far end has been closed: a read then sees the end at once.
    bool peerClosed() const
    {
        pollfd p{fds[1], POLLIN, 0};
        char byte = 0;
        return ::poll(&p, 1, 1000) == 1 && ::recv(fds[1], &byte, 1, MSG_DONTWAIT) == 0;
    }
};

} // namespace

class TestOutsidePlugin : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_module;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QString message;
        m_module = buildOutsidePlugin(m_dir.filePath(QStringLiteral("buildtree")),
                                      QStringLiteral("-DTovanSDK_DIR=") + fromBuild(TOVAN_SDK_PACKAGE_DIR),
                                      &message);
        QVERIFY2(!m_module.isEmpty(), qPrintable(message));
    }

    // Authors copy the module from the SDK page: it must be the one built here.
    void pageShowsThisModule_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("CMakeLists.txt") << QStringLiteral("CMakeLists.txt");
        QTest::newRow("myplugin.cpp") << QStringLiteral("myplugin.cpp");
    }

    void pageShowsThisModule()
    {
        QFETCH(QString, file);
        QFile page(fromBuild(TOVAN_SDK_PAGE));
        QFile source(fromBuild(TOVAN_OUTSIDE_PLUGIN_DIR) + QLatin1Char('/') + file);
        QVERIFY(page.open(QIODevice::ReadOnly));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QVERIFY(page.readAll().contains(source.readAll().trimmed()));
    }

    void registers()
    {
        KontContainer console;
        QVERIFY(registerAlone(m_module, m_dir.filePath(QStringLiteral("scan")), console));
        QCOMPARE(console.runInt(0, TovanKeys::Modules), PluginSection + 1);
        QCOMPARE(console.runString(PluginSection, TovanKeys::Path), QStringLiteral("myplugin.dll"));
        QCOMPARE(console.runInt(PluginSection, TovanKeys::Id), 4242);
        QCOMPARE(console.runInt(PluginSection, TovanKeys::MajorVersion), 5);
        QCOMPARE(console.runInt(PluginSection, TovanKeys::MinorVersion), 3);
        QCOMPARE(console.runInt(PluginSection, TovanKeys::VextorVersion), 20);
        QCOMPARE(console.runInt(PluginSection, TovanKeys::DefaultPort), 7300);
        QCOMPARE(console.runString(PluginSection, TovanKeys::Name), QStringLiteral("My Server"));
        QVERIFY(console.runBool(PluginSection, TovanKeys::MenuItem));
    }

    // The module carries the metadata record of its CMakeLists.txt in one
    // section, which strip keeps: the metadata its init function returns.
    void carriesRecord()
    {
        const QString stripped = m_dir.filePath(QStringLiteral("stripped.dll"));
        QProcess strip;
        strip.start(QStringLiteral("strip"), {QStringLiteral("-o"), stripped, m_module});
        QVERIFY(strip.waitForFinished(60000));
        QCOMPARE(strip.exitCode(), 0);
        ModuleHandle module{loadModule(m_module)};
        const TovanInitInterface *record = resolveInterface(module.handle);
        QVERIFY(record && record->initFunction);
        KontContainer *metadata = record->initFunction();
        QCOMPARE(metadata->runInt(0, TovanKeys::Id), 4242);
        QCOMPARE(metadata->runString(0, TovanKeys::Name), QStringLiteral("My Server"));
        const PluginMetadata returned = PluginMetadata::fromPlugin(metadata);
        for (const QString &file : {m_module, stripped}) {
            QList<QByteArray> sections;
            QVERIFY(ElfSection::sections(file, TovanRecord::SectionName, &sections));
            QCOMPARE(sections.size(), 1);
            PluginMetadata recorded;
            QString error;
            QVERIFY2(decodeRecord(sections.first(), &recorded, &error), qPrintable(error));
            QVERIFY(recorded == returned);
        }
    }

    // Every way an instance's window goes away ends the instance exactly
    // once and hands the socket back to the system.
    void windowLife_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("plug-in closes it") << QStringLiteral("close");
        QTest::newRow("workspace closes it") << QStringLiteral("workspace");
        QTest::newRow("log in again") << QStringLiteral("again");
    }

    void windowLife()
    {
        QFETCH(QString, how);
        ModuleHandle module{loadModule(m_module)};
        const TovanInitInterface *record = resolveInterface(module.handle);
        QVERIFY(record && record->mainFunction);

        SocketPair sockets;
        QVERIFY(sockets.fds[0] >= 0);
        KontContainer console;
        auto desktop = std::make_unique<Desktop>(nullptr, nullptr, &console);
        desktop->resize(600, 400);
        desktop->show();
        using namespace TovanKeys;
        console.setAddress(0, DesktopAddress, reinterpret_cast<quintptr>(desktop.get()));
        console.setRunString(PluginSection, LastHost, QStringLiteral("db.example"));
        console.setRunString(PluginSection, LastPort, QStringLiteral("7301"));
        console.setRunString(PluginSection, LastUser, QStringLiteral("alice"));
        console.setRunString(PluginSection, LastPasswd, QStringLiteral("s3cret"));
        console.setAddress(PluginSection, LastSocket, quintptr(sockets.fds[0]));
        sockets.fds[0] = -1; // the module's now

        QSignalSpy ended(desktop.get(), &Desktop::signalCloseDll);
        QList<QVariantList> reconnects;
        connect(desktop.get(), &Desktop::signalReconnect, this,
                [&](int section, QString &host, QString &user, QString &passwd, bool log) {
                    reconnects.append({section, host, user, passwd, log});
                });

        record->mainFunction(PluginSection, Instance, &console);
        QCOMPARE(desktop->windows().size(), 1);
        QPointer<QWidget> window = desktop->windows().first();
        QVERIFY(window->isVisible());
        QVERIFY(PluginWindow::of(window));
        QCOMPARE(PluginWindow::of(window)->pluginSection(), PluginSection);

        if (how == QLatin1String("close")) {
            QVERIFY(window->close());
        } else if (how == QLatin1String("workspace")) {
            desktop->slotCloseWindow(window);
        } else {
            auto *again = window->findChild<QPushButton *>(QStringLiteral("logInAgain"));
            QVERIFY(again);
            QTest::mouseClick(again, Qt::LeftButton);
            QTRY_COMPARE(reconnects.size(), 1);
            QCOMPARE(reconnects.first(), (QVariantList{PluginSection, QStringLiteral("db.example:7301"),
                                                       QStringLiteral("alice"), QStringLiteral("s3cret"),
                                                       false}));
        }
        QTRY_VERIFY(!window);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first(), (QVariantList{PluginSection, Instance}));
        QVERIFY(desktop->windows().isEmpty());
        QVERIFY(sockets.peerClosed());
        // The request section held a password; the plug-in cleans it away.
        QVERIFY(!console.hasSection(Instance));
        if (how != QLatin1String("again"))
            QVERIFY(reconnects.isEmpty());

        // The module's code must be gone from the workspace before it is.
        desktop.reset();
    }

    // The module built as the page says defines no GNU unique symbol: the
    // loader would never unload it.
    void noUniqueSymbols()
    {
        QProcess readelf;
        readelf.start(QStringLiteral("readelf"), {QStringLiteral("--dyn-syms"), QStringLiteral("-W"), m_module});
        QVERIFY(readelf.waitForFinished(60000));
        QCOMPARE(readelf.exitCode(), 0);
        const QByteArray table = readelf.readAllStandardOutput();
        QVERIFY(table.contains("init_interface"));
        QVERIFY2(!table.contains(" UNIQUE "), table.constData());
    }

    // In the console: after its window closes and the delay passes, the
    // module is gone from memory; a new build renamed over the file then
    // runs at the next connection.
    void unloadsAndRunsNewBuild()
    {
        QString message;
        const QString rebuilt = buildOutsidePlugin(
            m_dir.filePath(QStringLiteral("rebuilt")),
            QStringLiteral("-DTovanSDK_DIR=") + fromBuild(TOVAN_SDK_PACKAGE_DIR), &message,
            {QByteArrayLiteral("\"Connected as %1.\""), QByteArrayLiteral("\"Connected again as %1.\"")});
        QVERIFY2(!rebuilt.isEmpty(), qPrintable(message));

        const QString folder = m_dir.filePath(QStringLiteral("console"));
        QVERIFY(QDir().mkpath(folder));
        const QString module = folder + QStringLiteral("/myplugin.dll");
        QVERIFY(QFile::copy(m_module, module));
        TovanTest::store().setValue(QStringLiteral("Admin/show_plugin_splash"), false);
        QStringList messages;
        ConsoleMessage::setHandler([&messages](QMessageBox::Icon, const QString &text) { messages << text; });
        auto restore = qScopeGuard([] {
            ConsoleMessage::setHandler({});
            WndAMain::setUnloadDelay(0);
            WndAMain::setPluginDirectory(QString());
        });
        WndAMain::setUnloadDelay(300);
        WndAMain::setPluginDirectory(folder);
        WndAMain console;
        GreetingServer server(GreetingServer::greeting(20, 4242, 5, 3));
        auto connectOnce = [&] {
            QString host = QStringLiteral("127.0.0.1:") + server.portText();
            QString user = QStringLiteral("alice");
            QString passwd = QStringLiteral("s3cret");
            console.actionConnect(PluginSection, host, user, passwd, false);
        };

        for (const QString &expected : {QStringLiteral("Connected as alice."), QStringLiteral("Connected again as alice.")}) {
            connectOnce();
            QCOMPARE(messages, QStringList());
            QCOMPARE(windowText(console.desktop()), expected);
            QVERIFY(moduleInMemory(module));
            QVERIFY(Desktop::closeWithDeletion(console.desktop()->windows().last()));
            QTRY_VERIFY_WITH_TIMEOUT(!moduleInMemory(module), 5000);
            QCOMPARE(console.container().getAddress(PluginSection, TovanKeys::Dll), quintptr(0));

            // The new build is written beside the old file and renamed over it.
            const QString written = folder + QStringLiteral("/myplugin.dll.new");
            QFile::remove(written);
            QVERIFY(QFile::copy(rebuilt, written));
            QCOMPARE(::rename(QFile::encodeName(written).constData(), QFile::encodeName(module).constData()), 0);
        }
    }

    // An installed SDK works from wherever its prefix ends up.
    void installedPrefix()
    {
        const QString staged = m_dir.filePath(QStringLiteral("staged"));
        const QString moved = m_dir.filePath(QStringLiteral("moved"));
        QString message;
        QVERIFY2(run({QStringLiteral("--install"), fromBuild(TOVAN_SDK_BINARY_DIR),
                      QStringLiteral("--component"), QStringLiteral("sdk"),
                      QStringLiteral("--prefix"), staged},
                     m_dir.path(), &message),
                 qPrintable(message));
        QVERIFY(QDir().rename(staged, moved));

        const QString module = buildOutsidePlugin(m_dir.filePath(QStringLiteral("installed")),
                                                  QStringLiteral("-DCMAKE_PREFIX_PATH=") + moved, &message);
        QVERIFY2(!module.isEmpty(), qPrintable(message));
        // It compiled against the installed headers, not this source tree's.
        QFile cache(m_dir.filePath(QStringLiteral("installed/build/CMakeCache.txt")));
        QVERIFY(cache.open(QIODevice::ReadOnly));
        QVERIFY(cache.readAll().contains(QFile::encodeName(QStringLiteral("TovanSDK_DIR:PATH=")
                                                           + moved + QStringLiteral("/lib/cmake/TovanSDK"))));

        KontContainer console;
        QVERIFY(registerAlone(module, m_dir.filePath(QStringLiteral("scan-installed")), console));
        QCOMPARE(console.runInt(0, TovanKeys::Modules), PluginSection + 1);
        QCOMPARE(console.runString(PluginSection, TovanKeys::Name), QStringLiteral("My Server"));
    }
};

TOVAN_TEST_MAIN(TestOutsidePlugin)
#include "tst_outsideplugin.moc"
