// Lets another program close the running console: a client that connects to
// the local socket "TovanAdminHidden" (in the user's runtime folder, owner
// access only) and sends the line "close", or SIGTERM or SIGHUP, closes the
// main window through its close operation and then ends the event loop.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QLocalServer;
class QSocketNotifier;

class ExternalClose : public QObject
{
    Q_OBJECT

public:
    explicit ExternalClose(QWidget *mainWindow);
    ~ExternalClose() override;

    // Full path of the socket.
    static QString serverPath();
    bool isListening() const;

    // What a close request does.
    void closeConsole();
    // A close request arrived (perhaps while a start-up dialog ran its own
    // event loop, so the main loop must not be entered any more).
    static bool closeRequested();

private:
    void listenUnlessAnswered();
    void readRequest();
    void onSignal();

    QPointer<QWidget> m_mainWindow;
    QLocalServer *m_server = nullptr;
    QSocketNotifier *m_signalNotifier = nullptr;
};
