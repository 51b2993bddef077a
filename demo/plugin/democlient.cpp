#include "democlient.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <unistd.h>

namespace {

// The server's lines are at most 1024 bytes, and so are ours. A longer run
// without a line end is no answer of this protocol.
constexpr int MaxLineBytes = 1024;
// A LIST answer is cut short when it claims more records than a server
// could hold; it is not waited for forever.
constexpr int MaxListLines = 100000;

bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

} // namespace

DemoClient::DemoClient(QObject *parent) : QObject(parent), m_answerTimer(new QTimer(this))
{
    m_answerTimer->setSingleShot(true);
    m_answerTimer->setInterval(AnswerTimeoutMs);
    connect(m_answerTimer, &QTimer::timeout, this, &DemoClient::answerTimedOut);
}

DemoClient::~DemoClient()
{
    // The socket is a child and goes after this destructor: nothing it
    // signals on the way may reach a half-destroyed client.
    if (m_socket)
        disconnect(m_socket, nullptr, this, nullptr);
}

bool DemoClient::attach(qintptr descriptor)
{
    if (descriptor <= 0 || m_socket)
        return false;
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        ::close(int(descriptor));
        return false;
    }
    m_socket = socket;
    connect(m_socket, &QTcpSocket::readyRead, this, &DemoClient::readAnswers);
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        // Answers that came with the end of the connection still count.
        readAnswers();
        lose(tr("The server closed the connection."));
    });
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            return; // disconnected() follows and says so
        fail(tr("The connection to the server broke off: %1").arg(m_socket->errorString()));
    });
    return true;
}

bool DemoClient::isConnected() const
{
    return m_socket && !m_lost && m_socket->state() == QAbstractSocket::ConnectedState;
}

bool DemoClient::validUserName(const QString &user)
{
    if (user.isEmpty() || user.size() > 32)
        return false;
    for (const QChar c : user) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
                          || u == u'.' || u == u'_' || u == u'-';
        if (!allowed)
            return false;
    }
    return true;
}

bool DemoClient::validPassword(const QString &password)
{
    const qsizetype bytes = password.toUtf8().size();
    return bytes >= 1 && bytes <= 256 && !hasControlCharacter(password);
}

QString DemoClient::textProblem(const QString &text, bool emptyAllowed)
{
    if (text.isEmpty())
        return emptyAllowed ? QString() : tr("The text is empty.");
    // A line break would end the command early and start another one.
    if (hasControlCharacter(text))
        return tr("The text contains a line break or another control character, which the server does not accept.");
    const qsizetype bytes = text.toUtf8().size();
    if (bytes > MaxTextBytes)
        return tr("The text is %1 bytes long; the server takes at most %2.").arg(bytes).arg(MaxTextBytes);
    return QString();
}

QString DemoClient::statusValue(const QString &details, const QString &key)
{
    const QString prefix = key + QLatin1Char('=');
    const QStringList pairs = details.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &pair : pairs)
        if (pair.startsWith(prefix))
            return pair.mid(prefix.size());
    return QString();
}

bool DemoClient::login(const QString &user, const QString &password, Handler handler)
{
    if (!validUserName(user) || !validPassword(password))
        return false;
    return sendLine(QStringLiteral("LOGIN"), user + QLatin1Char(' ') + password, std::move(handler));
}

bool DemoClient::status(Handler handler)
{
    return sendLine(QStringLiteral("STATUS"), QString(), std::move(handler));
}

bool DemoClient::motd(Handler handler)
{
    return sendLine(QStringLiteral("MOTD"), QString(), std::move(handler));
}

bool DemoClient::setMotd(const QString &text, Handler handler)
{
    if (!textProblem(text, true).isEmpty())
        return false;
    return sendLine(QStringLiteral("SETMOTD"), text, std::move(handler));
}

bool DemoClient::list(Handler handler)
{
    return sendLine(QStringLiteral("LIST"), QString(), std::move(handler));
}

bool DemoClient::add(const QString &text, Handler handler)
{
    if (!textProblem(text, false).isEmpty())
        return false;
    return sendLine(QStringLiteral("ADD"), text, std::move(handler));
}

bool DemoClient::edit(int id, const QString &text, Handler handler)
{
    if (id <= 0 || !textProblem(text, false).isEmpty())
        return false;
    return sendLine(QStringLiteral("EDIT"), QString::number(id) + QLatin1Char(' ') + text, std::move(handler));
}

bool DemoClient::remove(int id, Handler handler)
{
    if (id <= 0)
        return false;
    return sendLine(QStringLiteral("DEL"), QString::number(id), std::move(handler));
}

