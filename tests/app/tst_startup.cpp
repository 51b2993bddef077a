#include "tovantest.h"

#include "greetingserver.h"
#include "messagebox.h"
#include "startup.h"
#include "wndamain.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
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
    // loaded, a connection says no plug-in serves the application id before
    // it reaches the server. An id that is no number is told at once, and
    // the console starts as without a connection.
    void directConnectionOrDialog_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QVariant>("dialogSetting");
        QTest::addColumn<QStringList>("atOnce");
        QTest::addColumn<QStringList>("later");
        const QString noPlugin = QStringLiteral("No administration plugin module loaded");
        const QString unknownId = QStringLiteral("No administration plugin for the application id 4242 is installed.");
        const QString notNumber = QStringLiteral("The application id \"abc\" given on the command line is not a number.");
        const QString id = QStringLiteral("4242");
        QTest::newRow("complete") << id << true << QVariant() << QStringList() << QStringList{unknownId};
        QTest::newRow("complete, dialog on") << id << true << QVariant(true) << QStringList() << QStringList{unknownId};
        QTest::newRow("no password") << id << false << QVariant() << QStringList{noPlugin} << QStringList{noPlugin};
        QTest::newRow("no password, dialog on") << id << false << QVariant(true) << QStringList{noPlugin}
                                                << QStringList{noPlugin};
        QTest::newRow("no password, dialog off") << id << false << QVariant(false) << QStringList() << QStringList();
        QTest::newRow("id not a number") << QStringLiteral("abc") << true << QVariant()
                                         << QStringList{notNumber, noPlugin} << QStringList{notNumber, noPlugin};
        QTest::newRow("id not a number, dialog off") << QStringLiteral("abc") << true << QVariant(false)
                                                     << QStringList{notNumber} << QStringList{notNumber};
    }

    void directConnectionOrDialog()
    {
        QFETCH(QString, id);
        QFETCH(bool, complete);
        QFETCH(QVariant, dialogSetting);
        QFETCH(QStringList, atOnce);
        QFETCH(QStringList, later);
        {
            QSettings s = store();
            s.setValue(QStringLiteral("Admin/show_plugin_splash"), false);
            if (dialogSetting.isValid())
                s.setValue(QStringLiteral("Admin/show_connect_dialog"), dialogSetting);
        }
        GreetingServer server(GreetingServer::greeting(20, 4242, 5, 3));
        QStringList args{QStringLiteral("-ip=127.0.0.1:") + server.portText(), QStringLiteral("-id=") + id,
                         QStringLiteral("-na=admin")};
        if (complete)
            args << QStringLiteral("-pa=secret");

        WndAMain w;
        w.show();
        Startup::begin(w, parseCommandLine(args));
        QCOMPARE(m_messages, atOnce);

        QTest::qWait(Startup::DirectConnectionDelayMs + 200);
        QTRY_COMPARE(m_messages, later);
        QCOMPARE(server.accepted(), 0);
    }

    // The application icon decodes its drawings only when asked for them,
    // yet answers every size and mode exactly as an icon holding all of its
    // drawings does, whatever was asked for before.
    // The settings keep the last hosts and user names: owner only, whether
    // the file is new or an earlier version left it readable by all.
    void settingsFileIsOwnerOnly()
    {
        QSettings settings = TovanTest::store();
        QFile::remove(settings.fileName());
        Startup::protectSettingsFile(settings);
        settings.setValue(QStringLiteral("Admin/last_host"), QStringLiteral("db.example.org"));
        settings.sync();
        QCOMPARE(QFile::permissions(settings.fileName()) & 0x0fff, QFile::ReadUser | QFile::WriteUser);

        QVERIFY(QFile::setPermissions(settings.fileName(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup));
        Startup::protectSettingsFile(settings);
        settings.setValue(QStringLiteral("Admin/last_user"), QStringLiteral("admin"));
        settings.sync();
        QCOMPARE(QFile::permissions(settings.fileName()) & 0x0fff, QFile::ReadUser | QFile::WriteUser);
        QCOMPARE(TovanTest::store().value(QStringLiteral("Admin/last_host")).toString(), QStringLiteral("db.example.org"));
    }

    void applicationIcon_data()
    {
        QTest::addColumn<QList<int>>("sides");
        QTest::newRow("small to large") << QList<int>{8, 16, 20, 24, 32, 40, 48, 60, 64, 100, 128, 256};
        QTest::newRow("large to small") << QList<int>{256, 128, 100, 64, 60, 48, 40, 32, 24, 20, 16, 8};
        QTest::newRow("in between first") << QList<int>{40, 17, 100, 8, 64, 33};
    }

    void applicationIcon()
    {
        QFETCH(QList<int>, sides);
        QIcon plain;
        for (int side : {16, 32, 48, 64, 128})
            plain.addFile(QStringLiteral(":/images/app_%1.png").arg(side), QSize(side, side));

        Startup::identifyApplication();
        const QIcon icon = QGuiApplication::windowIcon();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes(), plain.availableSizes());
        QCOMPARE(icon.availableSizes(QIcon::Disabled), plain.availableSizes(QIcon::Disabled));
        for (int side : sides) {
            const QSize size(side, side);
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected}) {
                const QString what = QStringLiteral("%1 px, mode %2").arg(side).arg(int(mode));
                QVERIFY2(icon.actualSize(size, mode) == plain.actualSize(size, mode), qPrintable(what));
                const QImage shown = icon.pixmap(size, mode).toImage();
                QVERIFY2(!shown.isNull(), qPrintable(what));
                QVERIFY2(shown == plain.pixmap(size, mode).toImage(), qPrintable(what));
            }
            QImage painted(side, side, QImage::Format_ARGB32_Premultiplied);
            painted.fill(Qt::transparent);
            QImage expected = painted;
            {
                QPainter painter(&painted);
                icon.paint(&painter, painted.rect());
            }
            {
                QPainter painter(&expected);
                plain.paint(&painter, expected.rect());
            }
            QVERIFY2(painted == expected, qPrintable(QString::number(side)));
        }
    }
};

TOVAN_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
