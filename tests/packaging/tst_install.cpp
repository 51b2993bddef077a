// The installed console: cmake --install into a temporary prefix, then the
// program started through its bin/ link from elsewhere, a plug-in built
// through the installed pkg-config file, and the desktop files as the
// desktop's own validators see them.

#include "pluginregistry.h"
#include "startup.h"
#include "tovantest.h"

#include <tovan/kontcontainer.h>
#include <tovan/plugininterface.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace {

QString fromBuild(const char *value)
{
    return QString::fromLocal8Bit(value);
}

struct Outcome
{
    bool ok = false;
    QString output;
};

// Runs a program to its end; the outcome carries everything it printed.
Outcome run(const QString &program, const QStringList &arguments,
            const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment(),
            const QString &workDir = QString())
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(env);
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(300000);
    if (!finished)
        process.kill();
    Outcome outcome;
    outcome.output = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QLatin1Char('\n')
                     + QString::fromLocal8Bit(process.readAll());
    outcome.ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return outcome;
}

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_prefix;
    QString m_programDir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_prefix = m_dir.filePath(QStringLiteral("prefix"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DESTDIR"));
        const Outcome installed = run(fromBuild(TOVAN_CMAKE_COMMAND),
                                      {QStringLiteral("--install"), fromBuild(TOVAN_BINARY_DIR),
                                       QStringLiteral("--prefix"), m_prefix},
                                      env);
        QVERIFY2(installed.ok, qPrintable(installed.output));
        m_programDir = m_prefix + QStringLiteral("/lib/tovan-admin");
    }

    // What lies where: the program folder holds everything the console finds
    // beside itself; bin/ only links into it; nothing of the tests or the
    // build's private libraries comes along.
    void layout_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("what"); // file, link:<target>, absent
        const auto row = [](const char *path, const char *what) {
            QTest::newRow(path) << QString::fromLatin1(path) << QString::fromLatin1(what);
        };
        row("lib/tovan-admin/tadmin", "file");
        row("lib/tovan-admin/tadmin-examine", "file");
        row("lib/tovan-admin/libtovansdk.so.1", "file");
        row("lib/tovan-admin/demoadmin.dll", "file");
        row("lib/tovan-admin/demoadmin_1_0_de.qm", "file");
        row("lib/tovan-admin/demoadmin_1_0_en.html", "file");
        row("lib/tovan-admin/tovan-demo-server", "file");
        row("bin/tadmin", "link:../lib/tovan-admin/tadmin");
        row("bin/tovan-demo-server", "link:../lib/tovan-admin/tovan-demo-server");
        row("include/tovan/kontcontainer.h", "file");
        row("lib/cmake/TovanSDK/TovanSDKConfig.cmake", "file");
        row("lib/pkgconfig/tovansdk.pc", "file");
        row("share/man/man1/tadmin.1.gz", "file");
        row("share/doc/tovan-admin/copyright", "file");
        row("share/doc/tovan-admin/sdk/SDK.md", "file");
        row("share/doc/tovan-admin/sdk/demo-protocol.md", "file");
        // The SDK library lies beside the console only.
        row("lib/libtovansdk.so.1", "absent");
    }

    void layout()
    {
        QFETCH(QString, path);
        QFETCH(QString, what);
        const QFileInfo info(m_prefix + QLatin1Char('/') + path);
        if (what == QLatin1String("absent")) {
            QVERIFY(!info.exists() && !info.isSymLink());
        } else if (what.startsWith(QLatin1String("link:"))) {
            QVERIFY(info.isSymLink());
            QCOMPARE(QFile::symLinkTarget(info.filePath()),
                     QFileInfo(info.absolutePath() + QLatin1Char('/') + what.mid(5)).absoluteFilePath());
            QVERIFY(QFileInfo(info.symLinkTarget()).isExecutable());
        } else {
            QVERIFY(info.isFile());
        }
    }

    // The console's own translations lie beside it.
    void consoleTranslations()
    {
        const QStringList files = fromBuild(TOVAN_CONSOLE_TRANSLATIONS).split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (files.isEmpty())
            QSKIP("this build has no translations of the console");
        for (const QString &file : files) {
            const QString name = QFileInfo(file).fileName();
            QVERIFY2(QFileInfo(m_programDir + QLatin1Char('/') + name).isFile(), qPrintable(name));
        }
    }

    // Nothing in the installation is a static library or a test fixture.
    void nothingPrivate()
    {
        QStringList strays;
        const QDir root(m_prefix);
        QDirIterator it(m_prefix, QDir::Files | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = root.relativeFilePath(it.next());
            if (file.endsWith(QLatin1String(".a"))
                || (file.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive)
                    && file != QLatin1String("lib/tovan-admin/demoadmin.dll")))
                strays << file;
        }
        QVERIFY2(strays.isEmpty(), qPrintable(strays.join(QLatin1Char(' '))));
    }

    // Started through the link from another folder, with German preferred and
    // a German translation and one more plug-in laid into its real folder, the
    // console finds them all there. Its start-up diagnostics say so.
    void startsThroughLink()
    {
        const QString fixture = TovanTest::fixtureDir() + QStringLiteral("/good.dll");
        const QString good = m_programDir + QStringLiteral("/good.dll");
        const QString german = m_programDir + QStringLiteral("/tadmin_de.qm");
        QVERIFY(QFile::copy(fixture, good));
        // A German translation of the console's own, unless one is installed.
        const bool addGerman = !QFile::exists(german);
        QVERIFY(!addGerman || QFile::copy(fromBuild(TOVAN_TEST_GERMAN_QM), german));
        // Later tests look at the installation as installed.
        const auto cleanup = qScopeGuard([&] {
            QFile::remove(good);
            if (addGerman)
                QFile::remove(german);
        });

        QTemporaryDir home;
        QVERIFY(home.isValid());
        QDir(home.path()).mkpath(QStringLiteral(".config"));
        QDir(home.path()).mkpath(QStringLiteral("elsewhere"));
        {
            QSettings s(home.filePath(QStringLiteral(".config/Tovan.conf")), QSettings::IniFormat);
            s.setValue(QStringLiteral("Admin/show_main_splash"), false);
            s.setValue(QStringLiteral("Admin/show_connect_dialog"), false);
            s.setValue(QStringLiteral("Admin/preferred_language_1"), 4); // German
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tovan.startup.debug=true"));
        // No library path of the build may help it find its SDK library.
        env.remove(QStringLiteral("LD_LIBRARY_PATH"));

        QProcess console;
        console.setProcessEnvironment(env);
        console.setWorkingDirectory(home.filePath(QStringLiteral("elsewhere")));
        console.start(m_prefix + QStringLiteral("/bin/tadmin"), {});
        QVERIFY(console.waitForStarted());
        QString diagnostics;
        QTRY_VERIFY_WITH_TIMEOUT((diagnostics += QString::fromLocal8Bit(console.readAllStandardError()),
                                  diagnostics.contains(QLatin1String("tovan.startup: idle"))
                                      || console.state() == QProcess::NotRunning),
                                 60000);

        QLocalSocket client;
        client.connectToServer(home.filePath(QStringLiteral("TovanAdminHidden")));
        QVERIFY2(client.waitForConnected(5000), qPrintable(diagnostics));
        client.write("close\n");
        QVERIFY(client.waitForBytesWritten(2000));
        QVERIFY(console.waitForFinished(20000));
        diagnostics += QString::fromLocal8Bit(console.readAllStandardError());
        QCOMPARE(console.exitStatus(), QProcess::NormalExit);
        QCOMPARE(console.exitCode(), 0);

        const QString folder = QFileInfo(m_programDir).canonicalFilePath();
        for (const QString &line : {QStringLiteral("program folder \"%1\"").arg(folder),
                                    QStringLiteral("translation \"tadmin_de.qm\""),
                                    QStringLiteral("plug-in \"demoadmin.dll\""),
                                    QStringLiteral("plug-in \"good.dll\"")})
            QVERIFY2(diagnostics.contains(line), qPrintable(line + QStringLiteral(" missing in:\n") + diagnostics));
        // It ended as usual, writing its settings.
        QSettings s(home.filePath(QStringLiteral(".config/Tovan.conf")), QSettings::IniFormat);
        QVERIFY(s.contains(QStringLiteral("Admin/width")));
    }

    // A plug-in author with nothing but the installed SDK and pkg-config.
    void pluginThroughPkgConfig()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pkg-config")).isEmpty())
            QSKIP("pkg-config is not installed");
        // The file names no absolute folder: it works from a moved prefix.
        const QString pcFile = m_prefix + QStringLiteral("/lib/pkgconfig/tovansdk.pc");
        QVERIFY(!readText(pcFile).contains(m_prefix));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PKG_CONFIG_PATH"), m_prefix + QStringLiteral("/lib/pkgconfig"));
        const Outcome flags = run(QStringLiteral("pkg-config"),
                                  {QStringLiteral("--cflags"), QStringLiteral("--libs"), QStringLiteral("tovansdk")},
                                  env);
        QVERIFY2(flags.ok, qPrintable(flags.output));
        const QStringList words = flags.output.section(QLatin1Char('\n'), 1).simplified().split(QLatin1Char(' '));
        auto folders = [&words](const QString &option) {
            QStringList result;
            for (const QString &word : words)
                if (word.startsWith(option))
                    result << QFileInfo(word.mid(option.size())).canonicalFilePath();
            return result;
        };
        QVERIFY2(folders(QStringLiteral("-I")).contains(QFileInfo(m_prefix + QStringLiteral("/include")).canonicalFilePath()),
                 qPrintable(flags.output));
        QVERIFY2(folders(QStringLiteral("-L")).contains(QFileInfo(m_programDir).canonicalFilePath()), qPrintable(flags.output));
        // A module built with these flags exports only its record.
        QVERIFY2(words.contains(QStringLiteral("-fvisibility=hidden")), qPrintable(flags.output));
        QVERIFY2(words.contains(QStringLiteral("-fvisibility-inlines-hidden")), qPrintable(flags.output));

        const QString module = m_dir.filePath(QStringLiteral("pc/myplugin.dll"));
        QDir().mkpath(m_dir.filePath(QStringLiteral("pc")));
        // The metadata record comes from the installed generator script, run
        // by hand as docs/SDK.md shows.
        const QString record = m_dir.filePath(QStringLiteral("pc/myplugin_record.cpp"));
        const Outcome generated = run(fromBuild(TOVAN_CMAKE_COMMAND),
                                      {QStringLiteral("-DOUTPUT=") + record, QStringLiteral("-DID=4242"),
                                       QStringLiteral("-DMAJOR_VERSION=5"), QStringLiteral("-DMINOR_VERSION=3"),
                                       QStringLiteral("-DNAME=My Server"), QStringLiteral("-P"),
                                       m_prefix + QStringLiteral("/lib/cmake/TovanSDK/TovanPluginRecordGenerate.cmake")},
                                      env);
        QVERIFY2(generated.ok, qPrintable(generated.output));
        const Outcome built = run(fromBuild(TOVAN_CXX_COMPILER),
                                  QStringList{QStringLiteral("-std=c++17"), QStringLiteral("-fPIC"),
                                              QStringLiteral("-shared"), QStringLiteral("-Wall"),
                                              QStringLiteral("-Werror"), QStringLiteral("-o"), module,
                                              fromBuild(TOVAN_OUTSIDE_PLUGIN_SOURCE), record}
                                      + words,
                                  env);
        QVERIFY2(built.ok, qPrintable(built.output));

        KontContainer console;
        registerPlugins(console, m_dir.filePath(QStringLiteral("pc")));
        QCOMPARE(console.runInt(0, TovanKeys::Modules), 10001);
        QCOMPARE(console.runString(10000, TovanKeys::Name), QStringLiteral("My Server"));
    }

    // The console tells the desktop the entry that is installed, whose icon
    // is installed in every size; its windows carry the same icon.
    void desktopIdentity()
    {
        Startup::identifyApplication();
        const QString id = QGuiApplication::desktopFileName();
        QCOMPARE(id, fromBuild(TOVAN_APPLICATION_ID));
        const QString entry = readText(m_prefix + QStringLiteral("/share/applications/") + id
                                       + QStringLiteral(".desktop"));
        QVERIFY(entry.contains(QStringLiteral("\nIcon=") + id + QLatin1Char('\n')));
        QVERIFY(entry.contains(QStringLiteral("\nExec=tadmin\n")));
        QVERIFY(readText(m_prefix + QStringLiteral("/share/metainfo/") + id + QStringLiteral(".metainfo.xml"))
                    .contains(QStringLiteral("<launchable type=\"desktop-id\">") + id + QStringLiteral(".desktop<")));

        const QIcon icon = QGuiApplication::windowIcon();
        for (int size : {16, 32, 48, 64, 128, 256}) {
            const QString installed = m_prefix + QStringLiteral("/share/icons/hicolor/%1x%1/apps/").arg(size) + id
                                      + QStringLiteral(".png");
            const QImage file = QImage(installed).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(file.size(), QSize(size, size));
            // The windows carry the sizes up to 128 pixels.
            if (size > 128)
                continue;
            const QImage shown = icon.pixmap(QSize(size, size)).toImage().convertToFormat(
                QImage::Format_ARGB32_Premultiplied);
            QVERIFY2(shown == file, qPrintable(QString::number(size)));
        }
        QVERIFY(QFileInfo(m_prefix + QStringLiteral("/share/icons/hicolor/scalable/apps/") + id
                          + QStringLiteral(".svg"))
                    .isFile());
    }

    // The desktop entry's and the metainfo's texts are in every language of
    // the console: each text the desktop shows has all six translations.
    void desktopTranslations()
    {
        const QStringList languages{QStringLiteral("cs"), QStringLiteral("sk"), QStringLiteral("de"),
                                    QStringLiteral("fr"), QStringLiteral("ru"), QStringLiteral("nl")};
        const QString id = fromBuild(TOVAN_APPLICATION_ID);
        const QString entry = readText(m_prefix + QStringLiteral("/share/applications/") + id
                                       + QStringLiteral(".desktop"));
        QStringList missing;
        for (const char *key : {"Name", "GenericName", "Comment", "Keywords"}) {
            QVERIFY(entry.contains(QStringLiteral("\n%1=").arg(QLatin1String(key))));
            for (const QString &language : languages)
                if (!entry.contains(QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), language)))
                    missing << QStringLiteral("%1[%2]").arg(QLatin1String(key), language);
        }

        // Metainfo: per element name, how often it stands untranslated and
        // how often in each language; release notes stay in English.
        QFile file(m_prefix + QStringLiteral("/share/metainfo/") + id + QStringLiteral(".metainfo.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QHash<QString, QHash<QString, int>> counts;
        bool inReleases = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.name() == QLatin1String("releases"))
                inReleases = xml.isStartElement();
            if (!xml.isStartElement() || inReleases)
                continue;
            const QString name = xml.name().toString();
            if (name == QLatin1String("name") || name == QLatin1String("summary") || name == QLatin1String("p")
                || name == QLatin1String("li") || name == QLatin1String("caption"))
                ++counts[name][xml.attributes().value(QStringLiteral("xml:lang")).toString()];
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        for (const char *name : {"name", "summary", "p", "li", "caption"})
            QVERIFY2(counts.value(QLatin1String(name)).value(QString()) > 0, name);
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            for (const QString &language : languages)
                if (it->value(language) != it->value(QString()))
                    missing << QStringLiteral("<%1 xml:lang=\"%2\"> %3 of %4")
                                   .arg(it.key(), language)
                                   .arg(it->value(language))
                                   .arg(it->value(QString()));
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    // The validators the desktop's tools run, when they are installed.
    void validates_data()
    {
        QTest::addColumn<QString>("validator");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        const QString id = fromBuild(TOVAN_APPLICATION_ID);
        QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate") << QStringList()
                                       << QStringLiteral("share/applications/") + id + QStringLiteral(".desktop");
        QTest::newRow("metainfo") << QStringLiteral("appstreamcli")
                                  << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net")}
                                  << QStringLiteral("share/metainfo/") + id + QStringLiteral(".metainfo.xml");
    }

    void validates()
    {
        QFETCH(QString, validator);
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        const QString program = QStandardPaths::findExecutable(validator);
        if (program.isEmpty())
            QSKIP(qPrintable(validator + QStringLiteral(" is not installed")));
        const Outcome outcome = run(program, arguments << m_prefix + QLatin1Char('/') + file);
        QVERIFY2(outcome.ok, qPrintable(outcome.output));
        // desktop-file-validate answers 0 with errors listed for some faults.
        QVERIFY2(!outcome.output.contains(QLatin1String("error:")), qPrintable(outcome.output));
    }
};

TOVAN_TEST_MAIN(TestInstall)
#include "tst_install.moc"
