// The demo server's line protocol, spoken over the connection the console
// hands the plug-in: commands go out one line each, answers come back in the
// same order and are given to the handler of the command they answer.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <deque>
#include <functional>

class QTcpSocket;
class QTimer;

struct DemoReply
{
    bool ok = false;
    int code = 0;      // the server's three-digit error code
    QString verb;      // OK <VERB> ...
    QString text;      // what follows the verb, or the error text
    QStringList lines; // the records of a LIST answer, "<id> <text>" each
};

class DemoClient : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const DemoReply &reply)>;

    // What the server takes in a record or the message of the day.
    static constexpr int MaxTextBytes = 1000;
    // The server answers within this time or the connection counts as lost.
    static constexpr int AnswerTimeoutMs = 15000;

    explicit DemoClient(QObject *parent = nullptr);
    ~DemoClient() override;

    // Takes over a connected descriptor whose greeting has been read. On
    // failure the descriptor is closed all the same: it is ours either way.
    bool attach(qintptr descriptor);
    bool isConnected() const;

    // Each sends one command; the handler runs with its answer. They return
    // false, without sending and without calling the handler, when there is
    // no connection or an argument cannot travel on the line.
    bool login(const QString &user, const QString &password, Handler handler);
    bool status(Handler handler);
    bool motd(Handler handler);
    bool setMotd(const QString &text, Handler handler);
    bool list(Handler handler);
    bool add(const QString &text, Handler handler);
    bool edit(int id, const QString &text, Handler handler);
    bool remove(int id, Handler handler);

    // Says goodbye without waiting for the answer and closes the connection.
    void logout();

    // Why a text cannot go to the server, or an empty string when it can.
    // An empty text is allowed only where the caller allows it.
    static QString textProblem(const QString &text, bool emptyAllowed);
    // Whether a user name / password can be sent in a LOGIN line.
    static bool validUserName(const QString &user);
    static bool validPassword(const QString &password);

    // "key=value" pairs of a STATUS answer.
    static QString statusValue(const QString &details, const QString &key);

Q_SIGNALS:
    // The connection has ended; the reason is ready to show.
    void connectionLost(const QString &reason);

private:
    struct Pending
    {
        QString verb;
        Handler handler;
    };

    bool sendLine(const QString &verb, const QString &arguments, Handler handler);
    void readAnswers();
    bool takeLine(QByteArray *line);
    void answer(const DemoReply &reply);
    void fail(const QString &reason);
    void lose(const QString &reason);
    void answerTimedOut();

    QTcpSocket *m_socket = nullptr;
    QTimer *m_answerTimer = nullptr;
    QByteArray m_buffer;
    std::deque<Pending> m_pending;
    // An OK LIST answer collects its records until the "." line.
    bool m_inList = false;
    DemoReply m_listReply;
    // What the server said before it closed (idle time-out, too many clients).
    QString m_serverNotice;
    bool m_lost = false;
};
