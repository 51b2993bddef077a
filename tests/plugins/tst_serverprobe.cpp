#include "greetingserver.h"
#include "serverprobe.h"
#include "tovantest.h"

#include <QDir>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

using namespace std::chrono_literals;

namespace {

enum Outcome { Greeted, OldLibrary, Failed };

int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::System).size());
}

// The next byte the server sent on fd, or -1 when none comes within a second.
int nextByte(int fd)
{
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 1000) <= 0)
        return -1;
    unsigned char byte = 0;
    return ::recv(fd, &byte, 1, 0) == 1 ? int(byte) : -1;
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

} // namespace

class TestServerProbe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Short enough for silent servers, long enough for loopback.
        ServerProbe::setTimeLimit(400ms);
    }
    void cleanupTestCase() { ServerProbe::setTimeLimit(ServerProbe::DefaultTimeLimit); }

    void greeting_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("keepOpen");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("library");
        QTest::addColumn<int>("appId");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");

        const QByteArray next = bytes({0xA5});
        QTest::newRow("library 0x14, id 258, 5.3") << bytes({0x14, 0x01, 0x02, 0x00, 0x05, 0x00, 0x03}) + next
                                                  << true << int(Greeted) << 0 << 20 << 258 << 5 << 3;
        QTest::newRow("library 15 is new enough") << GreetingServer::greeting(15, 1, 2, 3) + next << false
                                                  << int(Greeted) << 0 << 15 << 1 << 2 << 3;
        QTest::newRow("bytes read unsigned") << GreetingServer::greeting(200, 0xFFFF, 0x8001, 0xFF00) + next
                                             << true << int(Greeted) << 0 << 200 << 0xFFFF << 0x8001 << 0xFF00;
        // Any server that talks first passes the probe; the plug-in match rejects it later.
        QTest::newRow("text instead of greeting") << QByteArray("HTTP/1.1 400") << true << int(Greeted) << 0
                                                  << int('H') << 0x5454 << 0x502F << 0x312E;
        QTest::newRow("library 14 is old") << GreetingServer::greeting(14, 1, 2, 3) + next << true
                                           << int(OldLibrary) << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("library 0 is old") << bytes({0}) << false << int(OldLibrary) << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("closed at once") << QByteArray() << false << int(Failed) << 10054 << 0 << 0 << 0 << 0;
        QTest::newRow("partial greeting, closed") << GreetingServer::greeting(20, 1, 2, 3).left(4) << false
                                                  << int(Failed) << 10054 << 0 << 0 << 0 << 0;
        QTest::newRow("silent") << QByteArray() << true << int(Failed) << 10060 << 0 << 0 << 0 << 0;
        QTest::newRow("partial greeting, silent") << GreetingServer::greeting(20, 1, 2, 3).left(6) << true
                                                  << int(Failed) << 10060 << 0 << 0 << 0 << 0;
    }

    void greeting()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, keepOpen);
        QFETCH(int, outcome);
        QFETCH(int, error);

        const int descriptorsBefore = openDescriptors();
        {
            GreetingServer server(reply, keepOpen ? GreetingServer::After::KeepOpen : GreetingServer::After::Close);
            QVERIFY(server.isListening());
            ServerProbe probe(QStringLiteral("127.0.0.1"), server.portText());
            probe.run();

            QVERIFY(probe.done());
            QCOMPARE(probe.m_ok, outcome == Greeted);
            QCOMPARE(probe.m_oldLibrary, outcome == OldLibrary);
            QCOMPARE(probe.m_error, error);
            if (outcome == Greeted) {
                QTEST(probe.m_libVersion, "library");
                QTEST(probe.m_appId, "appId");
                QTEST(probe.m_major, "major");
                QTEST(probe.m_minor, "minor");
                QVERIFY(probe.m_socket > 0);
                // Exactly seven bytes were read: the plug-in's first read is the eighth.
                QCOMPARE(nextByte(probe.m_socket), int(quint8(reply.at(7))));
                probe.closeSocket();
            } else {
                QCOMPARE(probe.m_socket, 0);
            }
        }
        QCOMPARE(openDescriptors(), descriptorsBefore);
    }

    void connectFailure_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("portKind");
        QTest::addColumn<int>("error");

        QTest::newRow("malformed name") << QStringLiteral("bad..host") << QString() << 11001;
        QTest::newRow("300-character name") << QString(300, QLatin1Char('a')) << QString() << 11001;
        QTest::newRow("empty host") << QString() << QString() << 11001;
        QTest::newRow("refused") << QStringLiteral("127.0.0.1") << QStringLiteral("refusing") << 10061;
        QTest::newRow("port above 65535 wraps") << QStringLiteral("127.0.0.1") << QStringLiteral("refusing+65536")
                                                << 10061;
        QTest::newRow("connect never completes") << QStringLiteral("127.0.0.1") << QStringLiteral("stalled")
                                                 << 10060;
    }

    void connectFailure()
    {
        QFETCH(QString, host);
        QFETCH(QString, portKind);

        const int descriptorsBefore = openDescriptors();
        {
            RefusingPort refusing;
            StalledPort stalled;
            QString port = QStringLiteral("1");
            if (portKind == QLatin1String("refusing"))
                port = refusing.portText();
            else if (portKind == QLatin1String("refusing+65536"))
                port = QString::number(refusing.port() + 65536);
            else if (portKind == QLatin1String("stalled"))
                port = stalled.portText();

            ServerProbe probe(host, port);
            probe.run();
            QVERIFY(probe.done());
            QVERIFY(!probe.m_ok);
            QVERIFY(!probe.m_oldLibrary);
            QTEST(probe.m_error, "error");
            QCOMPARE(probe.m_socket, 0);
        }
        QCOMPARE(openDescriptors(), descriptorsBefore);
    }

    // Each field arrives well within the limit, the whole greeting does not:
    // the limit bounds the attempt, not each receive.
    void trickledGreetingEndsAtTheLimit()
    {
        GreetingServer server(GreetingServer::greeting(20, 1, 2, 3), GreetingServer::After::KeepOpen);
        server.setTrickle(250ms); // four fields: 1000 ms in all, against a 400 ms limit
        ServerProbe probe(QStringLiteral("127.0.0.1"), server.portText());
        probe.run();
        QVERIFY(!probe.m_ok);
        QCOMPARE(probe.m_error, int(ServerProbe::ErrorTimedOut));
        QCOMPARE(probe.m_socket, 0);

        // The same pace inside the limit still connects.
        ServerProbe::setTimeLimit(3000ms);
        ServerProbe patient(QStringLiteral("127.0.0.1"), server.portText());
        patient.run();
        ServerProbe::setTimeLimit(400ms);
        QVERIFY(patient.m_ok);
        QCOMPARE(patient.m_minor, 3);
        ::close(patient.takeSocket());
    }

    void portText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("port");
        QTest::newRow("plain") << QStringLiteral("8080") << 8080;
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("no digits") << QStringLiteral("abc") << 0;
        QTest::newRow("leading digits of 8080:9") << QStringLiteral("8080:9") << 8080;
        QTest::newRow("digits then letters") << QStringLiteral("12ab") << 12;
        QTest::newRow("leading space") << QStringLiteral(" 80") << 0;
        QTest::newRow("sign") << QStringLiteral("-1") << 0;
        QTest::newRow("65536 wraps to 0") << QStringLiteral("65536") << 0;
        QTest::newRow("70000") << QStringLiteral("70000") << 4464;
        QTest::newRow("twenty digits") << QStringLiteral("99999999999999999999") << 65535;
    }

    void portText()
    {
        QFETCH(QString, text);
        QTEST(int(ServerProbe::portFromText(text)), "port");
    }

    // A socket handed on stays open whatever happens to the probe afterwards.
    void takeSocketHandsItOver()
    {
        GreetingServer server(GreetingServer::greeting(20, 1, 2, 3) + "Z");
        ServerProbe probe(QStringLiteral("127.0.0.1"), server.portText());
        QCOMPARE(probe.takeSocket(), 0); // not run yet
        probe.run();
        QVERIFY(probe.m_ok);
        const int fd = probe.takeSocket();
        QCOMPARE(fd, probe.m_socket);
        QCOMPARE(probe.takeSocket(), 0);
        probe.closeSocket();
        probe.abandon();
        QCOMPARE(nextByte(fd), int('Z'));
        QCOMPARE(server.closedByClient(), 0);
        ::close(fd);
        QTRY_COMPARE(server.closedByClient(), 1);
    }

    void closeSocketClosesIt()
    {
        GreetingServer server(GreetingServer::greeting(20, 1, 2, 3));
        ServerProbe probe(QStringLiteral("127.0.0.1"), server.portText());
        probe.closeSocket(); // before run(): nothing to close, and no harm done
        probe.run();
        QVERIFY(probe.m_ok);
        probe.closeSocket();
        QCOMPARE(probe.m_socket, 0);
        QTRY_COMPARE(server.closedByClient(), 1);
        QCOMPARE(probe.takeSocket(), 0);
    }

    // An aborted attempt: a run still waiting stops short (no greeting,
    // nothing left open), a finished one has its socket closed, and the
    // probe lives until the worker lets go.
    void abandonClosesSocket_data()
    {
        QTest::addColumn<bool>("beforeFinish");
        QTest::addColumn<bool>("keepReference");
        QTest::newRow("abandoned while running") << true << true;
        QTest::newRow("abandoned while running, worker holds the last reference") << true << false;
        QTest::newRow("abandoned after finishing") << false << true;
    }

    void abandonClosesSocket()
    {
        QFETCH(bool, beforeFinish);
        QFETCH(bool, keepReference);

        GreetingServer server(GreetingServer::greeting(20, 1, 2, 3), GreetingServer::After::KeepOpen,
                              beforeFinish ? 150ms : 0ms);
        auto probe = std::make_shared<ServerProbe>(QStringLiteral("127.0.0.1"), server.portText());
        std::weak_ptr<ServerProbe> watch = probe;
        ServerProbe::startDetached(probe);
        if (beforeFinish) {
            probe->abandon();
            QVERIFY(!probe->done());
        } else {
            QTRY_VERIFY(probe->done());
            QVERIFY(probe->m_ok);
            QCOMPARE(server.closedByClient(), 0);
            probe->abandon();
        }
        if (!keepReference)
            probe.reset();
        if (beforeFinish) {
            if (probe) {
                QTRY_VERIFY(probe->done());
                QVERIFY(!probe->m_ok); // cut short before the server's greeting
                QCOMPARE(probe->takeSocket(), 0);
                probe.reset();
            }
            QTRY_VERIFY(watch.expired());
            QTest::qWait(300); // past the server's delay
            QTRY_COMPARE(server.closedByClient(), server.accepted());
            return;
        }
        QTRY_COMPARE(server.closedByClient(), 1);
        if (probe) {
            QTRY_VERIFY(probe->done());
            QVERIFY(probe->m_ok); // the greeting came in; the close was the abandon's
            QCOMPARE(probe->takeSocket(), 0);
            probe.reset();
        }
        QTRY_VERIFY(watch.expired());
    }

    // A wait on the worker ends when the worker does, whatever the outcome,
    // not when the wait's limit runs out; until then it answers false.
    void waitEndsWithTheWorker_data()
    {
        QTest::addColumn<bool>("stalled");
        QTest::newRow("greeting after 100 ms") << false;
        QTest::newRow("connect stalls until the probe's own limit") << true;
    }

    void waitEndsWithTheWorker()
    {
        QFETCH(bool, stalled);
        GreetingServer server(GreetingServer::greeting(20, 1, 2, 3), GreetingServer::After::Close, 100ms);
        StalledPort stalledPort;
        auto probe = std::make_shared<ServerProbe>(QStringLiteral("127.0.0.1"),
                                                   stalled ? stalledPort.portText() : server.portText());
        ServerProbe::startDetached(probe);

        auto start = std::chrono::steady_clock::now();
        QVERIFY(!probe->waitUntilDone(20ms));
        QVERIFY(std::chrono::steady_clock::now() - start >= 20ms);

        start = std::chrono::steady_clock::now();
        QVERIFY(probe->waitUntilDone(30s));
        QVERIFY(std::chrono::steady_clock::now() - start < 10s);
        QVERIFY(probe->done());
        QCOMPARE(probe->m_ok, !stalled);
        if (stalled)
            QCOMPARE(probe->m_error, int(ServerProbe::ErrorTimedOut));
        probe->closeSocket();

        // Once done, a wait answers at once.
        start = std::chrono::steady_clock::now();
        QVERIFY(probe->waitUntilDone(30s));
        QVERIFY(std::chrono::steady_clock::now() - start < 10s);
    }
};

TOVAN_TEST_MAIN(TestServerProbe)
#include "tst_serverprobe.moc"
