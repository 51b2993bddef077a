// A German translation beside the program, for a German locale: start-up
// finds the console's own and the connect workflow a plug-in's, and the
// texts then come from it. The translation is compiled from tadmin_de.ts at
// build time.
#include "consolefixture.h"

#include "languages.h"
#include "tdlgconnect.h"
#include "tdlgsettings.h"

#include <QTranslator>

using namespace ConnectTest;

class TestTranslations : public QObject
{
    Q_OBJECT

    QString m_startFolder = QDir::currentPath();
    QStringList m_messages;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(QStringLiteral(TOVAN_TEST_GERMAN_QM)), TOVAN_TEST_GERMAN_QM);
        ConsoleMessage::setHandler([this](QMessageBox::Icon, const QString &text) { m_messages.append(text); });
    }

    void cleanupTestCase()
    {
        ConsoleMessage::setHandler({});
    }

    void cleanup()
    {
        setLanguageFolder(QString());
        setSystemLanguage(QString());
        QDir::setCurrent(m_startFolder);
    }

    // Start-up looks in the current folder (the program's, by then) with the
    // stored preferences, which default to Automatic, and loads the bare name.
    void consoleTranslation()
    {
        QTemporaryDir programFolder;
        QVERIFY(QFile::copy(QStringLiteral(TOVAN_TEST_GERMAN_QM), programFolder.filePath(QStringLiteral("tadmin_de.qm"))));
        QVERIFY(QFile::copy(QStringLiteral(TOVAN_TEST_GERMAN_QM), programFolder.filePath(QStringLiteral("tadmin_cs.qm"))));
        QVERIFY(QDir::setCurrent(programFolder.path()));
        setSystemLanguage(QStringLiteral("de"));

        const QString file = findTranslationFile(QStringLiteral("tadmin"), 0, 0);
        QCOMPARE(file, QStringLiteral("tadmin_de.qm"));

        QTranslator translator;
        QVERIFY(translator.load(file));
        QCoreApplication::installTranslator(&translator);
        const TDlgConnect connect;
        const TDlgSettings options;
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(connect.windowTitle(), QStringLiteral("Mit Server verbinden"));
        QCOMPARE(options.windowTitle(), QStringLiteral("Einstellungen"));
    }

    // The workflow finds the plug-in's translation in the language folder,
    // wherever the current folder is, and learns the plug-in's language from
    // the file name. Its translator stays installed: this test runs last.
    void pluginTranslation()
    {
        store().clear();
        store().setValue(QStringLiteral("Admin/show_plugin_splash"), false);
        Console console({QStringLiteral("good.dll")});
        QVERIFY(QFile::copy(QStringLiteral(TOVAN_TEST_GERMAN_QM), console.dir() + QStringLiteral("/good_5_3_de.qm")));
        setLanguageFolder(console.dir());
        setSystemLanguage(QStringLiteral("de"));

        GreetingServer server(goodGreeting());
        QVERIFY(server.isListening());
        console.connect(QStringLiteral("127.0.0.1:") + server.portText());
        QCOMPARE(m_messages, QStringList());
        QCOMPARE(console.trace(FixtureTrace::Calls), 1);
        QVERIFY(console.flag(10000, TovanKeys::Translator));
        QCOMPARE(console.text(10000, TovanKeys::PluginLanguage), QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate("TDlgConnect", "Connect to server"), QStringLiteral("Mit Server verbinden"));
    }
};

TOVAN_TEST_MAIN(TestTranslations)

#include "tst_translations.moc"
