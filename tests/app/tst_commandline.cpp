#include "tovantest.h"

#include "commandline.h"

#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>

#include <vector>

static QStringList sl(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *item : items)
        list.append(QString::fromUtf8(item));
    return list;
}

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("direct");
        QTest::addColumn<QStringList>("request"); // host, port, id, user, passwd
        QTest::addColumn<int>("id");

        const auto row = [](const char *name, QStringList args, bool help, bool direct, QStringList req, int id) {
            QTest::newRow(name) << args << help << direct << req << id;
        };
        row("full request", sl({"-ip:10.0.0.1:123", "-id:3", "-na:admin", "-pa:pw"}), false, true,
            sl({"10.0.0.1", "123", "3", "admin", "pw"}), 3);
        row("-po after -ip wins", sl({"-ip=10.0.0.1:123", "-po=456", "-id=3", "-na=admin", "-pa=pw"}), false, true,
            sl({"10.0.0.1", "456", "3", "admin", "pw"}), 3);
        row("-ip after -po wins", sl({"-po=456", "-ip=h:1", "-id=3", "-na=a", "-pa=p"}), false, true,
            sl({"h", "1", "3", "a", "p"}), 3);
        row("no port", sl({"-ip=srv", "-id=3", "-na=a", "-pa=p"}), false, true, sl({"srv", "", "3", "a", "p"}), 3);
        row("further colons stay in port", sl({"-ip=srv:80:9"}), false, false, sl({"srv", "80:9", "", "", ""}), 0);
        row("empty password is one space", sl({"-ip=h", "-id=1", "-na=u", "-pa"}), false, true, sl({"h", "", "1", "u", " "}), 1);
        row("separator only gives empty", sl({"-ip=h", "-id=1", "-na=", "-pa=x"}), false, false, sl({"h", "", "1", "", "x"}), 1);
        row("missing user", sl({"-ip=h", "-id=1", "-pa=x"}), false, false, sl({"h", "", "1", "", "x"}), 1);
        row("later overwrite earlier", sl({"-na=a", "-na=b"}), false, false, sl({"", "", "", "b", ""}), 0);
        row("any separator", sl({"-idX7", "-na/u"}), false, false, sl({"", "", "7", "u", ""}), 7);
        row("id not a number", sl({"-id=abc"}), false, false, sl({"", "", "abc", "", ""}), 0);
        row("long prefix recognised", sl({"-ipaddress"}), false, false, sl({"ddress", "", "", "", ""}), 0);
        row("others ignored", sl({"-x", "word", "show", "--", ""}), false, false, sl({"", "", "", "", ""}), 0);
        row("long value kept whole", {QStringLiteral("-na=") + QString(5000, QLatin1Char('u'))}, false, false,
            QStringList{QString(), QString(), QString(), QString(5000, QLatin1Char(0x75)), QString()}, 0);
        for (const char *h : {"/?", "-h", "-help", "/h", "-?x"})
            row(h, {QStringLiteral("-ip=h"), QString::fromUtf8(h), QStringLiteral("-id=1")}, true, false, sl({"h", "", "", "", ""}), 0);
    }

    void parse()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, help);
        QFETCH(bool, direct);
        QFETCH(QStringList, request);
        QFETCH(int, id);

        const CommandLineRequest r = parseCommandLine(args);
        QCOMPARE(r.help, help);
        if (help)
            return;
        QCOMPARE(r.isDirectConnection(), direct);
        QCOMPARE((QStringList{r.host, r.port, r.id, r.user, r.passwd}), request);
        QCOMPARE(r.idValue(), id);
    }

    // Every argument the parser takes as -pa loses its value in place; the
    // others stay as they were.
    void passwordHidden_data()
    {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<QByteArrayList>("after");
        QTest::newRow("value overwritten")
            << QByteArrayList{"tadmin", "-ip=h:1", "-pa=secret", "-na=u"}
            << QByteArrayList{"tadmin", "-ip=h:1", "-pa=xxxxxx", "-na=u"};
        QTest::newRow("every -pa, any separator")
            << QByteArrayList{"tadmin", "-pa:one", "-password", "-pa"}
            << QByteArrayList{"tadmin", "-pa:xxx", "-pasxxxxx", "-pa"};
        QTest::newRow("others untouched") << QByteArrayList{"tadmin", "-Pa=up", "pa=x", "--pa=y"}
                                          << QByteArrayList{"tadmin", "-Pa=up", "pa=x", "--pa=y"};
    }

    void passwordHidden()
    {
        QFETCH(QByteArrayList, arguments);
        QFETCH(QByteArrayList, after);
        std::vector<char *> argv;
        for (QByteArray &argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        hidePasswordArguments(int(arguments.size()), argv.data());
        QCOMPARE(arguments, after);
    }

    // The running program's command line, as every local user can read it,
    // no longer holds the password.
    void passwordNotInProcessList()
    {
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        QSettings(home.filePath(QStringLiteral("Tovan.conf")), QSettings::IniFormat)
            .setValue(QStringLiteral("Admin/show_connect_dialog"), false);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(TovanTest::outputDir() + QStringLiteral("/tadmin"), {QStringLiteral("-pa=Sesame-4711"), QStringLiteral("-na=u")});
        QVERIFY(p.waitForStarted());
        // Up once its control socket answers.
        QLocalSocket client;
        QTRY_VERIFY_WITH_TIMEOUT((client.abort(), client.connectToServer(home.filePath(QStringLiteral("TovanAdminHidden"))),
                                  client.waitForConnected(100)), 20000);
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(p.processId()));
        QVERIFY(cmdline.open(QIODevice::ReadOnly));
        const QByteArray seen = cmdline.readAll();
        p.terminate();
        QVERIFY(p.waitForFinished(20000));
        QVERIFY2(!seen.contains("Sesame"), seen.constData());
        QVERIFY(seen.contains(QByteArray("-pa=") + QByteArray(11, 'x')));
    }

    // The real program ends at once, with 0 and no output, for every help form.
    void helpEndsProgram()
    {
        const QString exe = TovanTest::outputDir() + QStringLiteral("/tadmin");
        for (const QString &arg : {QStringLiteral("-h"), QStringLiteral("/?"), QStringLiteral("-help")}) {
            QProcess p;
            p.start(exe, {QStringLiteral("-na=x"), arg});
            QVERIFY(p.waitForFinished(10000));
            QCOMPARE(p.exitStatus(), QProcess::NormalExit);
            QCOMPARE(p.exitCode(), 0);
            QVERIFY(p.readAll().isEmpty());
        }
    }
};

TOVAN_TEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
