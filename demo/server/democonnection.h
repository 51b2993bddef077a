// One client of the demo server: its socket, its session and its time limit.
// Deletes itself once the client is gone.
#pragma once

#include "demoprotocol.h"
#include "demosession.h"

#include <QObject>

class Credentials;
class LoginThrottle;
class QTcpSocket;
class QTimer;

class DemoConnection : public QObject
{
    Q_OBJECT

public:
    struct Limits
    {
        int idleTimeoutMs;
        int loginTimeoutMs;
    };

    // Takes over socket and sends the greeting at once.
    DemoConnection(QTcpSocket *socket, quint64 number, DemoState &state, const Credentials &users,
                   LoginThrottle &throttle, const Limits &limits, QObject *parent);
    ~DemoConnection() override;

    // Sends a last answer and closes; a client that does not read it is cut
    // off after a grace time.
    static void closeWith(QTcpSocket *socket, QByteArrayView answer);

private:
    void process();
    // False when the line is held back (a login waiting its turn) or the
    // connection closes.
    bool answer(const QByteArray &line);
    void finish(QByteArrayView answer);
    void gone();
    void log(const QString &event) const;

    QTcpSocket *m_socket;
    QString m_name;
    DemoState &m_state;
    DemoSession m_session;
    DemoProtocol::LineReader m_reader;
    LoginThrottle &m_throttle;
    QString m_address;
    int m_idleTimeoutMs;
    QTimer *m_idle;
    bool m_closing = false;
    // A login line waiting for its turn; nothing else is read meanwhile.
    bool m_holding = false;
};
