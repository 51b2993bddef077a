// One client's conversation with the demo server, apart from the network:
// it takes complete lines and gives back the answers, so the server, the
// tests and the fuzz target all drive the same code.
#pragma once

#include "demoprotocol.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QMap>
#include <QString>

#include <functional>

class Credentials;

// What all clients of one server share.
struct DemoState
{
    DemoState() { started.start(); }

    QElapsedTimer started;
    int clients = 0;
    QString motd = QStringLiteral("Welcome to the Tovan demo server.");
    QMap<int, QString> records;
    int nextId = 1;
};

class DemoSession
{
public:
    using Log = std::function<void(const QString &event)>;

    DemoSession(DemoState &state, const Credentials &users, Log log = Log());

    // The answer to one line, "\n"-terminated; several lines for LIST.
    QByteArray handle(QByteArrayView line);
    // The answer just given is the last: the connection is to be closed.
    bool finished() const { return m_finished; }
    bool loggedIn() const { return !m_user.isEmpty(); }
    const QByteArray &user() const { return m_user; }

private:
    QByteArray answer(const DemoProtocol::Command &command);
    void log(const QString &event) const;

    DemoState &m_state;
    const Credentials &m_users;
    Log m_log;
    QByteArray m_user;
    bool m_finished = false;
};
