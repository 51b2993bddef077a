// The Debian package: cpack -G DEB into a temporary folder, then its file
// list, its control fields and lintian's verdict. Skipped where dpkg-deb is
// missing.

#include "tovantest.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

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

Outcome run(const QString &program, const QStringList &arguments, const QString &workDir)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The build running this test must not steer the packaging.
    for (const char *name : {"DESTDIR", "MAKEFLAGS", "MFLAGS", "MAKELEVEL"})
        env.remove(QLatin1String(name));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workDir);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(600000);
    if (!finished)
        process.kill();
    Outcome outcome;
    outcome.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    outcome.err = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QLatin1Char('\n')
                  + outcome.out + QString::fromLocal8Bit(process.readAllStandardError());
    outcome.ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return outcome;
}

} // namespace

class TestPackage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_deb;
    // Path (without the leading ".") -> the dpkg-deb -c line.
    QHash<QString, QString> m_entries;

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dpkg-deb")).isEmpty())
            QSKIP("dpkg-deb is not installed");
        QVERIFY(m_dir.isValid());
        const Outcome packed = run(fromBuild(TOVAN_CPACK_COMMAND),
                                   {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                                    fromBuild(TOVAN_CPACK_CONFIG), QStringLiteral("-B"), m_dir.path()},
                                   m_dir.path());
        QVERIFY2(packed.ok, qPrintable(packed.err));
        const QStringList debs = QDir(m_dir.path()).entryList({QStringLiteral("tovan-admin_*.deb")});
        QCOMPARE(debs.size(), 1);
        m_deb = m_dir.filePath(debs.first());

        const Outcome listed = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), m_deb}, m_dir.path());
        QVERIFY2(listed.ok, qPrintable(listed.err));
        // "-rwxr-xr-x root/root 709440 2026-12-17 01:10 ./usr/bin/x -> target"
        static const QRegularExpression line(QStringLiteral(R"(^\S+\s+\S+\s+\d+\s+\S+\s+\S+\s+\.(/\S*))"));
        for (const QString &entry : listed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch m = line.match(entry);
            QVERIFY2(m.hasMatch(), qPrintable(entry));
            m_entries.insert(m.captured(1), entry);
        }
    }

    void contents_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("mode"); // the start of dpkg-deb's mode column
        QTest::addColumn<QString>("tail"); // what the line ends with
        const QString program = QStringLiteral("/usr/") + fromBuild(TOVAN_PROGRAM_DIR);
        const QString id = fromBuild(TOVAN_APPLICATION_ID);
        const auto row = [](const QString &path, const char *mode, const QString &tail = QString()) {
            QTest::newRow(qPrintable(path)) << path << QString::fromLatin1(mode) << (tail.isEmpty() ? path : tail);
        };
        row(program + QStringLiteral("/tadmin"), "-rwxr-xr-x");
        row(program + QStringLiteral("/libtovansdk.so.1"), "l", QStringLiteral("-> libtovansdk.so.1.0.0"));
        row(program + QStringLiteral("/demoadmin.dll"), "-rw-r--r--");
        row(program + QStringLiteral("/demoadmin_1_0_de.qm"), "-rw-r--r--");
        row(program + QStringLiteral("/tovan-demo-server"), "-rwxr-xr-x");
        row(QStringLiteral("/usr/bin/tadmin"), "l", QStringLiteral("-> ../lib/tovan-admin/tadmin"));
        row(QStringLiteral("/usr/share/applications/") + id + QStringLiteral(".desktop"), "-rw-r--r--");
        row(QStringLiteral("/usr/share/metainfo/") + id + QStringLiteral(".metainfo.xml"), "-rw-r--r--");
        for (const char *size : {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256"})
            row(QStringLiteral("/usr/share/icons/hicolor/%1/apps/").arg(QLatin1String(size)) + id
                    + QStringLiteral(".png"),
                "-rw-r--r--");
        row(QStringLiteral("/usr/share/icons/hicolor/scalable/apps/") + id + QStringLiteral(".svg"), "-rw-r--r--");
        row(QStringLiteral("/usr/share/doc/tovan-admin/copyright"), "-rw-r--r--");
        row(QStringLiteral("/usr/share/doc/tovan-admin/changelog.gz"), "-rw-r--r--");
        row(QStringLiteral("/usr/share/man/man1/tadmin.1.gz"), "-rw-r--r--");
        row(QStringLiteral("/usr/include/tovan/kontcontainer.h"), "-rw-r--r--");
        row(QStringLiteral("/usr/lib/cmake/TovanSDK/TovanSDKConfig.cmake"), "-rw-r--r--");
    }

    void contents()
    {
        QFETCH(QString, path);
        QFETCH(QString, mode);
        QFETCH(QString, tail);
        QVERIFY2(m_entries.contains(path), qPrintable(path + QStringLiteral(" is not in the package")));
        const QString entry = m_entries.value(path);
        QVERIFY2(entry.startsWith(mode) && entry.endsWith(tail), qPrintable(entry));
        QVERIFY2(entry.section(QLatin1Char(' '), 1, 1, QString::SectionSkipEmpty) == QLatin1String("root/root"),
                 qPrintable(entry));
    }

    // No test fixture, static library or build-tree file travels along, and
    // everything lies under /usr.
    void nothingElse()
    {
        QStringList strays;
        for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
            const QString &path = it.key();
            const bool plugin = path.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive);
            if ((!path.startsWith(QLatin1String("/usr/")) && path != QLatin1String("/"))
                || path.endsWith(QLatin1String(".a"))
                || (plugin && !path.endsWith(QLatin1String("/demoadmin.dll")))
                || path.contains(QLatin1String("/tests/")) || path.contains(QLatin1String("fixture")))
                strays << path;
        }
        QVERIFY2(strays.isEmpty(), qPrintable(strays.join(QLatin1Char(' '))));
    }

    // The run-time dependencies come from the binaries (dpkg-shlibdeps), with
    // versions; the package's own SDK library is not one of them.
    void dependencies()
    {
        const Outcome depends = run(QStringLiteral("dpkg-deb"),
                                    {QStringLiteral("-f"), m_deb, QStringLiteral("Depends")}, m_dir.path());
        QVERIFY2(depends.ok, qPrintable(depends.err));
        for (const char *package : {"libc6 (>=", "libqt6core6 (>=", "libqt6gui6 (>=", "libqt6widgets6 (>=",
                                    "libqt6network6 (>=", "libstdc++6 (>="})
            QVERIFY2(depends.out.contains(QLatin1String(package)), qPrintable(depends.out));
        QVERIFY2(!depends.out.contains(QLatin1String("tovan")), qPrintable(depends.out));
    }

    // The pkg-config file names the prefix relative to its own folder, which
    // is where pkg-config looks.
    void pkgConfigFile()
    {
        QString pc;
        for (const QString &path : m_entries.keys())
            if (path.endsWith(QLatin1String("/pkgconfig/tovansdk.pc")))
                pc = path;
        QVERIFY(pc.startsWith(QLatin1String("/usr/lib/")));
        const QString root = m_dir.filePath(QStringLiteral("root"));
        const Outcome extracted = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_deb, root}, m_dir.path());
        QVERIFY2(extracted.ok, qPrintable(extracted.err));
        QFile file(root + pc);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(text.startsWith("prefix=${pcfiledir}/../../..\n"), text.constData());
        QVERIFY2(text.contains("\nlibdir=${prefix}/" TOVAN_PROGRAM_DIR "\n"), text.constData());
    }

    void lintianFindsNoError()
    {
        const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
        if (lintian.isEmpty())
            QSKIP("lintian is not installed");
        const Outcome verdict = run(lintian, {QStringLiteral("--fail-on"), QStringLiteral("error"), m_deb},
                                    m_dir.path());
        QVERIFY2(verdict.ok, qPrintable(verdict.err));
        QVERIFY2(!verdict.out.contains(QRegularExpression(QStringLiteral("^E: "), QRegularExpression::MultilineOption)),
                 qPrintable(verdict.out));
    }
};

TOVAN_TEST_MAIN(TestPackage)
#include "tst_package.moc"
