// The whole road of a demo session: the demo server as a process on a
// loopback port, the console's main window with the demo plug-in module in
// its plug-in folder, a direct connection, the plug-in's windows at work
// against the server, and the module's unloading after the last window. A
// wrong password, a server that dies and a new login as another user each
// end in words in the plug-in's window, never in a crash.
#include "tovantest.h"

#include "helpviewer.h"
#include "languages.h"
#include "messagebox.h"
#include "wndamain.h"

#include <tovan/desktop.h>
#include <tovan/kontcontainer.h>
#include <tovan/plugininterface.h>
#include <tovan/pluginwindow.h>

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QAbstractButton>
#include <QApplication>
#include <QTranslator>
#include <QTreeWidget>
#include <QUrl>

#include <memory>

#include <signal.h>
#include <sys/prctl.h>

namespace {

constexpr int DemoId = 7001;
constexpr int Section = 10000;
// The console unloads a module 8000 ms after its last instance.
constexpr int UnloadWaitMs = 12000;

QSettings store()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tovan"));
}

// The demo server on a free port of 127.0.0.1 with a password of its own.
class DemoServer
{
public:
    DemoServer()
    {
        m_password = QString::number(QRandomGenerator::global()->generate64(), 16) + QStringLiteral("-Pw");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TOVAN_DEMO_PASSWORD"), m_password);
        m_process.setProcessEnvironment(env);
        m_process.setStandardErrorFile(QProcess::nullDevice());
        // A test that crashes takes its server along.
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_process.start(TovanTest::outputDir() + QStringLiteral("/tovan-demo-server"),
                        {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0")});
        QElapsedTimer clock;
        clock.start();
        while (!m_process.canReadLine() && clock.elapsed() < 10000)
            m_process.waitForReadyRead(200);
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^listening 127\\.0\\.0\\.1:(\\d+)\n$"))
                                                  .match(QString::fromUtf8(m_process.readLine()));
        m_port = match.hasMatch() ? match.captured(1) : QString();
    }
    ~DemoServer() { kill(); }

    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    QString port() const { return m_port; }
    QString password() const { return m_password; }

    // Logs in as admin over a connection of its own and sends the commands;
    // the answer lines after the login, or a line saying what went wrong.
    QStringList ask(const QList<QByteArray> &commands) const
    {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), m_port.toUShort());
        if (!socket.waitForConnected(5000))
            return {QStringLiteral("no connection")};
        QByteArray greeting;
        while (greeting.size() < 7 && socket.waitForReadyRead(5000))
            greeting += socket.read(7 - greeting.size());
        auto answer = [&socket]() {
            while (!socket.canReadLine())
                if (!socket.waitForReadyRead(5000))
                    return QStringLiteral("no answer");
            return QString::fromUtf8(socket.readLine()).trimmed();
        };
        socket.write("LOGIN admin " + m_password.toUtf8() + '\n');
        if (answer() != QLatin1String("OK LOGIN admin"))
            return {QStringLiteral("login failed")};
        QStringList lines;
        for (const QByteArray &command : commands) {
            socket.write(command + '\n');
            QString line = answer();
            lines.append(line);
            if (command == "LIST" && line.startsWith(QLatin1String("OK LIST"))) {
                while ((line = answer()) != QLatin1String(".") && line != QLatin1String("no answer"))
                    lines.append(line);
            }
        }
        return lines;
    }

private:
    QProcess m_process;
    QString m_port;
    QString m_password;
};

// A server that greets as the demo server does and then answers every line
// with what the test gives it. It runs on a thread of its own: the console
// waits for the greeting without serving its own events.
class ScriptedServer
{
public:
    explicit ScriptedServer(const QByteArray &answer)
    {
        auto *server = new QTcpServer;
        server->listen(QHostAddress(QHostAddress::LocalHost));
        m_port = server->serverPort();
        QObject::connect(server, &QTcpServer::newConnection, server, [server, answer] {
            QTcpSocket *socket = server->nextPendingConnection();
            socket->write(QByteArray::fromHex("141b5900010000"));
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, answer] {
                while (socket->canReadLine()) {
                    socket->readLine();
                    socket->write(answer);
                }
            });
        });
        server->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, server, &QObject::deleteLater);
        m_thread.start();
    }
    ~ScriptedServer()
    {
        m_thread.quit();
        m_thread.wait();
    }
    QString port() const { return QString::number(m_port); }

