// The demo server program itself: started as a process on a free loopback
// port and talked to through real sockets.
#include "tovantest.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// Distinctive, so the logs can be searched for them.
const QByteArray AdminPassword = "Adm1n-one-time-7f3e";
const QByteArray AlicePassword = "correct horse  battery ";
const QByteArray WrongPassword = "Wr0ng-guess-91c2";
const QByteArray None = "<none>";

QString serverPath()
{
    return TovanTest::outputDir() + QStringLiteral("/tovan-demo-server");
}

QProcessEnvironment environment(const QByteArray &password)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("TOVAN_DEMO_PASSWORD"));
    if (!password.isNull())
        env.insert(QStringLiteral("TOVAN_DEMO_PASSWORD"), QString::fromUtf8(password));
    return env;
}

// The server on a free port of 127.0.0.1, its standard error in a file.
class Server
{
public:
    explicit Server(const QStringList &arguments = {}, const QByteArray &password = AdminPassword)
    {
        m_process.setProcessEnvironment(environment(password));
        m_process.setStandardErrorFile(m_dir.filePath(QStringLiteral("stderr")));
        m_process.start(serverPath(), QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0")} + arguments);
        QElapsedTimer clock;
        clock.start();
        while (!m_process.canReadLine() && clock.elapsed() < 10000 && m_process.waitForReadyRead(500)) {
        }
        const QString line = QString::fromUtf8(m_process.readLine());
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^listening 127\\.0\\.0\\.1:(\\d+)\n$")).match(line);
        if (match.hasMatch())
            m_port = match.captured(1).toUShort();
    }
    ~Server()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    quint16 port() const { return m_port; }
    qint64 pid() const { return m_process.processId(); }
    bool running() const { return m_process.state() == QProcess::Running; }

    // Stops the server as a service manager would; its exit code, or -1
    // when it crashed or did not stop.
    int stop()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            return -1;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }
    QByteArray log() const
    {
        QFile file(m_dir.filePath(QStringLiteral("stderr")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};

// A blocking client: reads the greeting on connecting.
class Client
{
public:
    explicit Client(quint16 port)
    {
        m_socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
        if (m_socket.waitForConnected(5000))
            m_greeting = bytes(7);
    }

    const QByteArray &greeting() const { return m_greeting; }

    void send(const QByteArray &data)
    {
        m_socket.write(data);
        m_socket.waitForBytesWritten(5000);
    }
    // The next line without its "\n", or None when none comes in time.
    QByteArray line(int timeoutMs = 5000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_socket.canReadLine()) {
            const qint64 left = timeoutMs - clock.elapsed();
            if (left <= 0 || m_socket.state() != QAbstractSocket::ConnectedState)
                return None;
            m_socket.waitForReadyRead(static_cast<int>(left));
        }
        QByteArray text = m_socket.readLine();
        text.chop(1);
        return text;
    }
    QByteArray ask(const QByteArray &command)
    {
        send(command + '\n');
        return line();
    }
    // The server closed the connection, or does so within the time.
    bool closed(int timeoutMs = 5000)
    {
        if (m_socket.state() == QAbstractSocket::UnconnectedState)
            return true;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            m_socket.waitForReadyRead(static_cast<int>(timeoutMs - clock.elapsed()));
            if (m_socket.state() == QAbstractSocket::UnconnectedState)
                return true;
        }
        return false;
    }
    QTcpSocket &socket() { return m_socket; }

private:
    QByteArray bytes(qint64 count)
    {
        QElapsedTimer clock;
        clock.start();
        while (m_socket.bytesAvailable() < count && clock.elapsed() < 5000 && m_socket.waitForReadyRead(1000)) {
        }
        return m_socket.read(count);
    }

    QTcpSocket m_socket;
    QByteArray m_greeting;
};

// Clients a server has not counted out yet are still in its STATUS.
QByteArray statusOnce(Client &client, const QByteArray &expected)
{
    QByteArray status;
    QElapsedTimer clock;
    clock.start();
    do {
        status = client.ask("STATUS");
        if (status.contains(expected))
            break;
        QTest::qWait(50);
    } while (clock.elapsed() < 5000);
    return status;
}

} // namespace

