// The Debian packages: dpkg-buildpackage on a copy of the source tree, then
// each package's file list, its control fields, the hardening of its
// binaries, the one version they all name, and lintian's verdict. Skipped
// where dpkg-buildpackage or debhelper is missing.

#include "tovantest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace {

QString fromBuild(const char *value)
{
    return QString::fromLocal8Bit(value);
}

struct Outcome
{
    bool ok = false;
    QString out;
    QString err;
};

Outcome run(const QString &program, const QStringList &arguments, const QString &workDir,
            const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workDir);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(1800000);
    if (!finished)
        process.kill();
    Outcome outcome;
    outcome.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    outcome.err = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QLatin1Char('\n')
                  + outcome.out + QString::fromLocal8Bit(process.readAllStandardError());
    outcome.ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return outcome;
}

// The source tree as git sees it (tracked and new files, nothing ignored),
// or, outside a git checkout, every file but the build folders.
QStringList sourceFiles(const QString &source)
{
    if (QFileInfo::exists(source + QStringLiteral("/.git"))
        && !QStandardPaths::findExecutable(QStringLiteral("git")).isEmpty()) {
        const Outcome listed = run(QStringLiteral("git"),
                                   {QStringLiteral("ls-files"), QStringLiteral("--cached"), QStringLiteral("--others"),
                                    QStringLiteral("--exclude-standard")},
                                   source);
        if (listed.ok)
            return listed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QStringList files;
    const QDir root(source);
    QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = root.relativeFilePath(it.next());
        static const QRegularExpression skipped(QStringLiteral(R"(^(build[^/]*|obj-[^/]*|\.git)/)"));
        if (!skipped.match(file).hasMatch())
            files << file;
    }
    return files;
}

} // namespace

class TestPackage : public QObject
{
    Q_OBJECT

    QString m_work;  // holds src/ and the packages dpkg-buildpackage writes beside it
    QString m_root;  // every package unpacked
    QString m_changes;
    // Package -> its .deb.
    QHash<QString, QString> m_debs;
    // Package -> path (without the leading ".") -> the dpkg-deb -c line.
    QHash<QString, QHash<QString, QString>> m_entries;

    QString field(const QString &package, const char *name)
    {
        const Outcome f = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_debs.value(package),
                                                           QString::fromLatin1(name)},
                              m_work);
        return f.out.trimmed();
    }

