// Connection attempts beside the rest of the console: several at once, each
// with its own progress window naming its server and aborted on its own; a
// close request from any path ends them at once and closes the console; a
// failure names the server, has words for its socket error, and leads back
// to the connect dialog filled in as it was (the password in memory only).
#include "consolefixture.h"

#include "connectdialog.h"
#include "connectfailure.h"
#include "externalclose.h"
#include "serverprobe.h"
#include "tdlgfailed.h"
#include "wndprogress.h"
#include "tovan/desktop.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <chrono>
#include <functional>

using namespace ConnectTest;
using namespace std::chrono_literals;

namespace {

QString loopback(quint16 port)
{
    return QStringLiteral("127.0.0.1:") + QString::number(port);
}

// The progress window of the attempt on port, once it has appeared.
WndProgress *progressFor(WndAMain &window, quint16 port)
{
    for (WndProgress *w : window.desktop()->findChildren<WndProgress *>())
        if (w->isVisible() && w->txtLabel->text().contains(QStringLiteral(":%1").arg(port)))
            return w;
    return nullptr;
}

// Acts on the connect dialog once it runs its loop; whatever the act leaves
// open is cancelled, so a failing act cannot hang the test.
void whenDialogRuns(std::function<void(ConnectDialog &)> act, int tries = 500)
{
    QTimer::singleShot(10, qApp, [act, tries] {
        auto *dialog = dynamic_cast<ConnectDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            if (tries > 0)
                whenDialogRuns(act, tries - 1);
            return;
        }
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

} // namespace

class TestConnectAttempts : public QObject
{
    Q_OBJECT

    QStringList m_messages;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(TovanTest::fixtureDir() + QStringLiteral("/good.dll")), qPrintable(TovanTest::fixtureDir()));
    }

    void init()
    {
        store().clear();
        store().setValue(QStringLiteral("Admin/show_plugin_splash"), false);
        store().sync();
        m_messages.clear();
        ConsoleMessage::setHandler([this](QMessageBox::Icon, const QString &text) { m_messages.append(text); });
        ServerProbe::setTimeLimit(ServerProbe::DefaultTimeLimit);
    }

    void cleanup()
    {
        ConsoleMessage::setHandler({});
        ServerProbe::setTimeLimit(ServerProbe::DefaultTimeLimit);
    }