private:
    QThread m_thread;
    quint16 m_port = 0;
};

// Answers the next modal dialog with the button whose text is given.
void answerNextBox(const QString &button)
{
    QTimer::singleShot(0, qApp, [button] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return answerNextBox(button);
        const QList<QAbstractButton *> buttons = box->findChildren<QAbstractButton *>();
        for (QAbstractButton *b : buttons)
            if (b->text().remove(QLatin1Char('&')) == button) {
                b->click();
                return;
            }
    });
}

// A main window whose plug-in and language folder holds the demo module with
// its translations and help pages, as they lie beside the console.
class Console
{
public:
    Console()
    {
        const QDir output(TovanTest::outputDir());
        const QStringList files = output.entryList({QStringLiteral("demoadmin*")}, QDir::Files);
        for (const QString &name : files)
            QFile::copy(output.filePath(name), m_dir.filePath(name));
        WndAMain::setPluginDirectory(m_dir.path());
        setLanguageFolder(m_dir.path());
        m_window = std::make_unique<WndAMain>();
        m_window->resize(1000, 700);
        m_window->show();
    }
    ~Console()
    {
        m_window.reset();
        setLanguageFolder(QString());
    }

    WndAMain &window() { return *m_window; }
    KontContainer &c() { return m_window->container(); }
    Desktop *desktop() { return m_window->desktop(); }
    bool hasModule() const { return QFile::exists(m_dir.filePath(QStringLiteral("demoadmin.dll"))); }

    void connect(const DemoServer &server, const QString &password)
    {
        connectTo(server.port(), QStringLiteral("admin"), password);
    }
    void connectTo(const QString &port, const QString &user, const QString &password)
    {
        m_window->setDirectConnection(DemoId, QStringLiteral("127.0.0.1"), port, user, password);
        m_window->actionConnect();
    }

    // The plug-in's windows by object name; null when there is none.
    QWidget *find(const QString &name)
    {
        const QList<QWidget *> windows = m_window->desktop()->windows();
        for (QWidget *w : windows)
            if (w->objectName() == name)
                return w;
        return nullptr;
    }
    QWidget *status() { return find(QStringLiteral("demoStatusWindow")); }
    QWidget *records() { return find(QStringLiteral("demoRecordsWindow")); }

    static QString state(QWidget *status) { return status ? status->property("sessionState").toString() : QString(); }
    static QString banner(QWidget *status)
    {
        auto *label = status ? status->findChild<QLabel *>(QStringLiteral("state")) : nullptr;
        return label ? label->text() : QString();
    }

private:
    QTemporaryDir m_dir; // outlives the window: the module loads from it
    std::unique_ptr<WndAMain> m_window;
};

template <typename T> T *child(QWidget *parent, const char *name)
{
    return parent ? parent->findChild<T *>(QLatin1String(name)) : nullptr;
}

QStringList shownRecords(QWidget *records)
{
    QStringList texts;
    if (auto *list = child<QTreeWidget>(records, "records"))
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts.append(list->topLevelItem(i)->text(1));
    return texts;
}

} // namespace

class TestDemoPlugin : public QObject
{
    Q_OBJECT