class TestDemoServer : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_usersFile;

    // Runs the program to its end; exit code (-1: crash or still running)
    // and everything it wrote.
    static int run(const QStringList &arguments, const QByteArray &password, QByteArray *output,
                   const QByteArray &input = QByteArray())
    {
        QProcess process;
        process.setProcessEnvironment(environment(password));
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(serverPath(), arguments);
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        *output = process.readAll();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // Every server ends cleanly and has written no password anywhere.
    static void stop(Server &server)
    {
        QCOMPARE(server.stop(), 0);
        const QByteArray log = server.log();
        for (const QByteArray &password : {AdminPassword, AlicePassword, WrongPassword})
            QVERIFY2(!log.contains(password.trimmed()), log.constData());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QFileInfo::exists(serverPath()));
        m_usersFile = m_dir.filePath(QStringLiteral("users"));
        QByteArray output;
        QCOMPARE(run({QStringLiteral("--users"), m_usersFile, QStringLiteral("--add-user"), QStringLiteral("alice")},
                     QByteArray(), &output, AlicePassword + '\n'),
                 0);
        QVERIFY2(output.contains("user alice added"), output.constData());
        QVERIFY(!output.contains(AlicePassword.trimmed()));
        QFile file(m_usersFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains(AlicePassword.trimmed()));
        QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    }

    void greeting()
    {
        Server server;
        QVERIFY(server.port() != 0);
        Client client(server.port());
        QCOMPARE(client.greeting(), QByteArray::fromHex("141b5900010000"));
        // Nothing more until the client speaks.
        QCOMPARE(client.line(300), None);
        QCOMPARE(client.ask("NOOP"), QByteArray("OK NOOP"));
        stop(server);
    }

    void login_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("answer");

        QTest::newRow("admin, one-time password") << QByteArray("admin") << AdminPassword
                                                  << QByteArray("OK LOGIN admin");
        QTest::newRow("alice, users file") << QByteArray("alice") << AlicePassword << QByteArray("OK LOGIN alice");
        QTest::newRow("admin, wrong password") << QByteArray("admin") << WrongPassword
                                               << QByteArray("ERR 401 login refused");
        QTest::newRow("alice, admin's password") << QByteArray("alice") << AdminPassword
                                                 << QByteArray("ERR 401 login refused");
        QTest::newRow("alice, password trimmed") << QByteArray("alice") << AlicePassword.trimmed()
                                                 << QByteArray("ERR 401 login refused");
        QTest::newRow("unknown user") << QByteArray("mallory") << WrongPassword << QByteArray("ERR 401 login refused");
    }

    void login()
    {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, answer);

        Server server({QStringLiteral("--users"), m_usersFile});
        Client client(server.port());
        // Refused before login, yet the session goes on.
        QCOMPARE(client.ask("LIST"), QByteArray("ERR 403 log in first"));
        QCOMPARE(client.ask("LOGIN " + user + ' ' + password), answer);
        if (answer.startsWith("OK")) {
            QVERIFY(!client.closed(200));
            QCOMPARE(client.ask("LIST"), QByteArray("OK LIST 0"));
        } else {
            QVERIFY(client.closed());
        }
        stop(server);
    }

    void twoClientsShareState()
    {
        Server server;
        Client first(server.port());
        Client second(server.port());
        QCOMPARE(first.ask("LOGIN admin " + AdminPassword), QByteArray("OK LOGIN admin"));
        QCOMPARE(second.ask("LOGIN admin " + AdminPassword), QByteArray("OK LOGIN admin"));

        QCOMPARE(first.ask("ADD from the first"), QByteArray("OK ADD 1"));
        QCOMPARE(second.ask("ADD from the second"), QByteArray("OK ADD 2"));
        QCOMPARE(second.ask("EDIT 1 edited by the second"), QByteArray("OK EDIT 1"));
        QCOMPARE(first.ask("LIST"), QByteArray("OK LIST 2"));
        QCOMPARE(first.line(), QByteArray("1 edited by the second"));
        QCOMPARE(first.line(), QByteArray("2 from the second"));
        QCOMPARE(first.line(), QByteArray("."));
        QCOMPARE(first.ask("SETMOTD Maintenance at 22:00"), QByteArray("OK SETMOTD"));
        QCOMPARE(second.ask("MOTD"), QByteArray("OK MOTD Maintenance at 22:00"));
        QCOMPARE(second.ask("DEL 2"), QByteArray("OK DEL 2"));

        const QByteArray status = first.ask("STATUS");
        QVERIFY2(QRegularExpression(QStringLiteral("^OK STATUS uptime=\\d+ clients=2 user=admin records=1$"))
                     .match(QString::fromUtf8(status))
                     .hasMatch(),
                 status.constData());
        QCOMPARE(second.ask("LOGOUT"), QByteArray("OK BYE"));
        QVERIFY(second.closed());
        QVERIFY(statusOnce(first, "clients=1").contains("clients=1"));
        stop(server);
    }

    void longLines_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("closes");

        QTest::newRow("1024 bytes") << "SETMOTD " + QByteArray(1016, 'x') + '\n'
                                    << QByteArray("ERR 400 text is too long") << false;
        QTest::newRow("1025 bytes") << "SETMOTD " + QByteArray(1017, 'x') + '\n'
                                    << QByteArray("ERR 413 line too long") << true;
        QTest::newRow("1025 bytes, no line end yet") << "SETMOTD " + QByteArray(1017, 'x')
                                                     << QByteArray("ERR 413 line too long") << true;
    }

    void longLines()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, answer);
        QFETCH(bool, closes);

        Server server;
        Client client(server.port());
        QCOMPARE(client.ask("LOGIN admin " + AdminPassword), QByteArray("OK LOGIN admin"));
        client.send(data);
        QCOMPARE(client.line(), answer);
        QCOMPARE(client.closed(closes ? 5000 : 200), closes);
        stop(server);
    }

    void idleClientsDropped()
    {
        Server server({QStringLiteral("--idle-timeout"), QStringLiteral("2")});
        Client quiet(server.port());
        Client busy(server.port());
        Client neverLoggedIn(server.port());
        QCOMPARE(quiet.ask("LOGIN admin " + AdminPassword), QByteArray("OK LOGIN admin"));
        QCOMPARE(busy.ask("LOGIN admin " + AdminPassword), QByteArray("OK LOGIN admin"));

        // Lines reset the limit after login only: sending NOOPs does not
        // keep a client that never logs in. Runs well past the limit, so the
        // busy client shows that its lines do reset it.
        QByteArray lastOfNeverLoggedIn;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 3500) {
            QTest::qWait(300);
            QCOMPARE(busy.ask("NOOP"), QByteArray("OK NOOP"));
            if (lastOfNeverLoggedIn != None && !lastOfNeverLoggedIn.startsWith("ERR"))
                lastOfNeverLoggedIn = neverLoggedIn.ask("NOOP");
        }
        QCOMPARE(lastOfNeverLoggedIn, QByteArray("ERR 408 idle timeout"));
        QVERIFY(neverLoggedIn.closed());
        QCOMPARE(quiet.line(), QByteArray("ERR 408 idle timeout"));
        QVERIFY(quiet.closed());
        QVERIFY(statusOnce(busy, "clients=1").contains("clients=1"));
        stop(server);
    }

    // The login limit is far shorter than the idle limit, so clients that
    // never log in cannot keep others out for long.
    void loginTimeLimit()
    {
        Server server({QStringLiteral("--login-timeout"), QStringLiteral("1")});
        Client loggedIn(server.port());
        Client neverLoggedIn(server.port());
        QCOMPARE(loggedIn.ask("LOGIN admin " + AdminPassword), QByteArray("OK LOGIN admin"));
        QCOMPARE(neverLoggedIn.line(4000), QByteArray("ERR 408 idle timeout"));
        QVERIFY(neverLoggedIn.closed());
        QCOMPARE(loggedIn.ask("NOOP"), QByteArray("OK NOOP"));
        QVERIFY(server.log().contains("no login in time"));
        stop(server);
    }

    // Guesses from one address through many connections at once are
    // answered one turn after another once a few have failed; the right
    // password still gets in afterwards.
    void guessingSlowedDown()
    {
        Server server;
        std::vector<std::unique_ptr<Client>> guessers;
        for (int i = 0; i < 6; ++i)
            guessers.push_back(std::make_unique<Client>(server.port()));
        QElapsedTimer clock;
        clock.start();
        for (auto &guesser : guessers)
            guesser->send("LOGIN admin " + WrongPassword + '\n');
        for (auto &guesser : guessers)
            QCOMPARE(guesser->line(15000), QByteArray("ERR 401 login refused"));
        // Three free, then turns 1 s, 2 s and 3 s after the third failure.
        QVERIFY2(clock.elapsed() >= 2500, qPrintable(QString::number(clock.elapsed())));
        Client user(server.port());
        user.send("LOGIN admin " + AdminPassword + '\n');
        QCOMPARE(user.line(40000), QByteArray("OK LOGIN admin"));
        QVERIFY(server.log().contains("held back"));
        stop(server);
    }

    // The one-time password leaves no trace in the process's environment
    // block, which other processes of the user can read.
    void passwordWipedFromEnvironment()
    {
        Server server;
        QVERIFY(server.port() != 0);
        QFile environ(QStringLiteral("/proc/%1/environ").arg(server.pid()));
        QVERIFY(environ.open(QIODevice::ReadOnly));
        const QByteArray block = environ.readAll();
        QVERIFY(block.contains("PATH="));
        QVERIFY(!block.contains(AdminPassword));
        QVERIFY(!block.contains(AdminPassword.left(6)));
        stop(server);
    }

    void garbageAndVanishedClients()
    {
        Server server;

        // Random bytes cut into lines: each line gets its answer.
        Client garbage(server.port());
        QRandomGenerator random(20240611);
        QByteArray junk;
        const int lines = 300;
        for (int i = 0; i < lines; ++i) {
            QByteArray line(random.bounded(200), Qt::Uninitialized);
            for (char &c : line)
                c = static_cast<char>(random.bounded(256));
            junk += line.replace('\n', '\r') + '\n';
        }
        garbage.send(junk);
        for (int i = 0; i < lines; ++i) {
            const QByteArray answer = garbage.line();
            QVERIFY2(answer.startsWith("ERR ") || answer.startsWith("OK "), answer.constData());
        }

        // Gone before the greeting, in mid-line, and with answers unread.
        {
            QTcpSocket early;
            early.connectToHost(QHostAddress(QHostAddress::LocalHost), server.port());
            QVERIFY(early.waitForConnected(5000));
            early.abort();
        }
        {
            Client midLine(server.port());
            QCOMPARE(midLine.ask("LOGIN admin " + AdminPassword), QByteArray("OK LOGIN admin"));
            midLine.send("ADD half a li");
            midLine.socket().abort();
        }
        {
            Client flooding(server.port());
            QCOMPARE(flooding.ask("LOGIN admin " + AdminPassword), QByteArray("OK LOGIN admin"));
            QByteArray adds;
            for (int i = 0; i < 50; ++i)
                adds += "ADD " + QByteArray(900, 'f') + '\n';
            QByteArray lists;
            for (int i = 0; i < 2000; ++i)
                lists += "LIST\n";
            flooding.send(adds + lists);
            flooding.socket().abort();
        }
        {
            // A megabyte with no line end at all.
            Client noLineEnd(server.port());
            noLineEnd.send(QByteArray(1024 * 1024, 'z'));
            QVERIFY(noLineEnd.closed());
        }

        QVERIFY(server.running());
        Client after(server.port());
        QCOMPARE(after.greeting(), QByteArray::fromHex("141b5900010000"));
        QCOMPARE(after.ask("LOGIN admin " + AdminPassword), QByteArray("OK LOGIN admin"));
        QVERIFY(statusOnce(after, "clients=2").contains("clients=2"));
        QCOMPARE(garbage.ask("NOOP"), QByteArray("OK NOOP"));
        stop(server);
    }

    void tooManyClients()
    {
        Server server({QStringLiteral("--max-clients"), QStringLiteral("2")});
        auto first = std::make_unique<Client>(server.port());
        Client second(server.port());
        QCOMPARE(second.ask("NOOP"), QByteArray("OK NOOP"));
        {
            Client third(server.port());
            QCOMPARE(third.greeting(), QByteArray::fromHex("141b5900010000"));
            QCOMPARE(third.line(), QByteArray("ERR 503 too many clients"));
            QVERIFY(third.closed());
        }
        // Once a client has gone, its place is free again.
        first->socket().abort();
        first.reset();
        QByteArray answer;
        QElapsedTimer clock;
        clock.start();
        while (answer != "OK NOOP" && clock.elapsed() < 5000) {
            Client next(server.port());
            answer = next.ask("NOOP");
        }
        QCOMPARE(answer, QByteArray("OK NOOP"));
        stop(server);
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("message");

        const QByteArray password = AdminPassword;
        const QString listen = QStringLiteral("--listen");
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << QByteArray() << 0
                              << QByteArray("--listen <ADDR:PORT>");
        QTest::newRow("no user could log in") << QStringList() << QByteArray() << 2
                                              << QByteArray("no user could log in");
        QTest::newRow("empty one-time password") << QStringList() << QByteArray("") << 1
                                                 << QByteArray("TOVAN_DEMO_PASSWORD is no usable password");
        QTest::newRow("users file missing") << QStringList{QStringLiteral("--users"), QStringLiteral("/nonexistent/u")}
                                            << password << 1 << QByteArray("cannot read the users file");
        QTest::newRow("listen on a name") << QStringList{listen, QStringLiteral("example.org:7001")} << password << 2
                                          << QByteArray("--listen takes ADDR:PORT");
        QTest::newRow("port too big") << QStringList{listen, QStringLiteral("127.0.0.1:65536")} << password << 2
                                      << QByteArray("--listen takes ADDR:PORT");
        QTest::newRow("port missing") << QStringList{listen, QStringLiteral("127.0.0.1")} << password << 2
                                      << QByteArray("--listen takes ADDR:PORT");
        QTest::newRow("idle timeout 0") << QStringList{QStringLiteral("--idle-timeout"), QStringLiteral("0")}
                                        << password << 2 << QByteArray("--idle-timeout takes");
        QTest::newRow("max clients not a number") << QStringList{QStringLiteral("--max-clients"), QStringLiteral("x")}
                                                  << password << 2 << QByteArray("--max-clients takes");
        QTest::newRow("stray argument") << QStringList{QStringLiteral("extra")} << password << 2
                                        << QByteArray("unexpected argument");
        QTest::newRow("add-user without users file") << QStringList{QStringLiteral("--add-user"), QStringLiteral("bob")}
                                                     << QByteArray() << 2 << QByteArray("--add-user needs --users");
        QTest::newRow("add-user, bad name")
            << QStringList{QStringLiteral("--users"), QStringLiteral("/nonexistent/u"), QStringLiteral("--add-user"),
                           QStringLiteral("b:b")}
            << QByteArray() << 2 << QByteArray("a user name has");
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, password);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, message);

        QByteArray output;
        QCOMPARE(run(arguments, password, &output), exitCode);
        QVERIFY2(output.contains(message), output.constData());
    }

    void portInUse()
    {
        QTcpServer taken;
        QVERIFY(taken.listen(QHostAddress(QHostAddress::LocalHost)));
        QByteArray output;
        QCOMPARE(run({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:%1").arg(taken.serverPort())},
                     AdminPassword, &output),
                 1);
        QVERIFY2(output.contains("cannot listen on 127.0.0.1:"), output.constData());
    }

    void addUserRefuses_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("empty") << QByteArray("\n") << QByteArray("the password is empty");
        QTest::newRow("no input") << QByteArray() << QByteArray("the password is empty");
        QTest::newRow("control character") << QByteArray("tab\there\n") << QByteArray("the password contains a control character");
        QTest::newRow("not UTF-8") << QByteArray("\xff\xfe\n") << QByteArray("the password is not valid UTF-8");
        QTest::newRow("too long") << QByteArray(257, 'p') + '\n' << QByteArray("the password is longer than 256 bytes");
        QTest::newRow("very long, no line end") << QByteArray(100000, 'p') << QByteArray("the password is longer than 256 bytes");
    }

    void addUserRefuses()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, message);

        QFile file(m_usersFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QByteArray output;
        QCOMPARE(run({QStringLiteral("--users"), m_usersFile, QStringLiteral("--add-user"), QStringLiteral("alice")},
                     QByteArray(), &output, input),
                 1);
        QVERIFY2(output.contains("user alice not saved: " + message), output.constData());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
};

TOVAN_TEST_MAIN(TestDemoServer)
#include "tst_demoserver.moc"
