// The demo server's protocol code without a network: line cutting, command
// parsing, the session's answers and the user accounts.
#include "credentials.h"
#include "demoprotocol.h"
#include "demosession.h"
#include "loginthrottle.h"
#include "tovantest.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using DemoProtocol::LineReader;

namespace {

const QByteArray AdminPassword = "pw one";

// One cheap round keeps the tests quick; the file test covers real counts.
Credentials testUsers()
{
    Credentials users(1);
    users.setPassword("admin", AdminPassword);
    return users;
}

} // namespace

class TestDemoProtocol : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void greetingBytes()
    {
        QCOMPARE(DemoProtocol::greeting(), QByteArray::fromHex("141b5900010000"));
    }

    void lineReader_data()
    {
        QTest::addColumn<QByteArrayList>("chunks");
        QTest::addColumn<QStringList>("results"); // "line:<text>", "more", "toolong"

        const QByteArray longest(DemoProtocol::MaxLineLength, 'x');
        QTest::newRow("two lines, then part of one")
            << QByteArrayList{"a\nb\r\nc"} << QStringList{QStringLiteral("line:a"), QStringLiteral("line:b"),
                                                          QStringLiteral("more")};
        QTest::newRow("line split over chunks") << QByteArrayList{"LI", "ST", "\n"}
                                                << QStringList{QStringLiteral("more"), QStringLiteral("more"),
                                                               QStringLiteral("line:LIST"), QStringLiteral("more")};
        QTest::newRow("empty lines") << QByteArrayList{"\n\r\n"}
                                     << QStringList{QStringLiteral("line:"), QStringLiteral("line:"),
                                                    QStringLiteral("more")};
        QTest::newRow("inner CR stays") << QByteArrayList{"a\rb\n"}
                                        << QStringList{QStringLiteral("line:a\rb"), QStringLiteral("more")};
        QTest::newRow("longest line") << QByteArrayList{longest + '\n'}
                                      << QStringList{QStringLiteral("line:") + QString::fromLatin1(longest),
                                                     QStringLiteral("more")};
        // The CR counts: the limit is on everything before the LF.
        QTest::newRow("longest line plus CR") << QByteArrayList{longest + "\r\n"}
                                              << QStringList{QStringLiteral("toolong")};
        QTest::newRow("one byte too long") << QByteArrayList{longest + "x\n"} << QStringList{QStringLiteral("toolong")};
        QTest::newRow("too long before its LF arrives")
            << QByteArrayList{longest, "x"} << QStringList{QStringLiteral("more"), QStringLiteral("toolong")};
        QTest::newRow("short line, then a long one")
            << QByteArrayList{"NOOP\n" + longest + 'x'} << QStringList{QStringLiteral("line:NOOP"),
                                                                       QStringLiteral("toolong")};
    }

    void lineReader()
    {
        QFETCH(QByteArrayList, chunks);
        QFETCH(QStringList, results);

        LineReader reader;
        QStringList seen;
        for (const QByteArray &chunk : chunks) {
            reader.append(chunk);
            for (;;) {
                QByteArray line;
                const LineReader::Result result = reader.next(&line);
                if (result == LineReader::Line) {
                    seen << QStringLiteral("line:") + QString::fromLatin1(line);
                    continue;
                }
                seen << (result == LineReader::TooLong ? QStringLiteral("toolong") : QStringLiteral("more"));
                break;
            }
            if (seen.constLast() == QLatin1String("toolong"))
                break;
        }
        QCOMPARE(seen, results);
    }

    void session_data()
    {
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<QByteArrayList>("answers");
        QTest::addColumn<bool>("finished");

        const QByteArray login = "LOGIN admin " + AdminPassword;
        const QByteArray loggedIn = "OK LOGIN admin\n";

        QTest::newRow("commands before login refused")
            << QByteArrayList{"STATUS", "LIST", "MOTD", "SETMOTD x", "ADD x", "EDIT 1 x", "DEL 1", "NOOP", "HELLO"}
            << QByteArrayList{"ERR 403 log in first\n", "ERR 403 log in first\n", "ERR 403 log in first\n",
                              "ERR 403 log in first\n", "ERR 403 log in first\n", "ERR 403 log in first\n",
                              "ERR 403 log in first\n", "OK NOOP\n", "ERR 501 unknown command\n"}
            << false;
        QTest::newRow("malformed lines answered, session goes on")
            << QByteArrayList{"", "\tNOOP", "NOOP\x7f", "\xc3\x28", "\xc0\xaf", "\xed\xa0\x80", "\xef\xbb\xbfNOOP",
                              " NOOP", "NOOP"}
            << QByteArrayList{"ERR 400 empty line\n",
                              "ERR 400 control character in line\n",
                              "ERR 400 control character in line\n",
                              "ERR 400 line is not valid UTF-8\n",
                              "ERR 400 line is not valid UTF-8\n",
                              "ERR 400 line is not valid UTF-8\n",
                              "ERR 501 unknown command\n",
                              "ERR 501 unknown command\n",
                              "OK NOOP\n"}
            << false;
        QTest::newRow("login, verbs in any case") << QByteArrayList{"login admin " + AdminPassword, "Noop"}
                                                  << QByteArrayList{loggedIn, "OK NOOP\n"} << false;
        QTest::newRow("second login refused, still logged in")
            << QByteArrayList{login, "LOGIN admin wrong", "LIST"}
            << QByteArrayList{loggedIn, "ERR 409 already logged in\n", "OK LIST 0\n.\n"} << false;
        QTest::newRow("wrong password closes") << QByteArrayList{"LOGIN admin pw two", "NOOP"}
                                               << QByteArrayList{"ERR 401 login refused\n", ""} << true;
        QTest::newRow("password is exact") << QByteArrayList{login + ' '} << QByteArrayList{"ERR 401 login refused\n"}
                                           << true;
        QTest::newRow("user name in any case, answered as the account spells it")
            << QByteArrayList{"LOGIN ADMIN " + AdminPassword, "LIST"} << QByteArrayList{loggedIn, "OK LIST 0\n.\n"}
            << false;
        QTest::newRow("unknown user closes") << QByteArrayList{"LOGIN nobody " + AdminPassword}
                                             << QByteArrayList{"ERR 401 login refused\n"} << true;
        QTest::newRow("login without password closes")
            << QByteArrayList{"LOGIN admin"} << QByteArrayList{"ERR 400 usage: LOGIN <user> <password>\n"} << true;
        QTest::newRow("login with empty password closes")
            << QByteArrayList{"LOGIN admin "} << QByteArrayList{"ERR 400 usage: LOGIN <user> <password>\n"} << true;
        QTest::newRow("login with bad user name closes")
            << QByteArrayList{"LOGIN ad:min x"} << QByteArrayList{"ERR 400 usage: LOGIN <user> <password>\n"} << true;
        QTest::newRow("logout before login") << QByteArrayList{"LOGOUT", "NOOP"} << QByteArrayList{"OK BYE\n", ""}
                                             << true;
        QTest::newRow("records round trip")
            << QByteArrayList{login, "ADD first", "ADD second one", "LIST", "EDIT 1 changed text", "DEL 2", "DEL 2",
                              "EDIT 2 x", "ADD third", "list", "LOGOUT"}
            << QByteArrayList{loggedIn,
                              "OK ADD 1\n",
                              "OK ADD 2\n",
                              "OK LIST 2\n1 first\n2 second one\n.\n",
                              "OK EDIT 1\n",
                              "OK DEL 2\n",
                              "ERR 404 no such record\n",
                              "ERR 404 no such record\n",
                              "OK ADD 3\n",
                              "OK LIST 2\n1 changed text\n3 third\n.\n",
                              "OK BYE\n"}
            << true;
        QTest::newRow("message of the day")
            << QByteArrayList{login, "MOTD", "SETMOTD Down at 22:00  ", "MOTD", "SETMOTD", "MOTD", "SETMOTD ", "MOTD"}
            << QByteArrayList{loggedIn,
                              "OK MOTD Welcome to the Tovan demo server.\n",
                              "OK SETMOTD\n",
                              "OK MOTD Down at 22:00  \n",
                              "OK SETMOTD\n",
                              "OK MOTD\n",
                              "OK SETMOTD\n",
                              "OK MOTD\n"}
            << false;
        QTest::newRow("bad arguments")
            << QByteArrayList{login, "DEL 01", "DEL -1", "DEL +1", "DEL 2147483648", "DEL 2147483647", "DEL",
                              "EDIT 1", "EDIT 1 ", "EDIT x y", "ADD", "ADD ", "STATUS x", "LIST ", "LOGOUT now"}
            << QByteArrayList{loggedIn,
                              "ERR 400 usage: DEL <id>\n",
                              "ERR 400 usage: DEL <id>\n",
                              "ERR 400 usage: DEL <id>\n",
                              "ERR 400 usage: DEL <id>\n",
                              "ERR 404 no such record\n",
                              "ERR 400 usage: DEL <id>\n",
                              "ERR 400 usage: EDIT <id> <text>\n",
                              "ERR 400 text is empty\n",
                              "ERR 400 usage: EDIT <id> <text>\n",
                              "ERR 400 text is empty\n",
                              "ERR 400 text is empty\n",
                              "ERR 400 command takes no arguments\n",
                              "ERR 400 command takes no arguments\n",
                              "ERR 400 command takes no arguments\n"}
            << false;
        const QByteArray longest(DemoProtocol::MaxTextLength, 'y');
        QTest::newRow("text limits, UTF-8 kept")
            << QByteArrayList{login, "ADD " + longest, "ADD " + longest + 'y', "ADD Grüße, 東京", "LIST"}
            << QByteArrayList{loggedIn, "OK ADD 1\n", "ERR 400 text is too long\n", "OK ADD 2\n",
                              "OK LIST 2\n1 " + longest + "\n2 Grüße, 東京\n.\n"}
            << false;
    }

    void session()
    {
        QFETCH(QByteArrayList, lines);
        QFETCH(QByteArrayList, answers);
        QFETCH(bool, finished);

        const Credentials users = testUsers();
        DemoState state;
        DemoSession session(state, users);
        QByteArrayList seen;
        for (const QByteArray &line : lines)
            seen << session.handle(line);
        QCOMPARE(seen, answers);
        QCOMPARE(session.finished(), finished);
    }

    // The log names the account a refusal was for, never a name that is no
    // account's: that may be a password typed into the user field.
    void refusedLoginsLogged_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("logged");
        QTest::newRow("known user, other case") << QByteArray("LOGIN Admin wrong")
                                                << QStringLiteral("login refused for user admin");
        QTest::newRow("password in the user field") << QByteArray("LOGIN s3cret-Pa55 x")
                                                    << QStringLiteral("login refused for an unknown user name");
    }

    void refusedLoginsLogged()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, logged);
        const Credentials users = testUsers();
        DemoState state;
        QStringList log;
        DemoSession session(state, users, [&log](const QString &event) { log.append(event); });
        QCOMPARE(session.handle(line), QByteArray("ERR 401 login refused\n"));
        QCOMPARE(log, QStringList{logged});
    }

    // Three failures from an address are free; then each attempt waits for
    // a turn, the turns grow apart with each failure, and attempts through
    // parallel connections queue up rather than run at once.
    void loginThrottle()
    {
        LoginThrottle throttle;
        const QString from = QStringLiteral("192.0.2.7");
        const QString other = QStringLiteral("192.0.2.8");
        qint64 now = 1000;
        for (int i = 0; i < LoginThrottle::FreeFailures; ++i) {
            QCOMPARE(throttle.reserve(from, now), 0);
            throttle.failed(from, now);
        }
        QCOMPARE(throttle.reserve(other, now), 0);
        // Three attempts at once: one turn after another.
        QCOMPARE(throttle.reserve(from, now), 1000);
        QCOMPARE(throttle.reserve(from, now), 2000);
        QCOMPARE(throttle.reserve(from, now), 3000);
        now += 4000;
        throttle.failed(from, now);
        QCOMPARE(throttle.reserve(from, now), 2000);
        QCOMPARE(LoginThrottle::delayAfter(4), 2000);
        QCOMPARE(LoginThrottle::delayAfter(40), LoginThrottle::MaxDelayMs);
        // A success from the address ends the waiting.
        throttle.succeeded(from);
        QCOMPARE(throttle.reserve(from, now), 0);
        // So does a long quiet time.
        for (int i = 0; i < 6; ++i)
            throttle.failed(other, now);
        QVERIFY(throttle.reserve(other, now) > 0);
        QCOMPARE(throttle.reserve(other, now + LoginThrottle::ForgetAfterMs + LoginThrottle::MaxDelayMs * 8), 0);
    }

    void statusAndSharedState()
    {
        const Credentials users = testUsers();
        DemoState state;
        state.clients = 2;
        DemoSession first(state, users);
        DemoSession second(state, users);
        QCOMPARE(first.handle("LOGIN admin " + AdminPassword), QByteArray("OK LOGIN admin\n"));
        QCOMPARE(second.handle("LOGIN admin " + AdminPassword), QByteArray("OK LOGIN admin\n"));
        QCOMPARE(first.handle("ADD from first"), QByteArray("OK ADD 1\n"));
        QCOMPARE(second.handle("SETMOTD from second"), QByteArray("OK SETMOTD\n"));
        QCOMPARE(second.handle("LIST"), QByteArray("OK LIST 1\n1 from first\n.\n"));
        QCOMPARE(first.handle("MOTD"), QByteArray("OK MOTD from second\n"));

        const QByteArray status = first.handle("STATUS");
        const QRegularExpression format(QStringLiteral("^OK STATUS uptime=(\\d+) clients=2 user=admin records=1\n$"));
        const QRegularExpressionMatch match = format.match(QString::fromUtf8(status));
        QVERIFY2(match.hasMatch(), status.constData());
        QVERIFY(match.captured(1).toInt() <= 2);
    }

    void recordLimit()
    {
        const Credentials users = testUsers();
        DemoState state;
        DemoSession session(state, users);
        session.handle("LOGIN admin " + AdminPassword);
        for (int i = 1; i <= DemoProtocol::MaxRecords; ++i)
            QCOMPARE(session.handle("ADD r"), "OK ADD " + QByteArray::number(i) + '\n');
        QCOMPARE(session.handle("ADD one too many"), QByteArray("ERR 507 too many records\n"));
        QCOMPARE(session.handle("DEL 5"), QByteArray("OK DEL 5\n"));
        // A freed place is taken, but ids are never handed out twice.
        QCOMPARE(session.handle("ADD again"), "OK ADD " + QByteArray::number(DemoProtocol::MaxRecords + 1) + '\n');
        QVERIFY(!session.handle("LIST").contains("\n5 "));
    }

    void passwords()
    {
        Credentials users(1);
        QVERIFY(users.setPassword("admin", "first"));
        QVERIFY(users.verify("admin", "first"));
        QVERIFY(!users.verify("admin", "firs"));
        QVERIFY(!users.verify("admin", "first "));
        QVERIFY(!users.verify("admin", ""));
        QVERIFY(!users.verify("nobody", "first"));
        // Replacing a password drops the old one.
        QVERIFY(users.setPassword("admin", "second"));
        QVERIFY(!users.verify("admin", "first"));
        QVERIFY(users.verify("admin", "second"));

        // Nothing a LOGIN line could not carry, nothing that breaks the file.
        QVERIFY(!users.setPassword("admin", ""));
        QVERIFY(!users.setPassword("admin", "tab\there"));
        QVERIFY(!users.setPassword("admin", "\xff\xfe"));
        QVERIFY(!users.setPassword("admin", QByteArray(Credentials::MaxPasswordLength + 1, 'p')));
        QVERIFY(users.setPassword("admin", QByteArray(Credentials::MaxPasswordLength, 'p')));
        QVERIFY(!users.setPassword("a:b", "x"));
        QVERIFY(!users.setPassword("a\nb", "x"));
        QVERIFY(!users.setPassword("", "x"));
        QVERIFY(!users.contains("a:b"));
    }

    void usersFileRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("users"));
        Credentials written(1000);
        QVERIFY(written.setPassword("admin", "secret one"));
        QVERIFY(written.setPassword("bob", "secret two"));
        QString error;
        QVERIFY2(written.save(path, &error), qPrintable(error));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(!text.contains("secret"));
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(file.permissions() & others, QFileDevice::Permissions());

        Credentials read;
        QVERIFY2(read.load(path, &error), qPrintable(error));
        QVERIFY(read.verify("admin", "secret one"));
        QVERIFY(read.verify("bob", "secret two"));
        QVERIFY(!read.verify("bob", "secret one"));
    }

    // A line made by another PBKDF2-HMAC-SHA256 implementation: the file
    // format is the standard one, not only our own round trip.
    void usersFileKnownAnswer()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("users"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("# made elsewhere\n\n"
                   "alice:pbkdf2-sha256:1000:000102030405060708090a0b0c0d0e0f:"
                   "540f4cd518f9ef25e251a2ccc5a4a77c2af5d40e03be03da5bd79f0b9ce4daae\r\n");
        file.close();
        Credentials users;
        QString error;
        QVERIFY2(users.load(path, &error), qPrintable(error));
        QVERIFY(users.verify("alice", "pässword with spaces"));
        QVERIFY(!users.verify("alice", "password with spaces"));
    }

    void malformedUsersFile_data()
    {
        QTest::addColumn<QByteArray>("line");
        const QByteArray salt = "000102030405060708090a0b0c0d0e0f";
        const QByteArray hash(64, 'a');
        QTest::newRow("four fields") << "eve:pbkdf2-sha256:1000:" + salt;
        QTest::newRow("six fields") << "eve:pbkdf2-sha256:1000:" + salt + ':' + hash + ":x";
        QTest::newRow("other scheme") << "eve:sha256:1000:" + salt + ':' + hash;
        QTest::newRow("no rounds") << "eve:pbkdf2-sha256:0:" + salt + ':' + hash;
        QTest::newRow("signed rounds") << "eve:pbkdf2-sha256:+5:" + salt + ':' + hash;
        QTest::newRow("rounds with leading zero") << "eve:pbkdf2-sha256:05:" + salt + ':' + hash;
        QTest::newRow("too many rounds") << "eve:pbkdf2-sha256:10000001:" + salt + ':' + hash;
        QTest::newRow("empty rounds") << "eve:pbkdf2-sha256::" + salt + ':' + hash;
        QTest::newRow("short salt") << "eve:pbkdf2-sha256:1000:0001020304050607:" + hash;
        QTest::newRow("odd salt") << "eve:pbkdf2-sha256:1000:" + salt + "0:" + hash;
        QTest::newRow("salt not hex") << "eve:pbkdf2-sha256:1000:" + QByteArray(32, 'g') + ':' + hash;
        QTest::newRow("short hash") << "eve:pbkdf2-sha256:1000:" + salt + ':' + hash.left(62);
        QTest::newRow("bad user name") << "e ve:pbkdf2-sha256:1000:" + salt + ':' + hash;
        QTest::newRow("binary") << QByteArray("\x00\xff:\x01", 4);
    }

    void malformedUsersFile()
    {
        QFETCH(QByteArray, line);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("users"));
        {
            Credentials good(1);
            good.setPassword("admin", "kept out");
            QString error;
            QVERIFY(good.save(path, &error)); // header comment and line 2
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write(line + '\n');
        file.close();

        Credentials users(1);
        QString error;
        QVERIFY(!users.load(path, &error));
        QVERIFY2(error.contains(QStringLiteral("line 3")), qPrintable(error));
        // All or nothing: the good line before it is not taken either.
        QVERIFY(users.isEmpty());
    }
};

TOVAN_TEST_MAIN(TestDemoProtocol)
#include "tst_demoprotocol.moc"