    QStringList m_messages;
    QList<QUrl> m_help;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(TovanTest::outputDir() + QStringLiteral("/demoadmin.dll")), "demo module not built");
        QVERIFY(QFile::exists(TovanTest::outputDir() + QStringLiteral("/tovan-demo-server")));
        ConsoleMessage::setHandler([this](QMessageBox::Icon, const QString &text) { m_messages.append(text); });
        setHelpOpener([this](const QUrl &url) { m_help.append(url); });
    }

    void cleanupTestCase()
    {
        ConsoleMessage::setHandler({});
        setHelpOpener({});
    }

    void init()
    {
        store().clear();
        store().setValue(QStringLiteral("Admin/show_plugin_splash"), false);
        store().sync();
        m_messages.clear();
        m_help.clear();
    }

    void cleanup()
    {
        // The console leaves a plug-in's translation installed for the run.
        const QList<QTranslator *> translators = qApp->findChildren<QTranslator *>();
        for (QTranslator *translator : translators) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QCOMPARE(m_messages, QStringList());
    }

    // Registration, the session's windows, records added through the
    // plug-in that the server then holds, the help page, a disconnect that
    // logs out, and the module unloaded after its delay.
    void session()
    {
        DemoServer server;
        QVERIFY(!server.port().isEmpty());
        Console console;
        QVERIFY(console.hasModule());
        KontContainer &c = console.c();
        QCOMPARE(c.runInt(0, TovanKeys::Modules), Section + 1);
        QCOMPARE(c.runInt(Section, TovanKeys::Id), DemoId);
        QCOMPARE(c.runString(Section, TovanKeys::Name), QStringLiteral("Demo Server"));
        QVERIFY(c.getData(Section, TovanKeys::Icon16));
        QVERIFY(c.getData(Section, TovanKeys::SplashScreen));

        console.connect(server, server.password());
        QPointer<QWidget> status = console.status();
        QPointer<QWidget> records = console.records();
        QVERIFY(status && records);
        QCOMPARE(console.desktop()->windows(), (QList<QWidget *>{status, records}));
        QCOMPARE(console.desktop()->ownerOf(records), status.data());
        QCOMPARE(PluginWindow::of(status)->pluginSection(), Section);
        QCOMPARE(PluginWindow::of(records)->pluginSection(), Section);
        QVERIFY(!PluginWindow::of(status)->leaveOpen());
        QCOMPARE(c.runInt(Section, TovanKeys::Open), 1);
        QTRY_COMPARE(Console::state(status), QStringLiteral("connected"));

        auto *text = child<QLineEdit>(records, "newRecord");
        QTRY_VERIFY(text && text->isEnabled());
        for (const char *record : {"Back up the database", "Rotate the logs"}) {
            text->setFocus();
            QTest::keyClicks(text, QLatin1String(record));
            QTest::mouseClick(child<QPushButton>(records, "add"), Qt::LeftButton);
            QTRY_VERIFY(shownRecords(records).contains(QLatin1String(record)));
        }
        QCOMPARE(server.ask({"LIST"}),
                 (QStringList{QStringLiteral("OK LIST 2"), QStringLiteral("1 Back up the database"),
                              QStringLiteral("2 Rotate the logs")}));
        QTRY_COMPARE(child<QLabel>(status, "recordCount")->text(), QStringLiteral("2"));

        // Deleting asks first; Cancel keeps the record on the server.
        auto *list = child<QTreeWidget>(records, "records");
        list->setCurrentItem(list->topLevelItem(0));
        answerNextBox(QStringLiteral("Cancel"));
        QTest::mouseClick(child<QPushButton>(records, "delete"), Qt::LeftButton);
        QTest::qWait(DemoWaitMs);
        QCOMPARE(server.ask({"LIST"}).value(0), QStringLiteral("OK LIST 2"));
        answerNextBox(QStringLiteral("Delete"));
        QTest::mouseClick(child<QPushButton>(records, "delete"), Qt::LeftButton);
        QTRY_COMPARE(shownRecords(records), QStringList{QStringLiteral("Rotate the logs")});
        QCOMPARE(server.ask({"LIST"}), (QStringList{QStringLiteral("OK LIST 1"), QStringLiteral("2 Rotate the logs")}));

        // The console's Help menu offers the page for the active plug-in
        // window, and so does the window's own button.
        QTRY_VERIFY([&] {
            const QList<QAction *> entries = console.window().helpMenu()->actions();
            for (QAction *entry : entries)
                if (entry->text() == QLatin1String("Demo Server &Help"))
                    return entry->isEnabled();
            return false;
        }());
        QTest::mouseClick(child<QPushButton>(status, "help"), Qt::LeftButton);
        QCOMPARE(m_help.size(), 1);
        QCOMPARE(m_help.first().fileName(), QStringLiteral("demoadmin_1_0_en.html"));

        console.desktop()->activateWindow(records);
        console.window().slotActionDisconnect();
        QTRY_VERIFY(!status && !records);
        QVERIFY(console.desktop()->windows().isEmpty());
        QCOMPARE(c.runInt(Section, TovanKeys::Open), 0);
        QVERIFY(c.runBool(Section, TovanKeys::Closing));
        QVERIFY(!c.hasSection(20000));
        // Logged out: the server counts only the connection asking.
        QTRY_COMPARE(server.ask({"STATUS"}).value(0).section(QLatin1Char(' '), 3, 3), QStringLiteral("clients=1"));

        QTRY_VERIFY_WITH_TIMEOUT(c.getAddress(Section, TovanKeys::Dll) == 0, UnloadWaitMs);
        QVERIFY(!c.runBool(Section, TovanKeys::Closing));
    }

    // A text with a line break would be two commands on the wire: the
    // plug-in refuses it, and the server never sees the second one.
    void recordTextCannotCarryCommands()
    {
        DemoServer server;
        QCOMPARE(server.ask({"ADD Keep me"}), QStringList{QStringLiteral("OK ADD 1")});
        Console console;
        console.connect(server, server.password());
        QWidget *records = console.records();
        QTRY_COMPARE(shownRecords(records), QStringList{QStringLiteral("Keep me")});

        auto *text = child<QLineEdit>(records, "newRecord");
        text->setText(QStringLiteral("harmless\nDEL 1"));
        QTest::mouseClick(child<QPushButton>(records, "add"), Qt::LeftButton);
        QVERIFY(child<QLabel>(records, "message")->text().contains(QLatin1String("control character")));
        QTest::qWait(200);
        QCOMPARE(server.ask({"LIST"}), (QStringList{QStringLiteral("OK LIST 1"), QStringLiteral("1 Keep me")}));
        QVERIFY(Desktop::closeWithDeletion(console.status()));
    }

    // A refused login is told in the window; closing it ends the instance.
    void wrongPassword()
    {
        DemoServer server;
        Console console;
        console.connect(server, QStringLiteral("not the password"));
        QPointer<QWidget> status = console.status();
        QVERIFY(status);
        QTRY_COMPARE(Console::state(status), QStringLiteral("refused"));
        QVERIFY2(Console::banner(status).contains(QLatin1String("wrong user name or password")),
                 qPrintable(Console::banner(status)));
        // The server closes after the refusal; the window keeps saying why.
        QTest::qWait(300);
        QCOMPARE(Console::state(status), QStringLiteral("refused"));

        QVERIFY(Desktop::closeWithDeletion(status));
        QTRY_VERIFY(!status);
        QVERIFY(console.desktop()->windows().isEmpty());
        QCOMPARE(console.c().runInt(Section, TovanKeys::Open), 0);
    }

    void hostileAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("banner");
        // Another command's success is no answer to LOGIN, nor are records.
        QTest::newRow("OK of another verb") << QByteArray("OK LIST 1\n") << QStringLiteral("lost")
                                            << QStringLiteral("not an answer of the demo protocol");
        // Markup from the server is shown as the characters it is.
        QTest::newRow("markup in an error") << QByteArray("ERR 400 <h1>Big</h1><b>bold</b>\n")
                                            << QStringLiteral("refused")
                                            << QStringLiteral("Login refused: <h1>Big</h1><b>bold</b>");
    }

    // What a hostile server sends cannot log the plug-in in or change how
    // its windows look.
    void hostileAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, state);
        QFETCH(QString, banner);
        ScriptedServer server(answer);
        Console console;
        console.connectTo(server.port(), QStringLiteral("admin"), QStringLiteral("secret"));
        QPointer<QWidget> status = console.status();
        QTRY_COMPARE(Console::state(status), state);
        QVERIFY2(Console::banner(status).contains(banner), qPrintable(Console::banner(status)));
        QCOMPARE(child<QLabel>(status, "state")->textFormat(), Qt::PlainText);
        QVERIFY(Desktop::closeWithDeletion(status));
    }

    // A server that dies: both windows say so, commands stop, nothing breaks.
    void serverGoesAway()
    {
        auto server = std::make_unique<DemoServer>();
        Console console;
        console.connect(*server, server->password());
        QPointer<QWidget> status = console.status();
        QPointer<QWidget> records = console.records();
        QTRY_COMPARE(Console::state(status), QStringLiteral("connected"));

        server->kill();
        QTRY_COMPARE(Console::state(status), QStringLiteral("lost"));
        QVERIFY2(Console::banner(status).contains(QLatin1String("Connection lost")), qPrintable(Console::banner(status)));
        QVERIFY(child<QLabel>(records, "message")->text().contains(QLatin1String("Connection lost")));
        QVERIFY(!child<QPushButton>(records, "add")->isEnabled());
        QVERIFY(!child<QPushButton>(status, "refresh")->isEnabled());
        QTest::mouseClick(child<QPushButton>(status, "refresh"), Qt::LeftButton);
        QTest::qWait(DemoWaitMs);
        QVERIFY(status && records);

        console.window().slotActionDisconnect();
        QTRY_VERIFY(!status && !records);
        QCOMPARE(console.c().runInt(Section, TovanKeys::Open), 0);
    }

    // "Log in as another user" closes the session's windows through the
    // workspace and starts a new session with the new credentials; the
    // request, password included, does not outlive the old instance. A wrong
    // password leaves the way open to log in again, and the user name may
    // be spelt in any case.
    void logInAgain()
    {
        DemoServer server;
        Console console;
        console.connect(server, QStringLiteral("not the password"));
        QPointer<QWidget> first = console.status();
        QTRY_COMPARE(Console::state(first), QStringLiteral("refused"));

        QTest::mouseClick(child<QPushButton>(first, "logInAs"), Qt::LeftButton);
        QPointer<QWidget> dialog = console.find(QStringLiteral("demoLoginDialog"));
        QVERIFY(dialog);
        QCOMPARE(console.desktop()->ownerOf(dialog), first.data());
        auto *user = child<QLineEdit>(dialog, "m_edtUser");
        user->setText(QStringLiteral("Admin"));
        auto *password = child<QLineEdit>(dialog, "m_edtPassword");
        QTest::keyClicks(password, server.password());
        QTest::mouseClick(child<QPushButton>(dialog, "m_btnOk"), Qt::LeftButton);
        // Twice: still one new session.
        if (dialog)
            QTest::mouseClick(child<QPushButton>(dialog, "m_btnOk"), Qt::LeftButton);

        QTRY_VERIFY(!first && !dialog);
        QWidget *second = console.status();
        QVERIFY(second);
        QTRY_COMPARE(Console::state(second), QStringLiteral("connected"));
        QCOMPARE(Console::banner(second), QStringLiteral("Connected as admin."));
        QCOMPARE(console.c().runInt(0, TovanKeys::Instances), 20002);
        QCOMPARE(console.c().runInt(Section, TovanKeys::Open), 1);
        QVERIFY(!console.c().hasSection(20000));
        QCOMPARE(console.desktop()->windows().size(), 2);
        QVERIFY(Desktop::closeWithDeletion(second));
    }

    // With German preferred, the console installs the plug-in's German
    // translation by the name it builds, and the plug-in speaks German.
    void german()
    {
        store().setValue(QStringLiteral("Admin/preferred_language_1"), 4);
        store().sync();
        DemoServer server;
        Console console;
        console.connect(server, server.password());
        QWidget *status = console.status();
        QCOMPARE(console.c().runString(Section, TovanKeys::PluginLanguage), QStringLiteral("de"));
        QTRY_COMPARE(Console::state(status), QStringLiteral("connected"));
        QCOMPARE(Console::banner(status), QStringLiteral("Angemeldet als admin."));
        QCOMPARE(child<QPushButton>(console.records(), "add")->text(), QStringLiteral("Hin&zufügen"));
        // The console's Help menu names the plug-in's help in German too.
        QTRY_VERIFY([&] {
            const QList<QAction *> entries = console.window().helpMenu()->actions();
            for (QAction *entry : entries)
                if (entry->text() == QLatin1String("&Hilfe zu Demo Server"))
                    return true;
            return false;
        }());

        QTest::mouseClick(child<QPushButton>(status, "help"), Qt::LeftButton);
        QCOMPARE(m_help.size(), 1);
        QCOMPARE(m_help.first().fileName(), QStringLiteral("demoadmin_1_0_de.html"));
        QVERIFY(Desktop::closeWithDeletion(status));
    }

private:
    static constexpr int DemoWaitMs = 300;
};

TOVAN_TEST_MAIN(TestDemoPlugin)
#include "tst_demoplugin.moc"