void DemoClient::logout()
{
    if (!isConnected())
        return;
    // Nobody waits for the answer: the connection is over for us.
    m_lost = true;
    m_pending.clear();
    m_answerTimer->stop();
    disconnect(m_socket, nullptr, this, nullptr);
    m_socket->write("LOGOUT\n");
    m_socket->flush();
    m_socket->disconnectFromHost();
}

bool DemoClient::sendLine(const QString &verb, const QString &arguments, Handler handler)
{
    if (!isConnected())
        return false;
    QByteArray line = verb.toLatin1();
    if (!arguments.isEmpty())
        line += ' ' + arguments.toUtf8();
    if (line.size() > MaxLineBytes)
        return false;
    line += '\n';
    m_socket->write(line);
    m_pending.push_back({verb, std::move(handler)});
    if (!m_answerTimer->isActive())
        m_answerTimer->start();
    return true;
}

bool DemoClient::takeLine(QByteArray *line)
{
    const qsizetype end = m_buffer.indexOf('\n');
    if (end < 0)
        return false;
    *line = m_buffer.left(end);
    m_buffer.remove(0, end + 1);
    if (line->endsWith('\r'))
        line->chop(1);
    return true;
}

void DemoClient::readAnswers()
{
    if (!m_socket || m_lost)
        return;
    m_buffer += m_socket->readAll();
    const QString garbled = tr("The server sent something that is not an answer of the demo protocol.");
    QPointer<DemoClient> alive(this);
    QByteArray raw;
    while (!m_lost && takeLine(&raw)) {
        const QString line = QString::fromUtf8(raw);
        if (m_inList) {
            if (line == QLatin1String(".")) {
                m_inList = false;
                const DemoReply reply = std::move(m_listReply);
                m_listReply = DemoReply();
                answer(reply);
                if (!alive)
                    return;
            } else if (m_listReply.lines.size() >= MaxListLines || line.isEmpty() || !line.at(0).isDigit()) {
                // A record line starts with its id: anything else is no
                // record, whatever it claims to be.
                fail(garbled);
                return;
            } else {
                m_listReply.lines.append(line);
            }
            continue;
        }

        DemoReply reply;
        if (line.startsWith(QLatin1String("OK ")) || line == QLatin1String("OK")) {
            reply.ok = true;
            const QString rest = line.mid(3);
            reply.verb = rest.section(QLatin1Char(' '), 0, 0);
            reply.text = rest.section(QLatin1Char(' '), 1);
        } else if (line.startsWith(QLatin1String("ERR "))) {
            bool numeric = false;
            reply.code = line.mid(4, 3).toInt(&numeric);
            reply.text = line.mid(8);
            if (!numeric) {
                fail(garbled);
                return;
            }
        } else {
            fail(garbled);
            return;
        }

        // The server's own notices come before it closes; they answer nothing.
        if (reply.code == 408) {
            m_serverNotice = tr("The server ended the session after a long time without commands.");
            continue;
        }
        if (reply.code == 503) {
            m_serverNotice = tr("The server is serving as many clients as it can; try again later.");
            continue;
        }
        if (m_pending.empty()) {
            if (!reply.ok) {
                m_serverNotice = tr("The server said: %1").arg(reply.text);
                continue;
            }
            fail(garbled);
            return;
        }
        // Success names the command it answers: an "OK" for another one is
        // no answer to this command, however it got onto the line.
        if (reply.ok && reply.verb != m_pending.front().verb) {
            fail(garbled);
            return;
        }
        if (reply.ok && m_pending.front().verb == QLatin1String("LIST")) {
            m_inList = true;
            m_listReply = reply;
            continue;
        }
        answer(reply);
        if (!alive)
            return;
    }
    if (!m_lost && m_buffer.size() > MaxLineBytes)
        fail(garbled);
}

// Hands the answer to the oldest command; the handler may end the client.
void DemoClient::answer(const DemoReply &reply)
{
    Pending done = std::move(m_pending.front());
    m_pending.pop_front();
    if (m_pending.empty())
        m_answerTimer->stop();
    else
        m_answerTimer->start();
    if (done.handler)
        done.handler(reply);
}

void DemoClient::answerTimedOut()
{
    if (m_lost || m_pending.empty())
        return;
    fail(tr("The server did not answer within %1 seconds.").arg(AnswerTimeoutMs / 1000));
}

// Ends the connection from our side. The socket must not report its own end
// on the way: the reason given here is the one the user sees.
void DemoClient::fail(const QString &reason)
{
    disconnect(m_socket, nullptr, this, nullptr);
    m_socket->abort();
    lose(reason);
}

void DemoClient::lose(const QString &reason)
{
    if (m_lost)
        return;
    m_lost = true;
    m_pending.clear();
    m_inList = false;
    m_answerTimer->stop();
    Q_EMIT connectionLost(m_serverNotice.isEmpty() ? reason : m_serverNotice);
}
