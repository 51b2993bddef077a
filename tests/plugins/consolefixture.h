// A main window whose plug-in folder holds a chosen set of fixture modules,
// plus the container reads the connect and unload tests keep making. The
// fixture plug-ins leave their trace in section FixtureTrace::Section.
#pragma once

#include "greetingserver.h"
#include "tovantest.h"

#include "connectworkflow.h"
#include "messagebox.h"
#include "wndamain.h"
#include "tovan/kontcontainer.h"
#include "tovan/plugininterface.h"

#include <QFile>
#include <QSettings>

#include <memory>

namespace ConnectTest {


using TovanTest::store;

// The greeting good.dll (and twin.dll) answers to, followed by the byte the
// plug-in reads from the socket it is handed.
constexpr char NextByte = 0x5a;
inline QByteArray goodGreeting()
{
    return GreetingServer::greeting(20, 4242, 5, 3) + QByteArray(1, NextByte);
}

// Message boxes and the failure dialog as the handler saw them.
struct Message
{
    QMessageBox::Icon icon;
    QString text;
};

class Console
{
public:
    // Entries are fixture file names, or "source>target" to copy a fixture
    // under another name; the folder is scanned when the window is built.
    explicit Console(const QStringList &modules)
    {
        for (const QString &entry : modules) {
            const QStringList parts = entry.split(QLatin1Char('>'));
            QFile::copy(TovanTest::fixtureDir() + QLatin1Char('/') + parts.at(0),
                        m_dir.filePath(parts.value(1, parts.at(0))));
        }
        WndAMain::setPluginDirectory(m_dir.path());
        m_window = std::make_unique<WndAMain>();
    }

    WndAMain &window() { return *m_window; }
    KontContainer &c() { return m_window->container(); }
    QString dir() const { return m_dir.path(); }
    bool removeModule(const QString &name) { return QFile::remove(m_dir.filePath(name)); }

    // Connects through the core with the progress window (or the splash,
    // when the settings ask for it) exactly as the connect dialog does, and
    // waits until every attempt has ended: attempts run beside the console,
    // so the call itself returns before a slow one ends.
    void connect(const QString &hostText, int section = 10000, const QString &user = QStringLiteral("admin"),
                 const QString &passwd = QStringLiteral("secret"), bool log = false)
    {
        start(hostText, section, user, passwd, log);
        waitForAttempts();
    }

    // Starts an attempt and returns at once.
    void start(const QString &hostText, int section = 10000, const QString &user = QStringLiteral("admin"),
               const QString &passwd = QStringLiteral("secret"), bool log = false)
    {
        QString host = hostText;
        QString u = user;
        QString p = passwd;
        m_window->actionConnect(section, host, u, p, log);
    }

    ConnectWorkflow &workflow() { return *m_window->findChild<ConnectWorkflow *>(); }
    int running() { return workflow().runningAttempts(); }
    void waitForAttempts() { QTRY_VERIFY_WITH_TIMEOUT(running() == 0, 30000); }

    int trace(QLatin1String key) { return c().runInt(FixtureTrace::Section, key); }
    int value(int section, QLatin1String key) { return c().runInt(section, key); }
    bool flag(int section, QLatin1String key) { return c().runBool(section, key); }
    QString text(int section, QLatin1String key) { return c().runString(section, key); }
    quintptr address(int section, QLatin1String key) { return c().getAddress(section, key); }

private:
    QTemporaryDir m_dir; // outlives the window: modules load from it on first use
    std::unique_ptr<WndAMain> m_window;
};

} // namespace ConnectTest
