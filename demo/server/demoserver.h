// The demo server on the network: greets every client and gives each its
// own session; one event loop serves them all.
#pragma once

#include "demoprotocol.h"
#include "demosession.h"

#include <QHostAddress>
#include <QObject>

#include <memory>

class Credentials;
class LoginThrottle;
class QTcpServer;

class DemoServer : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        QHostAddress address = QHostAddress(QHostAddress::LocalHost);
        quint16 port = DemoProtocol::DefaultPort;
        int idleTimeoutMs = DemoProtocol::DefaultIdleTimeoutSeconds * 1000;
        int loginTimeoutMs = DemoProtocol::DefaultLoginTimeoutSeconds * 1000;
        int maxClients = DemoProtocol::DefaultMaxClients;
    };

    DemoServer(const Credentials &users, const Options &options, QObject *parent = nullptr);
    ~DemoServer() override;

    bool listen(QString *error);
    QHostAddress address() const;
    quint16 port() const;

    // One line on standard error, with the time.
    static void log(const QString &text);

private:
    void accept();

    const Credentials &m_users;
    Options m_options;
    DemoState m_state;
    std::unique_ptr<LoginThrottle> m_throttle;
    QTcpServer *m_server;
    quint64 m_accepted = 0;
};
