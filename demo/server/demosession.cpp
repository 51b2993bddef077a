#include "demosession.h"

#include "credentials.h"

#include <climits>

using DemoProtocol::Command;

DemoSession::DemoSession(DemoState &state, const Credentials &users, Log log)
    : m_state(state)
    , m_users(users)
    , m_log(std::move(log))
{
}

void DemoSession::log(const QString &event) const
{
    if (m_log)
        m_log(event);
}

QByteArray DemoSession::handle(QByteArrayView line)
{
    if (m_finished)
        return QByteArray();
    return answer(DemoProtocol::parseCommand(line));
}

QByteArray DemoSession::answer(const Command &command)
{
    if (command.kind == Command::Malformed)
        return "ERR 400 " + command.error + '\n';
    if (command.kind == Command::Unknown)
        return "ERR 501 unknown command\n";

    if (command.kind == Command::Login) {
        if (loggedIn())
            return "ERR 409 already logged in\n";
        // Every login that fails ends the connection: one guess per connection.
        m_finished = true;
        if (!command.error.isEmpty()) {
            log(QStringLiteral("malformed login refused"));
            return "ERR 400 " + command.error + '\n';
        }
        // The name as the account spells it: "Admin" logs in as "admin". A
        // name that is no account's may be a password typed into the wrong
        // field, so it stays out of the log.
        const QByteArray account = m_users.accountName(command.user);
        if (!m_users.verify(command.user, command.password)) {
            log(account.isEmpty() ? QStringLiteral("login refused for an unknown user name")
                                  : QStringLiteral("login refused for user %1").arg(QString::fromLatin1(account)));
            return "ERR 401 login refused\n";
        }
        m_finished = false;
        m_user = account;
        log(QStringLiteral("user %1 logged in").arg(QString::fromLatin1(m_user)));
        return "OK LOGIN " + m_user + '\n';
    }
    if (command.kind == Command::Logout) {
        if (!command.error.isEmpty())
            return "ERR 400 " + command.error + '\n';
        m_finished = true;
        if (loggedIn())
            log(QStringLiteral("user %1 logged out").arg(QString::fromLatin1(m_user)));
        return "OK BYE\n";
    }
    if (command.kind == Command::Noop) {
        if (!command.error.isEmpty())
            return "ERR 400 " + command.error + '\n';
        return "OK NOOP\n";
    }
    if (!loggedIn())
        return "ERR 403 log in first\n";
    if (!command.error.isEmpty())
        return "ERR 400 " + command.error + '\n';

    switch (command.kind) {
    case Command::Status: {
        const qint64 uptime = m_state.started.elapsed() / 1000;
        return "OK STATUS uptime=" + QByteArray::number(uptime) + " clients=" + QByteArray::number(m_state.clients)
            + " user=" + m_user + " records=" + QByteArray::number(m_state.records.size()) + '\n';
    }
    case Command::Motd:
        return m_state.motd.isEmpty() ? QByteArray("OK MOTD\n") : "OK MOTD " + m_state.motd.toUtf8() + '\n';
    case Command::SetMotd:
        m_state.motd = command.text;
        return "OK SETMOTD\n";
    case Command::List: {
        QByteArray text = "OK LIST " + QByteArray::number(m_state.records.size()) + '\n';
        for (auto it = m_state.records.cbegin(); it != m_state.records.cend(); ++it)
            text += QByteArray::number(it.key()) + ' ' + it.value().toUtf8() + '\n';
        return text + ".\n";
    }
    case Command::Add: {
        // Ids are never handed out twice in a run; past INT_MAX none are left.
        if (m_state.records.size() >= DemoProtocol::MaxRecords || m_state.nextId <= 0)
            return "ERR 507 too many records\n";
        const int id = m_state.nextId;
        m_state.nextId = id == INT_MAX ? 0 : id + 1;
        m_state.records.insert(id, command.text);
        return "OK ADD " + QByteArray::number(id) + '\n';
    }
    case Command::Edit:
        if (!m_state.records.contains(command.id))
            return "ERR 404 no such record\n";
        m_state.records.insert(command.id, command.text);
        return "OK EDIT " + QByteArray::number(command.id) + '\n';
    case Command::Delete:
        if (m_state.records.remove(command.id) == 0)
            return "ERR 404 no such record\n";
        return "OK DEL " + QByteArray::number(command.id) + '\n';
    case Command::Malformed:
    case Command::Unknown:
    case Command::Login:
    case Command::Logout:
    case Command::Noop:
        break;
    }
    return "ERR 501 unknown command\n";
}
