#include "tovantest.h"

#include "greetingserver.h"
#include "messagebox.h"
#include "startup.h"
#include "wndamain.h"

#include <QSettings>

using TovanTest::store;

// The start-up decisions, through the functions main() calls.
class TestStartup : public QObject
{
    Q_OBJECT

    QTemporaryDir m_noPlugins;
    QStringList m_messages;

private Q_SLOTS:
    void initTestCase()
    {
        WndAMain::setPluginDirectory(m_noPlugins.path());
        ConsoleMessage::setHandler([this](QMessageBox::Icon, const QString &text) { m_messages.append(text); });
    }

    void init()
    {
        store().clear();
        m_messages.clear();
    }

    void splashOnlyWhenWanted_data()
    {
        QTest::addColumn<QVariant>("setting"); // invalid: absent
        QTest::addColumn<bool>("shown");
        QTest::newRow("absent") << QVariant() << true;
        QTest::newRow("true") << QVariant(true) << true;
        QTest::newRow("false") << QVariant(false) << false;
        QTest::newRow("garbage reads as the default") << QVariant(QStringLiteral("maybe")) << true;
    }

    void splashOnlyWhenWanted()
    {
        QFETCH(QVariant, setting);
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tovan"));
        if (setting.isValid())
            settings.setValue(QStringLiteral("Admin/show_main_splash"), setting);
        const std::unique_ptr<QLabel> splash = Startup::showSplash(settings, std::chrono::milliseconds(0));
        QVERIFY(splash);
        QTEST(splash->isVisible(), "shown");
        QCOMPARE(splash->size(), QSize(400, 290));
    }

    // A complete command line connects once the event loop runs, never the
    // dialog; otherwise the dialog opens unless switched off. Without a
    // plug-in each leaves its own trace: the dialog says no plug-in is
    // loaded, a connection reaches the server and finds no plug-in for it.
    void directConnectionOrDialog_data()
    {
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QVariant>("dialogSetting");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<bool>("connects");
        QTest::newRow("complete") << true << QVariant() << false << true;
        QTest::newRow("complete, dialog on") << true << QVariant(true) << false << true;
        QTest::newRow("no password") << false << QVariant() << true << false;
        QTest::newRow("no password, dialog on") << false << QVariant(true) << true << false;
        QTest::newRow("no password, dialog off") << false << QVariant(false) << false << false;
    }

    void directConnectionOrDialog()
    {
        QFETCH(bool, complete);
        QFETCH(QVariant, dialogSetting);
        QFETCH(bool, dialog);
        QFETCH(bool, connects);
        {
            QSettings s = store();
            s.setValue(QStringLiteral("Admin/show_plugin_splash"), false);
            if (dialogSetting.isValid())
                s.setValue(QStringLiteral("Admin/show_connect_dialog"), dialogSetting);
        }
        GreetingServer server(GreetingServer::greeting(20, 4242, 5, 3));
        QStringList args{QStringLiteral("-ip=127.0.0.1:") + server.portText(), QStringLiteral("-id=4242"),
                         QStringLiteral("-na=admin")};
        if (complete)
            args << QStringLiteral("-pa=secret");

        WndAMain w;
        w.show();
        Startup::begin(w, parseCommandLine(args));
        const QString noPlugin = QStringLiteral("No administration plugin module loaded");
        QCOMPARE(m_messages.contains(noPlugin), dialog);
        QCOMPARE(server.accepted(), 0); // nothing connects before the loop runs

        QTest::qWait(Startup::DirectConnectionDelayMs + 200);
        QTRY_COMPARE(server.accepted(), connects ? 1 : 0);
        if (connects)
            QTRY_VERIFY(!m_messages.filter(QStringLiteral("No appropriate administration plugin found")).isEmpty());
        QCOMPARE(m_messages.contains(noPlugin), dialog);
    }
};

TOVAN_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
