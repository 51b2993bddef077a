// The main window of one connection to a demo server: logs in over the
// connection the console handed over, shows the server's state and the
// message of the day, owns the records window and the login dialog, and ends
// the instance when it closes.
#pragma once

#include <tovan/pluginwindow.h>

#include <QPointer>
#include <QWidget>

class Desktop;
class DemoClient;
class DemoLoginDialog;
class DemoRecordsWindow;
class KontContainer;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTimer;

class DemoStatusWindow : public QWidget, public PluginWindow
{
    Q_OBJECT

public:
    // Reads the connection the console wrote into the plug-in section; the
    // socket is ours from here on.
    DemoStatusWindow(Desktop *desktop, KontContainer *console, int section, int instance);
    ~DemoStatusWindow() override;

    int pluginSection() const override { return m_section; }
    // Asked to close like any other window when the console closes, so the
    // session says goodbye to the server.
    bool leaveOpen() const override { return false; }

    // Places this window and its records window for a new session.
    void arrange();
    // Puts the records window into the workspace beside this one, or brings
    // it to the front when it is open.
    void showRecords();

    // How often the server's state is fetched; it also keeps the session
    // from running into the server's idle time limit.
    static constexpr int RefreshIntervalMs = 10000;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    enum class State { LoggingIn, Connected, Refused, Lost };

    void logIn(const QString &password);
    void setState(State state, const QString &text);
    void refresh();
    void applyMotd();
    void askForLogin();
    void logInAs(const QString &user, const QString &password);
    void connectionLost(const QString &reason);
    void logEvent(const QString &text);
    void updateButtons();
    void openHelp();
    QString where() const;

    Desktop *m_desktop;
    KontContainer *m_console;
    int m_section;
    int m_instance;
    QString m_host;
    QString m_port;
    QString m_user;
    bool m_log = false;
    State m_state = State::LoggingIn;
    bool m_ended = false;
    bool m_reconnecting = false;
    // Whether the message of the day in the field is the server's.
    bool m_motdEdited = false;

    DemoClient *m_client;
    QTimer *m_refreshTimer;
    QPointer<QStatusBar> m_statusBar;
    QPointer<DemoRecordsWindow> m_records;
    QPointer<DemoLoginDialog> m_loginDialog;

    QLabel *m_title;
    QLabel *m_subtitle;
    QLabel *m_banner;
    QLabel *m_uptime;
    QLabel *m_clients;
    QLabel *m_recordCount;
    QLineEdit *m_motd;
    QPushButton *m_setMotd;
    QPlainTextEdit *m_events;
    QPushButton *m_recordsButton;
    QPushButton *m_refreshButton;
    QPushButton *m_loginButton;
    QPushButton *m_helpButton;
};