    // Two silent servers and one that answers: the good one opens its
    // session while the others wait, each with its own progress window
    // naming its server; Escape in one window aborts that attempt alone.
    void attemptsBesideEachOther()
    {
        GreetingServer silentA;
        GreetingServer silentB;
        GreetingServer good(goodGreeting());
        Console console({QStringLiteral("good.dll")});
        console.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&console.window()));

        console.start(loopback(silentA.port()));
        console.start(loopback(silentB.port()));
        QCOMPARE(console.running(), 2); // the calls returned while their servers stay silent
        console.start(loopback(good.port()));

        QTRY_COMPARE(console.trace(FixtureTrace::Calls), 1);
        QCOMPARE(console.trace(FixtureTrace::NextByte), int(NextByte));
        QCOMPARE(console.text(10000, TovanKeys::LastPort), good.portText());
        QCOMPARE(console.running(), 2);

        QTRY_VERIFY(progressFor(console.window(), silentA.port()));
        QTRY_VERIFY(progressFor(console.window(), silentB.port()));
        WndProgress *a = progressFor(console.window(), silentA.port());
        QCOMPARE(a->txtLabel->text(), QStringLiteral("Connecting to 127.0.0.1:%1...").arg(silentA.port()));

        QTest::keyClick(a, Qt::Key_Escape);
        QCOMPARE(console.running(), 1);
        QTRY_COMPARE(silentA.closedByClient(), 1);
        QVERIFY(!progressFor(console.window(), silentA.port()));
        WndProgress *b = progressFor(console.window(), silentB.port());
        QVERIFY(b);
        QCOMPARE(silentB.closedByClient(), 0);

        QTest::mouseClick(b->btnAbort, Qt::LeftButton);
        QCOMPARE(console.running(), 0);
        QTRY_COMPARE(silentB.closedByClient(), 1);
        QTRY_VERIFY(console.window().desktop()->findChildren<WndProgress *>().isEmpty());
        QCOMPARE(m_messages, QStringList());
        QCOMPARE(console.trace(FixtureTrace::Calls), 1);
    }

    // A failure names the server it could not reach and says in words what
    // went wrong, beside the number where the words are new.
    void failureNamesServer_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("words");

        QTest::newRow("refused") << QStringLiteral("refusing") << QStringLiteral("Connection was refused.");
        QTest::newRow("reset") << QStringLiteral("partial") << QStringLiteral("(connection reset, error code 10054)");
    }

    void failureNamesServer()
    {
        QFETCH(QString, server);
        QFETCH(QString, words);

        ConsoleMessage::setHandler({});
        GreetingServer partial(GreetingServer::greeting(20, 4242, 5, 3).left(4), GreetingServer::After::Close);
        RefusingPort refusing;
        const quint16 port = server == QLatin1String("partial") ? partial.port() : refusing.port();
        Console console({QStringLiteral("good.dll")});
        console.window().show();
        console.connect(loopback(port));

        QTRY_VERIFY(console.window().findChild<TDlgFailed *>());
        auto *dlg = console.window().findChild<TDlgFailed *>();
        QVERIFY(dlg->isVisible());
        QVERIFY(!dlg->isModal()); // the console goes on beside it
        QCOMPARE(dlg->m_lbError->text(),
                 QStringLiteral("Failed to connect to the server application at 127.0.0.1:%1.").arg(port));
        QVERIFY2(dlg->m_lbDesc->text().contains(words), qPrintable(dlg->m_lbDesc->text()));
        // Asked for as a bookmark asks (not through the connect dialog):
        // Back leads to the dialog too.
        QVERIFY(dlg->findChild<QPushButton *>(QStringLiteral("btnBack")));
        dlg->close();
    }

    // Every socket error the probe reports has words of its own beside its
    // number; codes it never reports keep the bare number.
    void socketErrorsHaveWords_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("words");

        QTest::newRow("reset") << 10054 << QStringLiteral("connection reset");
        QTest::newRow("too many open files") << 10024 << QStringLiteral("too many open files");
        QTest::newRow("network unreachable") << 10051 << QStringLiteral("the network is unreachable");
        QTest::newRow("network down") << 10050 << QStringLiteral("the network is down");
        QTest::newRow("host unreachable") << 10065 << QStringLiteral("the host is unreachable");
        QTest::newRow("host down") << 10064 << QStringLiteral("the host is down");
        QTest::newRow("aborted") << 10053 << QStringLiteral("the connection was aborted");
        QTest::newRow("address not available") << 10049 << QStringLiteral("address not available");
        QTest::newRow("permission denied") << 10013 << QStringLiteral("permission denied");
        QTest::newRow("no buffers") << 10055 << QStringLiteral("no buffer space available");
        QTest::newRow("unknown") << 12345 << QStringLiteral("Connection has failed with error code 12345.");
    }

    void socketErrorsHaveWords()
    {
        QFETCH(int, code);
        QFETCH(QString, words);

        TDlgFailed dlg;
        fillConnectionFailure(dlg, code, QStringLiteral("db.example"), QStringLiteral("7300"));
        QVERIFY2(dlg.m_lbDesc->text().contains(words), qPrintable(dlg.m_lbDesc->text()));
        QVERIFY2(dlg.m_lbDesc->text().contains(QString::number(code)), qPrintable(dlg.m_lbDesc->text()));
        QVERIFY(dlg.m_lbError->text().contains(QStringLiteral("db.example:7300")));
    }

    // Back after a failure from the connect dialog shows the dialog again,
    // filled in as it was, password included; the password reaches neither
    // the settings file nor the history.
    void backAfterFailure()
    {
        ConsoleMessage::setHandler({});
        const QString password = QStringLiteral("pw-kept-in-memory-7");
        RefusingPort refusing;
        Console console({QStringLiteral("good.dll"), QStringLiteral("Tool.DLL")});
        console.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&console.window()));

        int chosenSection = 0;
        whenDialogRuns([&](ConnectDialog &dialog) {
            dialog.m_comboApp->setCurrentIndex(dialog.m_comboApp->count() - 1);
            chosenSection = dialog.selectedSection();
            dialog.m_radioRemote->setChecked(true);
            dialog.m_comboHost->setCurrentText(loopback(refusing.port()));
            dialog.m_editUser->setText(QStringLiteral("operator"));
            dialog.m_editPass->setText(password);
            dialog.slotOk();
        });
        console.window().slotActionConnect();
        console.waitForAttempts();

        QTRY_VERIFY(console.window().findChild<TDlgFailed *>());
        auto *failed = console.window().findChild<TDlgFailed *>();
        QVERIFY(failed->m_lbError->text().contains(loopback(refusing.port())));
        auto *back = failed->findChild<QPushButton *>(QStringLiteral("btnBack"));
        QVERIFY(back);

        int seenSection = -1;
        QString seenHost;
        QString seenUser;
        QString seenPassword;
        bool seenRemote = false;
        bool seen = false;
        whenDialogRuns([&](ConnectDialog &dialog) {
            seen = true;
            seenSection = dialog.selectedSection();
            seenHost = dialog.host();
            seenRemote = dialog.m_radioRemote->isChecked();
            seenUser = dialog.m_editUser->text();
            seenPassword = dialog.m_editPass->text();
            dialog.reject();
        });
        QTest::mouseClick(back, Qt::LeftButton);
        QTRY_VERIFY(seen);
        QTRY_VERIFY(!console.window().findChild<TDlgFailed *>());

        QVERIFY(chosenSection != 0);
        QCOMPARE(seenSection, chosenSection);
        QVERIFY(seenRemote);
        QCOMPARE(seenHost, loopback(refusing.port()));
        QCOMPARE(seenUser, QStringLiteral("operator"));
        QCOMPARE(seenPassword, password);

        // The history kept the host and the user, never the password.
        store().sync();
        QSettings settings = store();
        QFile file(settings.fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        QVERIFY(stored.contains("operator"));
        QVERIFY(!stored.contains(password.toUtf8()));
        QVERIFY(!console.c().runString(0, ConnectHistory::LastHosts).contains(password));
        QVERIFY(!console.c().runString(0, ConnectHistory::LastUser).contains(password));
    }

    // A close request during an attempt on a silent server ends the attempt
    // and the console at once, from every path; the probe's limit is 20 s.
    // The control socket's row is the last: its request stays recorded for
    // the rest of the process.
    void closeDuringAttempt_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("close()") << QStringLiteral("close");
        QTest::newRow("Ctrl+Q") << QStringLiteral("quit");
        QTest::newRow("close with the splash up") << QStringLiteral("splash");
        QTest::newRow("control socket") << QStringLiteral("external");
    }

    void closeDuringAttempt()
    {
        QFETCH(QString, path);

        if (path == QLatin1String("splash")) {
            store().setValue(QStringLiteral("Admin/show_plugin_splash"), true);
            store().sync();
        }
        GreetingServer silent;
        Console console({QStringLiteral("good.dll")});
        console.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&console.window()));
        std::unique_ptr<ExternalClose> external;
        if (path == QLatin1String("external"))
            external = std::make_unique<ExternalClose>(&console.window());

        console.start(loopback(silent.port()));
        QCOMPARE(console.running(), 1);
        if (path != QLatin1String("splash"))
            QTRY_VERIFY(progressFor(console.window(), silent.port()));

        QElapsedTimer sinceRequest;
        sinceRequest.start();
        if (path == QLatin1String("quit")) {
            QAction *quit = nullptr;
            for (QAction *action : console.window().findChildren<QAction *>())
                if (action->shortcut() == QKeySequence(QStringLiteral("Ctrl+Q")))
                    quit = action;
            QVERIFY(quit);
            quit->trigger();
        } else if (path == QLatin1String("external")) {
            external->closeConsole();
        } else {
            console.window().close();
        }

        QTRY_VERIFY_WITH_TIMEOUT(!console.window().isVisible(), 5000);
        QVERIFY(sinceRequest.elapsed() < 5000);
        QCOMPARE(console.running(), 0);
        QTRY_VERIFY(console.window().desktop()->findChildren<WndProgress *>().isEmpty());
        // Nothing left open, whether the probe had connected yet or not.
        QTRY_COMPARE(silent.closedByClient(), silent.accepted());
        QCOMPARE(m_messages, QStringList());
        QCOMPARE(console.trace(FixtureTrace::Calls), 0);
    }
};

TOVAN_TEST_MAIN(TestConnectAttempts)
#include "tst_connectattempts.moc"
