#include "externalclose.h"

#include "wndprogress.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int signalPipe[2] = {-1, -1};
bool closeWasRequested = false;

void onTerminationSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe work here: the notifier does the rest.
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}
} // namespace

QString ExternalClose::serverPath()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir + QStringLiteral("/TovanAdminHidden");
}

ExternalClose::ExternalClose(QWidget *mainWindow) : QObject(mainWindow), m_mainWindow(mainWindow)
{
    // Close requests get through while a connection attempt's progress
    // window holds back every other event.
    setProperty(WndProgress::PassThroughProperty, true);
    // Signals first: once the socket answers, other programs take the
    // console as ready for any kind of close request.
    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) == 0) {
        ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
        struct sigaction action = {};
        action.sa_handler = onTerminationSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &action, nullptr);
        ::sigaction(SIGHUP, &action, nullptr);
    }
    if (signalPipe[0] >= 0) {
        m_signalNotifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
        connect(m_signalNotifier, &QSocketNotifier::activated, this, &ExternalClose::onSignal);
    }

    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    listenUnlessAnswered();
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *client = m_server->nextPendingConnection()) {
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            connect(client, &QLocalSocket::readyRead, this, [this, client] {
                while (client->canReadLine()) {
                    if (client->readLine(64).trimmed() == "close") {
                        closeConsole();
                        return;
                    }
                }
                if (client->bytesAvailable() > 64) // no line of ours is that long
                    client->abort();
            });
        }
    });

}

void ExternalClose::listenUnlessAnswered()
{
    // With owner-only access the server binds in a private folder and then
    // renames its socket over the path, which replaces whatever lies there:
    // listen() would succeed over the socket of a running console. So the
    // path is tried first, and the check and the listen are one step for
    // consoles starting at the same time.
    const QString path = serverPath();
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(2000))
        return;
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(500)) {
        probe.abort();
        return; // another console answers there; this one runs without
    }
    // Nothing answers: a socket left behind by a console that crashed.
    QLocalServer::removeServer(path);
    m_server->listen(path);
}

ExternalClose::~ExternalClose()
{
    if (m_server->isListening())
        m_server->close();
}

bool ExternalClose::isListening() const
{
    return m_server->isListening();
}

void ExternalClose::onSignal()
{
    char buffer[16];
    [[maybe_unused]] const ssize_t n = ::read(signalPipe[0], buffer, sizeof buffer);
    closeConsole();
}

bool ExternalClose::closeRequested()
{
    return closeWasRequested;
}

void ExternalClose::closeConsole()
{
    closeWasRequested = true;
    if (m_mainWindow)
        m_mainWindow->close();
    // exit() rather than quit(): it also ends the loop of a modal box that
    // may be open, and it cannot be vetoed. At once for the loops running
    // now (a connection attempt's wait may swallow a queued call), and queued
    // for one that is yet to start.
    QCoreApplication::exit(0);
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}
