#include "demoserver.h"

#include "democonnection.h"
#include "loginthrottle.h"

#include <QDateTime>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr int CloseGraceMs = 5000;
// Qt stops reading from a client whose unread input reaches this, so a
// flooding client is held back by TCP instead of by our memory.
constexpr qint64 ReadBufferSize = 64 * 1024;
constexpr qint64 ReadChunk = 4096;
// Answers not yet taken by the client; beyond it, its lines wait.
constexpr qint64 MaxPendingOutput = 256 * 1024;

QString peerName(const QTcpSocket *socket)
{
    const QHostAddress address = socket->peerAddress();
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
        ? QLatin1Char('[') + address.toString() + QLatin1Char(']')
        : address.toString();
    return host + QLatin1Char(':') + QString::number(socket->peerPort());
}

} // namespace

DemoConnection::DemoConnection(QTcpSocket *socket, quint64 number, DemoState &state, const Credentials &users,
                               LoginThrottle &throttle, const Limits &limits, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_name(QStringLiteral("client %1 (%2)").arg(number).arg(peerName(socket)))
    , m_state(state)
    , m_session(state, users, [this](const QString &event) { log(event); })
    , m_throttle(throttle)
    , m_address(socket->peerAddress().toString())
    , m_idleTimeoutMs(limits.idleTimeoutMs)
    , m_idle(new QTimer(this))
{
    ++m_state.clients;
    socket->setParent(this);
    socket->setReadBufferSize(ReadBufferSize);
    connect(socket, &QTcpSocket::readyRead, this, &DemoConnection::process);
    connect(socket, &QTcpSocket::bytesWritten, this, &DemoConnection::process);
    connect(socket, &QTcpSocket::disconnected, this, &DemoConnection::gone);
    // Before the login a much shorter limit counts from the connection, so
    // clients that never log in cannot hold the server's places by sending
    // lines, nor for long by sending nothing.
    m_idle->setSingleShot(true);
    m_idle->setInterval(std::min(limits.loginTimeoutMs, limits.idleTimeoutMs));
    connect(m_idle, &QTimer::timeout, this, [this] {
        log(m_session.loggedIn() ? QStringLiteral("idle, dropped") : QStringLiteral("no login in time, dropped"));
        finish(DemoProtocol::IdleTimeout);
    });
    m_idle->start();
    log(QStringLiteral("connected"));
    socket->write(DemoProtocol::greeting());
    if (socket->state() != QAbstractSocket::ConnectedState)
        gone();
    else
        process();
}

DemoConnection::~DemoConnection()
{
    disconnect(m_socket, nullptr, this, nullptr);
    --m_state.clients;
}

void DemoConnection::log(const QString &event) const
{
    DemoServer::log(m_name + QStringLiteral(": ") + event);
}

void DemoConnection::closeWith(QTcpSocket *socket, QByteArrayView answer)
{
    socket->write(answer.data(), answer.size());
    socket->disconnectFromHost();
    if (socket->state() != QAbstractSocket::UnconnectedState)
        QTimer::singleShot(CloseGraceMs, socket, &QTcpSocket::abort);
}

void DemoConnection::process()
{
    while (!m_closing && !m_holding) {
        if (m_socket->bytesToWrite() > MaxPendingOutput)
            return; // bytesWritten brings us back
        QByteArray line;
        switch (m_reader.next(&line)) {
        case DemoProtocol::LineReader::Line:
            if (!answer(line))
                return;
            break;
        case DemoProtocol::LineReader::TooLong:
            log(QStringLiteral("line too long, dropped"));
            finish(DemoProtocol::LineTooLong);
            return;
        case DemoProtocol::LineReader::NeedMore:
            if (m_socket->bytesAvailable() <= 0)
                return;
            m_reader.append(m_socket->read(ReadChunk));
            break;
        }
    }
}

bool DemoConnection::answer(const QByteArray &line)
{
    const bool login = !m_session.loggedIn() && DemoProtocol::parseCommand(line).kind == DemoProtocol::Command::Login;
    if (login && !m_holding) {
        if (const qint64 wait = m_throttle.reserve(m_address, m_state.started.elapsed()); wait > 0) {
            // The time spent waiting for the turn is the server's, not the
            // client's: the login limit starts again after it.
            log(QStringLiteral("login attempt held back %1 ms after failed logins from this address").arg(wait));
            m_holding = true;
            m_idle->stop();
            QTimer::singleShot(std::chrono::milliseconds(wait), this, [this, line] {
                if (m_closing)
                    return;
                m_idle->start();
                if (answer(line)) {
                    m_holding = false;
                    process();
                }
            });
            return false;
        }
    }
    m_holding = false;
    const QByteArray reply = m_session.handle(line);
    if (login) {
        if (m_session.loggedIn()) {
            m_throttle.succeeded(m_address);
            m_idle->setInterval(m_idleTimeoutMs);
        } else if (reply.startsWith("ERR 401")) {
            m_throttle.failed(m_address, m_state.started.elapsed());
        }
    }
    if (m_session.finished()) {
        finish(reply);
        return false;
    }
    m_socket->write(reply);
    if (m_session.loggedIn())
        m_idle->start();
    return true;
}

void DemoConnection::finish(QByteArrayView answer)
{
    if (m_closing)
        return;
    m_closing = true;
    m_idle->stop();
    closeWith(m_socket, answer);
}

void DemoConnection::gone()
{
    if (!m_closing)
        log(QStringLiteral("disconnected"));
    m_closing = true;
    m_idle->stop();
    deleteLater();
}

DemoServer::DemoServer(const Credentials &users, const Options &options, QObject *parent)
    : QObject(parent)
    , m_users(users)
    , m_options(options)
    , m_throttle(std::make_unique<LoginThrottle>())
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &DemoServer::accept);
}

DemoServer::~DemoServer()
{
    // Connections count themselves out of m_state, which goes before the
    // children do.
    qDeleteAll(findChildren<DemoConnection *>(Qt::FindDirectChildrenOnly));
}

bool DemoServer::listen(QString *error)
{
    if (m_server->listen(m_options.address, m_options.port))
        return true;
    *error = m_server->errorString();
    return false;
}

QHostAddress DemoServer::address() const
{
    return m_server->serverAddress();
}

quint16 DemoServer::port() const
{
    return m_server->serverPort();
}

void DemoServer::log(const QString &text)
{
    const QString stamp = QDateTime::currentDateTime().toString(Qt::ISODate);
    std::fprintf(stderr, "%s %s\n", qPrintable(stamp), qPrintable(text));
    std::fflush(stderr);
}

void DemoServer::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        const quint64 number = ++m_accepted;
        if (m_state.clients >= m_options.maxClients) {
            log(QStringLiteral("client %1 (%2): too many clients, refused").arg(number).arg(peerName(socket)));
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            socket->write(DemoProtocol::greeting());
            DemoConnection::closeWith(socket, DemoProtocol::TooManyClients);
            if (socket->state() == QAbstractSocket::UnconnectedState)
                socket->deleteLater();
            continue;
        }
        new DemoConnection(socket, number, m_state, m_users, *m_throttle,
                           {m_options.idleTimeoutMs, m_options.loginTimeoutMs}, this);
    }
}