private Q_SLOTS:
    void initTestCase()
    {
        for (const char *tool : {"dpkg-buildpackage", "dh", "dpkg-deb"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));

        // A fixed folder in the build tree, so a compiler cache finds the
        // same command lines from one run to the next.
        m_work = fromBuild(TOVAN_BINARY_DIR) + QStringLiteral("/debian-package");
        QVERIFY(QDir(m_work).removeRecursively());
        const QString source = fromBuild(TOVAN_SOURCE_DIR);
        const QString copy = m_work + QStringLiteral("/src");
        for (const QString &file : sourceFiles(source)) {
            const QFileInfo from(source + QLatin1Char('/') + file);
            if (!from.isFile())
                continue; // deleted, not yet committed
            QVERIFY(QDir().mkpath(QFileInfo(copy + QLatin1Char('/') + file).absolutePath()));
            QVERIFY2(QFile::copy(from.filePath(), copy + QLatin1Char('/') + file), qPrintable(file));
        }

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The build running this test must not steer the packaging.
        for (const char *name : {"DESTDIR", "MAKEFLAGS", "MFLAGS", "MAKELEVEL", "CFLAGS", "CXXFLAGS", "LDFLAGS"})
            env.remove(QLatin1String(name));
        // The test suite has run already, in the build running this test.
        env.insert(QStringLiteral("DEB_BUILD_OPTIONS"),
                   QStringLiteral("nocheck parallel=%1").arg(qBound(1, QThread::idealThreadCount(), 4)));
        const Outcome built = run(QStringLiteral("dpkg-buildpackage"),
                                  {QStringLiteral("-us"), QStringLiteral("-uc"), QStringLiteral("-b")}, copy, env);
        QVERIFY2(built.ok, qPrintable(built.err.right(20000)));

        const QDir work(m_work);
        const QStringList changes = work.entryList({QStringLiteral("*.changes")});
        QCOMPARE(changes.size(), 1);
        m_changes = work.filePath(changes.first());
        m_root = m_work + QStringLiteral("/root");
        // "-rwxr-xr-x root/root 709440 2026-12-17 01:10 ./usr/bin/x -> target"
        static const QRegularExpression line(QStringLiteral(R"(^\S+\s+\S+\s+\d+\s+\S+\s+\S+\s+\.(/\S*))"));
        for (const QString &deb : work.entryList({QStringLiteral("*.deb")})) {
            const QString package = deb.section(QLatin1Char('_'), 0, 0);
            m_debs.insert(package, work.filePath(deb));
            const Outcome listed = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), work.filePath(deb)}, m_work);
            QVERIFY2(listed.ok, qPrintable(listed.err));
            for (const QString &entry : listed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                const QRegularExpressionMatch m = line.match(entry);
                QVERIFY2(m.hasMatch(), qPrintable(entry));
                m_entries[package].insert(m.captured(1), entry);
            }
            const Outcome extracted = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), work.filePath(deb), m_root},
                                          m_work);
            QVERIFY2(extracted.ok, qPrintable(extracted.err));
        }
    }

    // The console, its SDK for plug-in authors, the demo server, and the
    // debug symbols of the first and the last, all of this version.
    void packages()
    {
        QStringList names = m_debs.keys();
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("tovan-admin"), QStringLiteral("tovan-admin-dbgsym"),
                                     QStringLiteral("tovan-admin-dev"), QStringLiteral("tovan-demo-server"),
                                     QStringLiteral("tovan-demo-server-dbgsym")}));
        for (const QString &name : names)
            QCOMPARE(field(name, "Version"), fromBuild(TOVAN_VERSION));
    }

    void contents_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("mode"); // the start of dpkg-deb's mode column
        QTest::addColumn<QString>("tail"); // what the line ends with
        const QString program = QStringLiteral("/usr/") + fromBuild(TOVAN_PROGRAM_DIR);
        const QString id = fromBuild(TOVAN_APPLICATION_ID);
        const auto row = [](const char *package, const QString &path, const char *mode,
                            const QString &tail = QString()) {
            QTest::newRow(qPrintable(path)) << QString::fromLatin1(package) << path << QString::fromLatin1(mode)
                                            << (tail.isEmpty() ? path : tail);
        };
        const char *console = "tovan-admin";
        row(console, program + QStringLiteral("/tadmin"), "-rwxr-xr-x");
        row(console, program + QStringLiteral("/tadmin-examine"), "-rwxr-xr-x");
        row(console, program + QStringLiteral("/libtovansdk.so.1"), "l",
            QStringLiteral("-> libtovansdk.so.") + fromBuild(TOVAN_VERSION));
        row(console, program + QStringLiteral("/demoadmin.dll"), "-rw-r--r--");
        row(console, program + QStringLiteral("/demoadmin_1_0_de.qm"), "-rw-r--r--");
        row(console, program + QStringLiteral("/demoadmin_1_0_en.html"), "-rw-r--r--");
        row(console, program + QStringLiteral("/tadmin_de.qm"), "-rw-r--r--");
        row(console, QStringLiteral("/usr/bin/tadmin"), "l", QStringLiteral("-> ../lib/tovan-admin/tadmin"));
        row(console, QStringLiteral("/usr/share/applications/") + id + QStringLiteral(".desktop"), "-rw-r--r--");
        row(console, QStringLiteral("/usr/share/metainfo/") + id + QStringLiteral(".metainfo.xml"), "-rw-r--r--");
        for (const char *size : {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256"})
            row(console,
                QStringLiteral("/usr/share/icons/hicolor/%1/apps/").arg(QLatin1String(size)) + id
                    + QStringLiteral(".png"),
                "-rw-r--r--");
        row(console, QStringLiteral("/usr/share/icons/hicolor/scalable/apps/") + id + QStringLiteral(".svg"),
            "-rw-r--r--");
        row(console, QStringLiteral("/usr/share/doc/tovan-admin/copyright"), "-rw-r--r--");
        row(console, QStringLiteral("/usr/share/doc/tovan-admin/changelog.gz"), "-rw-r--r--");
        row(console, QStringLiteral("/usr/share/man/man1/tadmin.1.gz"), "-rw-r--r--");

        const char *dev = "tovan-admin-dev";
        row(dev, QStringLiteral("/usr/include/tovan/kontcontainer.h"), "-rw-r--r--");
        row(dev, QStringLiteral("/usr/lib/cmake/TovanSDK/TovanSDKConfig.cmake"), "-rw-r--r--");
        row(dev, program + QStringLiteral("/libtovansdk.so"), "l", QStringLiteral("-> libtovansdk.so.1"));
        row(dev, QStringLiteral("/usr/share/doc/tovan-admin-dev/SDK.md.gz"), "-rw-r--r--");
        row(dev, QStringLiteral("/usr/share/doc/tovan-admin-dev/demo-protocol.md.gz"), "-rw-r--r--");
        row(dev, QStringLiteral("/usr/share/doc/tovan-admin-dev/copyright"), "-rw-r--r--");

        const char *server = "tovan-demo-server";
        row(server, program + QStringLiteral("/tovan-demo-server"), "-rwxr-xr-x");
        row(server, QStringLiteral("/usr/bin/tovan-demo-server"), "l",
            QStringLiteral("-> ../lib/tovan-admin/tovan-demo-server"));
        row(server, QStringLiteral("/usr/share/man/man1/tovan-demo-server.1.gz"), "-rw-r--r--");
    }

    void contents()
    {
        QFETCH(QString, package);
        QFETCH(QString, path);
        QFETCH(QString, mode);
        QFETCH(QString, tail);
        const QHash<QString, QString> &entries = m_entries[package];
        QVERIFY2(entries.contains(path), qPrintable(path + QStringLiteral(" is not in ") + package));
        const QString entry = entries.value(path);
        QVERIFY2(entry.startsWith(mode) && entry.endsWith(tail), qPrintable(entry));
        QVERIFY2(entry.section(QLatin1Char(' '), 1, 1, QString::SectionSkipEmpty) == QLatin1String("root/root"),
                 qPrintable(entry));
    }

    // Each file lies in one package only; the console's package has nothing
    // for building plug-ins; no test fixture, static library or build-tree
    // file travels along; everything lies under /usr.
    void nothingElse()
    {
        QStringList strays;
        QHash<QString, QString> owner;
        for (auto p = m_entries.cbegin(); p != m_entries.cend(); ++p) {
            for (auto it = p->cbegin(); it != p->cend(); ++it) {
                const QString &path = it.key();
                if (path.endsWith(QLatin1Char('/')))
                    continue; // folders are shared
                const bool plugin = path.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive);
                const bool forAuthors = path.startsWith(QLatin1String("/usr/include/"))
                                        || path.contains(QLatin1String("/cmake/"))
                                        || path.endsWith(QLatin1String(".pc")) || path.endsWith(QLatin1String(".so"));
                if (owner.contains(path))
                    strays << path + QStringLiteral(" (also in ") + owner.value(path) + QLatin1Char(')');
                owner.insert(path, p.key());
                if (!path.startsWith(QLatin1String("/usr/")) || path.endsWith(QLatin1String(".a"))
                    || (plugin && !path.endsWith(QLatin1String("/demoadmin.dll")))
                    || path.contains(QLatin1String("/tests/")) || path.contains(QLatin1String("fixture"))
                    || (forAuthors && p.key() != QLatin1String("tovan-admin-dev")))
                    strays << path + QStringLiteral(" in ") + p.key();
            }
        }
        QVERIFY2(strays.isEmpty(), qPrintable(strays.join(QLatin1Char('\n'))));
    }

    // Run-time dependencies come from the binaries (dpkg-shlibdeps), with
    // versions; the SDK needs the console of the same version and Qt's
    // development files.
    void dependencies_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        const QString version = fromBuild(TOVAN_VERSION);
        QTest::newRow("console") << QStringLiteral("tovan-admin") << QStringLiteral("Depends")
                                 << QStringList{QStringLiteral("libc6 (>="), QStringLiteral("libqt6core6 (>="),
                                                QStringLiteral("libqt6gui6 (>="), QStringLiteral("libqt6widgets6 (>="),
                                                QStringLiteral("libqt6network6 (>="), QStringLiteral("libstdc++6 (>=")}
                                 << QStringList{QStringLiteral("tovan")};
        QTest::newRow("help pages") << QStringLiteral("tovan-admin") << QStringLiteral("Recommends")
                                    << QStringList{QStringLiteral("xdg-utils")} << QStringList();
        // QtKeychain opens libsecret only when the keyring is used.
        QTest::newRow("keyring") << QStringLiteral("tovan-admin") << QStringLiteral("Recommends")
                                 << QStringList{QStringLiteral("libsecret-1-0")} << QStringList();
        QTest::newRow("sdk") << QStringLiteral("tovan-admin-dev") << QStringLiteral("Depends")
                             << QStringList{QStringLiteral("tovan-admin (= ") + version + QLatin1Char(')'),
                                            QStringLiteral("qt6-base-dev")}
                             << QStringList();
        QTest::newRow("demo server") << QStringLiteral("tovan-demo-server") << QStringLiteral("Depends")
                                     << QStringList{QStringLiteral("libqt6network6 (>="),
                                                    QStringLiteral("libnettle8")}
                                     << QStringList{QStringLiteral("tovan"), QStringLiteral("libqt6widgets6")};
    }

    void dependencies()
    {
        QFETCH(QString, package);
        QFETCH(QString, field);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const QString value = this->field(package, qPrintable(field));
        for (const QString &p : present)
            QVERIFY2(value.contains(p), qPrintable(field + QStringLiteral(": ") + value));
        for (const QString &a : absent)
            QVERIFY2(!value.contains(a), qPrintable(field + QStringLiteral(": ") + value));
    }

    // Every binary is hardened as dpkg-buildflags' hardening=+all makes it:
    // read-only relocations bound at start, position-independent programs,
    // the stack protector, and _FORTIFY_SOURCE's checked functions where
    // the code has calls to check.
    void hardened_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("program");
        // Whether its code calls functions _FORTIFY_SOURCE replaces with
        // checked ones (with sizes known when compiling).
        QTest::addColumn<bool>("fortified");
        const QString program = QStringLiteral("/usr/") + fromBuild(TOVAN_PROGRAM_DIR);
        QTest::newRow("console") << program + QStringLiteral("/tadmin") << true << false;
        QTest::newRow("examining program") << program + QStringLiteral("/tadmin-examine") << true << false;
        QTest::newRow("demo server") << program + QStringLiteral("/tovan-demo-server") << true << true;
        QTest::newRow("sdk library") << program + QStringLiteral("/libtovansdk.so.") + fromBuild(TOVAN_VERSION)
                                     << false << true;
        QTest::newRow("demo plug-in") << program + QStringLiteral("/demoadmin.dll") << false << false;
    }

    void hardened()
    {
        QFETCH(QString, path);
        QFETCH(bool, program);
        QFETCH(bool, fortified);
        if (QStandardPaths::findExecutable(QStringLiteral("readelf")).isEmpty())
            QSKIP("readelf is not installed");
        const QString file = m_root + path;
        const Outcome elf = run(QStringLiteral("readelf"),
                                {QStringLiteral("-W"), QStringLiteral("--file-header"),
                                 QStringLiteral("--program-headers"), QStringLiteral("--dynamic"),
                                 QStringLiteral("--dyn-syms"), file},
                                m_work);
        QVERIFY2(elf.ok, qPrintable(elf.err));
        const QString &o = elf.out;
        QVERIFY2(o.contains(QLatin1String("GNU_RELRO")), "no read-only relocations");
        QVERIFY2(o.contains(QRegularExpression(QStringLiteral(R"(\(FLAGS\)\s.*\bBIND_NOW\b|\(FLAGS_1\)\s.*\bNOW\b)"))),
                 "no immediate binding");
        if (program) {
            QVERIFY2(o.contains(QRegularExpression(QStringLiteral(R"(Type:\s+DYN)"))), "not position-independent");
            QVERIFY2(o.contains(QRegularExpression(QStringLiteral(R"(\(FLAGS_1\)\s.*\bPIE\b)"))), "not PIE");
        }
        QVERIFY2(o.contains(QLatin1String("__stack_chk_fail")), "no stack protector");
        if (fortified)
            QVERIFY2(o.contains(QRegularExpression(QStringLiteral(R"(__(?!stack_)\w+_chk\b)"))), "no checked function");
    }

    // One version: the package's is the project's, and so are the SDK's
    // CMake and pkg-config files', the manual pages' and the metainfo's
    // newest release.
    void oneVersion_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("pattern"); // %1 is the version
        QTest::newRow("pkg-config") << QStringLiteral("/usr/lib/*/pkgconfig/tovansdk.pc")
                                    << QStringLiteral("\nVersion: %1\n");
        QTest::newRow("cmake") << QStringLiteral("/usr/lib/cmake/TovanSDK/TovanSDKConfigVersion.cmake")
                               << QStringLiteral("set(PACKAGE_VERSION \"%1\")");
        QTest::newRow("metainfo") << QStringLiteral("/usr/share/metainfo/*.metainfo.xml")
                                  << QStringLiteral("<releases>\n    <release version=\"%1\"");
        QTest::newRow("manual page") << QStringLiteral("/usr/share/man/man1/tadmin.1.gz")
                                     << QStringLiteral("\"Tovan Administration Console %1\"");
        QTest::newRow("demo server manual page") << QStringLiteral("/usr/share/man/man1/tovan-demo-server.1.gz")
                                                 << QStringLiteral("\"Tovan Administration Console %1\"");
    }

    void oneVersion()
    {
        QFETCH(QString, path);
        QFETCH(QString, pattern);
        // The wildcards stand for the architecture's folder and the id.
        const QRegularExpression wanted(QRegularExpression::wildcardToRegularExpression(m_root + path));
        QStringList files;
        QDirIterator it(m_root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            if (const QString found = it.next(); wanted.match(found).hasMatch())
                files << found;
        QCOMPARE(files.size(), 1);
        const QString file = files.first();
        QByteArray text;
        if (file.endsWith(QLatin1String(".gz"))) {
            const Outcome unpacked = run(QStringLiteral("gzip"), {QStringLiteral("-dc"), file}, m_work);
            QVERIFY2(unpacked.ok, qPrintable(unpacked.err));
            text = unpacked.out.toUtf8();
        } else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            text = f.readAll();
        }
        const QString expected = pattern.arg(fromBuild(TOVAN_VERSION));
        QVERIFY2(QString::fromUtf8(text).contains(expected), qPrintable(expected + QStringLiteral(" not in ") + file));
    }

    // The pkg-config file names the prefix relative to its own folder, which
    // is where pkg-config looks.
    void pkgConfigFile()
    {
        QString pc;
        for (const QString &path : m_entries.value(QStringLiteral("tovan-admin-dev")).keys())
            if (path.endsWith(QLatin1String("/pkgconfig/tovansdk.pc")))
                pc = path;
        QVERIFY(pc.startsWith(QLatin1String("/usr/lib/")));
        QFile file(m_root + pc);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(text.startsWith("prefix=${pcfiledir}/../../..\n"), text.constData());
        QVERIFY2(text.contains("\nlibdir=${prefix}/" TOVAN_PROGRAM_DIR "\n"), text.constData());
    }

    // lintian, pedantic: no error and no warning in any package.
    void lintianFindsNoErrorOrWarning()
    {
        const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
        if (lintian.isEmpty())
            QSKIP("lintian is not installed");
        const Outcome verdict = run(lintian,
                                    {QStringLiteral("--pedantic"), QStringLiteral("--fail-on"),
                                     QStringLiteral("error,warning"), m_changes},
                                    m_work);
        QVERIFY2(verdict.ok, qPrintable(verdict.err));
        QVERIFY2(!verdict.out.contains(QRegularExpression(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption)),
                 qPrintable(verdict.out));
    }
};

TOVAN_TEST_MAIN(TestPackage)
#include "tst_package.moc"
