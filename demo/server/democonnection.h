// One client of the demo server: its socket, its session and its time limit.
// Deletes itself once the client is gone.
#pragma once

#include "demoprotocol.h"
#include "demosession.h"

#include <QObject>

class Credentials;
class QTcpSocket;
class QTimer;

class DemoConnection : public QObject
{
    Q_OBJECT

public:
    // Takes over socket and sends the greeting at once.
    DemoConnection(QTcpSocket *socket, quint64 number, DemoState &state, const Credentials &users,
                   int idleTimeoutMs, QObject *parent);
    ~DemoConnection() override;

    // Sends a last answer and closes; a client that does not read it is cut
    // off after a grace time.
    static void closeWith(QTcpSocket *socket, QByteArrayView answer);

private:
    void process();
    void finish(QByteArrayView answer);
    void gone();
    void log(const QString &event) const;

    QTcpSocket *m_socket;
    QString m_name;
    DemoState &m_state;
    DemoSession m_session;
    DemoProtocol::LineReader m_reader;
    QTimer *m_idle;
    bool m_closing = false;
};
