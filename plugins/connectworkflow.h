// The connect workflow: from a plug-in section, host, user and password to a
// running plug-in holding the open connection (server probe, splash or
// progress window, matching the greeting, starting the module), and the
// plug-in close notices with the delayed unloading of modules. The main
// window owns one and forwards its connect slots to it.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class ConnectAttempt;
class ConnectDialog;
struct ConnectRequest;
class PluginManager;
class KontContainer;
class QWidget;
class ServerProbe;
class UnloadCountdown;

class ConnectWorkflow : public QObject
{
    Q_OBJECT

public:
    // window is the main window: parent of the messages, centre of the
    // splash. workspace holds the progress windows.
    ConnectWorkflow(KontContainer &container, QWidget *window, QWidget *workspace);
    ~ConnectWorkflow() override;

    // The folder scanned for plug-in modules; the program's folder unless a
    // test points it elsewhere before the window is built.
    static void setPluginDirectory(const QString &dir);
    static QString pluginDirectory();
    // How long a module stays loaded after its last instance has ended:
    // 8000 ms unless a test sets it shorter before the window is built (0
    // restores the default).
    static void setUnloadDelay(int delayMs);
    static int unloadDelay();

    // Answers whether the console has been asked to close; an attempt that
    // ends then leads to nothing more (no plug-in, no message).
    void setCloseRequested(std::function<bool()> closeRequested);

    void scanPlugins();
    // Every module file the scan met and what became of it.
    const PluginManager &plugins() const { return *m_plugins; }
    // The connect dialog, then an attempt with what the user gave. prepare,
    // when given, fills the dialog in before it shows.
    void connectThroughDialog(const std::function<void(ConnectDialog &)> &prepare = {});
    // Starts an attempt beside those already running and returns; a server
    // that answers at once has its plug-in started before the return.
    void connectTo(int section, const QString &hostText, const QString &user, const QString &passwd, bool log);
    void connectTo(const ConnectRequest &request);
    // With the request values a plug-in left in its section.
    void connectRequested(int section);
    // The pending direct connection from the command line.
    void setDirectConnection(int id, const QString &host, const QString &port, const QString &user,
                             const QString &passwd);
    void connectDirect();

    // A plug-in instance of the section has ended.
    void pluginClosed(int section);
    // Unloads every module waiting for it now.
    void removeWaitingModules();
    // Ends every running attempt without a word (the console closes): the
    // probes are abandoned, their progress windows go.
    void abortAttempts();
    // The attempts still waiting for their servers.
    int runningAttempts() const;
    // For the end of the run: the probes and the module handles go.
    void releaseProbe();
    void releaseModules();

private:
    void attemptFinished(ConnectAttempt *attempt, bool aborted);
    // The connect dialog again, filled in with what the failed request held.
    void askAgain(const ConnectRequest &request);
    // The line that names the server in a message about an attempt.
    static QString serverLine(const QString &host, const QString &port);
    void startMatchingPlugin(int section, const std::shared_ptr<ServerProbe> &probe, const QString &host,
                             const QString &port, const QString &user, const QString &passwd, bool log);
    bool startPlugin(int section, int instance);
    void installPluginTranslator(int section);
    void removeModule(int section);

    KontContainer &m_container;
    std::unique_ptr<PluginManager> m_plugins;
    QWidget *m_window;
    QWidget *m_workspace;
    std::function<bool()> m_closeRequested;
    QList<ConnectAttempt *> m_attempts;
    int m_lastModuleId = 0;
    int m_reqId = 0;
    QString m_reqHost;
    QString m_reqPort;
    QString m_reqUser;
    QString m_reqPasswd;
    // Each module's countdown from its last instance's end to its unload.
    UnloadCountdown *m_unloadCountdown = nullptr;
};
