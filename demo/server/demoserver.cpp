#include "demoserver.h"

#include "democonnection.h"

#include <QDateTime>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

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
                               int idleTimeoutMs, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_name(QStringLiteral("client %1 (%2)").arg(number).arg(peerName(socket)))
    , m_state(state)
    , m_session(state, users, [this](const QString &event) { log(event); })
    , m_idle(new QTimer(this))
{
    ++m_state.clients;
    socket->setParent(this);
    socket->setReadBufferSize(ReadBufferSize);
    connect(socket, &QTcpSocket::readyRead, this, &DemoConnection::process);
    connect(socket, &QTcpSocket::bytesWritten, this, &DemoConnection::process);
    connect(socket, &QTcpSocket::disconnected, this, &DemoConnection::gone);
    // Before the login the limit counts from the connection, so a client
    // that never logs in cannot hold its place by sending lines.
    m_idle->setSingleShot(true);
    m_idle->setInterval(idleTimeoutMs);
    connect(m_idle, &QTimer::timeout, this, [this] {
        log(QStringLiteral("idle, dropped"));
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
    while (!m_closing) {
        if (m_socket->bytesToWrite() > MaxPendingOutput)
            return; // bytesWritten brings us back
        QByteArray line;
        switch (m_reader.next(&line)) {
        case DemoProtocol::LineReader::Line: {
            const QByteArray reply = m_session.handle(line);
            if (m_session.finished()) {
                finish(reply);
                return;
            }
            m_socket->write(reply);
            if (m_session.loggedIn())
                m_idle->start();
            break;
        }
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
        new DemoConnection(socket, number, m_state, m_users, m_options.idleTimeoutMs, this);
    }
}
