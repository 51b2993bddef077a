#include "examine/examineanswer.h"
#include "moduleexaminer.h"
#include "moduleloader.h"
#include "modulerecord.h"
#include "registrycache.h"
#include "tovantest.h"

#include <tovan/kontcontainer.h>
#include <tovan/plugininterface.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

Q_DECLARE_METATYPE(Examination::Outcome)

namespace {

// Short, so the hanging module costs the tests little; longer in a sanitizer
// build, where every examining process needs several times the processor
// time to start, and a busy machine would let good modules run out of it.
#if defined(__SANITIZE_ADDRESS__)
constexpr int Limit = 4000;
#else
constexpr int Limit = 1500;
#endif

using Outcome = Examination::Outcome;

QString fixture(const QString &name)
{
    return TovanTest::fixtureDir() + QLatin1Char('/') + name;
}

struct Expected
{
    const char *name;
    QString path;
    Outcome outcome;
    QString reason;
};

// Every kind of module and what examining it gives, reasons in full.
QList<Expected> expectations()
{
    const auto crashed = [](const char *signal) {
        return QStringLiteral("it crashed while it was examined (%1)").arg(QLatin1String(signal));
    };
    const QString threw = QStringLiteral("its init function threw a C++ exception");
    return {
        {"segfault", fixture(QStringLiteral("bad/segfault.dll")), Outcome::Refused, crashed("SIGSEGV")},
        {"abort", fixture(QStringLiteral("bad/abort.dll")), Outcome::Refused, crashed("SIGABRT")},
        {"static constructor aborts", fixture(QStringLiteral("bad/ctorabort.dll")), Outcome::Refused,
         crashed("SIGABRT")},
        {"std::exception", fixture(QStringLiteral("bad/throw.dll")), Outcome::Refused,
         threw + QStringLiteral(": the fixture's init function gives up")},
        {"other exception", fixture(QStringLiteral("bad/throwint.dll")), Outcome::Refused, threw},
        {"exit(3)", fixture(QStringLiteral("bad/exit3.dll")), Outcome::Refused,
         QStringLiteral("it ended the examining process with exit status 3")},
        {"_exit(0)", fixture(QStringLiteral("bad/noanswer.dll")), Outcome::Refused,
         QStringLiteral("the examining process ended without an answer")},
        {"hangs", fixture(QStringLiteral("bad/hang.dll")), Outcome::Refused,
         QStringLiteral("its init function did not return within %1 s").arg(QString::number(Limit / 1000.0))},
        {"floods its pipes", fixture(QStringLiteral("bad/flood.dll")), Outcome::Refused,
         QStringLiteral("it gave an answer larger than 40 MiB")},
        {"no record", fixture(QStringLiteral("norecord.dll")), Outcome::Refused,
         QStringLiteral("it exports no \"init_interface\"")},
        {"interface version 5", fixture(QStringLiteral("iface5.dll")), Outcome::Refused,
         QStringLiteral("interface version 5, the console needs 6")},
        {"toolkit version 302", fixture(QStringLiteral("toolkit302.dll")), Outcome::Refused,
         QStringLiteral("toolkit version 302, the console needs 303")},
        {"not a library", fixture(QStringLiteral("junk.dll")), Outcome::NotLoaded,
         QStringLiteral("not a complete shared library for this system")},
        {"relative path", QStringLiteral("good.dll"), Outcome::NotLoaded, QStringLiteral("not an absolute path")},
        {"well-formed", fixture(QStringLiteral("good.dll")), Outcome::Registered, QString()},
    };
}

const char *outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Registered:
        return "registered";
    case Outcome::Refused:
        return "refused";
    case Outcome::NotLoaded:
        return "not loaded";
    }
    return "?";
}

QString describe(const Examination &examination)
{
    return QString::fromLatin1(outcomeName(examination.outcome)) + QStringLiteral(": ") + examination.reason;
}

// The metadata loading the module into this process gives.
PluginMetadata inProcess(const QString &path)
{
    const quintptr module = loadModule(path);
    const TovanInitInterface *record = resolveInterface(module);
    const PluginMetadata metadata = record ? PluginMetadata::fromPlugin(record->initFunction()) : PluginMetadata();
    unloadModule(module);
    return metadata;
}

qint32 intValue(const PluginMetadata &metadata, QLatin1String key)
{
    const auto &keys = PluginMetadata::intKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == key)
            return metadata.ints[i];
    }
    return -1;
}

QString stringValue(const PluginMetadata &metadata, QLatin1String key)
{
    const auto &keys = PluginMetadata::stringKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == key)
            return metadata.strings[i];
    }
    return QStringLiteral("?");
}

// Every key with its value, for comparisons that show what differs.
QStringList fields(const PluginMetadata &metadata)
{
    QStringList result;
    for (std::size_t i = 0; i < metadata.ints.size(); ++i)
        result << PluginMetadata::intKeys()[i] + QLatin1Char('=') + QString::number(metadata.ints[i]);
    for (std::size_t i = 0; i < metadata.strings.size(); ++i)
        result << PluginMetadata::stringKeys()[i] + QLatin1Char('=') + metadata.strings[i];
    result << QStringLiteral("icon=") + QString::fromLatin1(metadata.icon.toHex());
    result << QStringLiteral("splash=") + QString::fromLatin1(metadata.splash.toHex());
    return result;
}

// False once every child of this process has been reaped.
bool childLeft()
{
    errno = 0;
    return !(::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD);
}

int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
}

// Whether a process runs (a zombie has ended).
bool runs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close > 0 && line.mid(close + 2, 1) != "Z";
}

// Sets an environment variable for one scope.
class ScopedVariable
{
public:
    ScopedVariable(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace

class TestModuleExaminer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(fixture(QStringLiteral("bad/hang.dll"))), qPrintable(TovanTest::fixtureDir()));
        QVERIFY(QFile::exists(QStringLiteral(TOVAN_EXAMINE_PROGRAM)));
    }

    void init() { ModuleExaminer::setProgram(QStringLiteral(TOVAN_EXAMINE_PROGRAM)); }

    // One module at a time: what becomes of it, and why.
    void outcome_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("reason");
        for (const Expected &expected : expectations())
            QTest::newRow(expected.name) << expected.path << expected.outcome << expected.reason;
    }

    void outcome()
    {
        QFETCH(QString, path);
        QFETCH(Outcome, outcome);
        QFETCH(QString, reason);
        const std::vector<Examination> results = ModuleExaminer::examine({path}, Limit);
        QCOMPARE(results.size(), std::size_t(1));
        QCOMPARE(describe(results.front()), QString::fromLatin1(outcomeName(outcome)) + QStringLiteral(": ") + reason);
    }

    // Examined in its own process, a module gives the metadata it gives
    // loaded into the console.
    void metadataAsInProcess_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("icon") << QStringLiteral("good.dll");
        QTest::newRow("icon and splash") << QStringLiteral("splash.dll");
        QTest::newRow("no icon") << QStringLiteral("noicon.dll");
    }

    void metadataAsInProcess()
    {
        QFETCH(QString, file);
        const PluginMetadata expected = inProcess(fixture(file));
        QVERIFY(intValue(expected, TovanKeys::Id) > 0);
        const std::vector<Examination> results = ModuleExaminer::examine({fixture(file)}, Limit);
        QCOMPARE(results.size(), std::size_t(1));
        QCOMPARE(describe(results.front()), QStringLiteral("registered: "));
        QCOMPARE(fields(results.front().metadata), fields(expected));
    }

    // All of them in one call: they run side by side, so the call takes
    // about one limit however many hang, each result lands at its module's
    // place, and no process or descriptor is left behind.
    void allAtOnce()
    {
        QList<Expected> table = expectations();
        // Two that hang: one after the other they would take two limits.
        table.append(table.at(7));
        QCOMPARE(table.last().path, fixture(QStringLiteral("bad/hang.dll")));
        QStringList paths;
        for (const Expected &expected : table)
            paths << expected.path;
        const int descriptors = openDescriptors();
        QElapsedTimer timer;
        timer.start();
        const std::vector<Examination> results = ModuleExaminer::examine(paths, Limit);
        const qint64 elapsed = timer.elapsed();
        QCOMPARE(results.size(), std::size_t(paths.size()));
        for (qsizetype i = 0; i < paths.size(); ++i) {
            const Expected &expected = table.at(i);
            QCOMPARE(describe(results.at(std::size_t(i))),
                     QString::fromLatin1(outcomeName(expected.outcome)) + QStringLiteral(": ") + expected.reason);
        }
        QVERIFY2(elapsed < Limit + 1000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
        QVERIFY(!childLeft());
        QCOMPARE(openDescriptors(), descriptors);
    }

    // What the module meets in the examining process: nothing to read,
    // its output going nowhere (so what it prints cannot spoil the answer),
    // no descriptor of the console's but the answer pipe, even one opened
    // without close-on-exec, the offscreen platform and an application
    // object.
    void surroundings()
    {
        QTemporaryDir dir;
        const QString secret = dir.filePath(QStringLiteral("console-only"));
        QFile file(secret);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const int opened = ::open(QFile::encodeName(secret).constData(), O_RDONLY);
        QVERIFY(opened >= 0);
        const int inherited = ::dup2(opened, 300);
        ::close(opened);
        QCOMPARE(inherited, 300);
        std::vector<Examination> results;
        {
            const ScopedVariable platform("QT_QPA_PLATFORM", "xcb");
            results = ModuleExaminer::examine({fixture(QStringLiteral("bad/inspect.dll"))}, Limit);
        }
        ::close(inherited);
        QCOMPARE(results.size(), std::size_t(1));
        const Examination &inspected = results.front();
        QCOMPARE(describe(inspected), QStringLiteral("registered: "));
        QCOMPARE(stringValue(inspected.metadata, TovanKeys::Edition), QStringLiteral("/dev/null /dev/null"));
        const QString others = stringValue(inspected.metadata, TovanKeys::Configuration);
        QVERIFY2(!others.contains(QStringLiteral("console-only")) && !others.contains(QStringLiteral("300=")),
                 qPrintable(others));
        QCOMPARE(others.count(QStringLiteral("=pipe:")), 1);
        QCOMPARE(stringValue(inspected.metadata, TovanKeys::HelpMenuItem), QStringLiteral("offscreen"));
        QCOMPARE(intValue(inspected.metadata, TovanKeys::BuildVersion), 1);
    }

    // A module that starts a process of its own: the answer is taken when
    // the examining process ends, without waiting for that process to let
    // go of the pipe, and the process is killed.
    void startedProcessIsKilled()
    {
        QElapsedTimer timer;
        timer.start();
        const std::vector<Examination> results =
            ModuleExaminer::examine({fixture(QStringLiteral("bad/forker.dll"))}, Limit);
        QVERIFY2(timer.elapsed() < Limit, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
        QCOMPARE(results.size(), std::size_t(1));
        QCOMPARE(describe(results.front()), QStringLiteral("registered: "));
        const qint32 sleeper = intValue(results.front().metadata, TovanKeys::BuildVersion);
        QVERIFY(sleeper > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!runs(sleeper), 2000);
    }

    // Without its examining program the console learns nothing of a module,
    // and says so in a way the scan does not remember.
    void programMissing()
    {
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("gone/tadmin-examine"));
        ModuleExaminer::setProgram(program);
        const std::vector<Examination> results = ModuleExaminer::examine(
            {fixture(QStringLiteral("good.dll")), fixture(QStringLiteral("bad/hang.dll"))}, Limit);
        QCOMPARE(results.size(), std::size_t(2));
        for (const Examination &examination : results)
            QCOMPARE(describe(examination),
                     QStringLiteral("not loaded: the examining program \"%1\" is missing").arg(program));
        QVERIFY(!childLeft());
    }

    // Answers as a stand-in program gives them: whole, unsound, cut short,
    // too long, and reasons that need making printable.
    void answers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("expected");
        using namespace ExamineAnswer;
        QTest::newRow("nothing") << QByteArray() << QStringLiteral("refused: the examining process ended without an answer");
        QTest::newRow("header cut short") << QByteArray("X\3\0", 3)
                                          << QStringLiteral("refused: the examining process's answer is cut short");
        QTest::newRow("reason cut short") << make(Refused, "broken off").chopped(3)
                                          << QStringLiteral("refused: the examining process's answer is cut short");
        QTest::newRow("bytes after the answer")
            << make(Refused, "reason") + "R"
            << QStringLiteral("refused: the examining process's answer is longer than it says");
        QTest::newRow("unknown status") << make('Q', "what")
                                        << QStringLiteral("refused: the examining process's answer begins with an unknown byte");
        QTest::newRow("unsound record") << make(Registered, "TOVANREC")
                                        << QStringLiteral("refused: the record is cut short");
        QTest::newRow("refused") << make(Refused, "no reason at all") << QStringLiteral("refused: no reason at all");
        QTest::newRow("not loaded") << make(NotLoaded, "it does not load: gone")
                                    << QStringLiteral("not loaded: it does not load: gone");
        QTest::newRow("line break and direction override")
            << make(Refused, "one\nline \xe2\x80\xae") << QStringLiteral("refused: one\\u000aline \\u202e");
        QTest::newRow("long reason") << make(NotLoaded, QByteArray(400, 'a'))
                                     << QStringLiteral("not loaded: ") + QString(300, QLatin1Char('a')) + QChar(0x2026);
    }

    void answers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString program = standIn(dir, answer);
        QVERIFY(!program.isEmpty());
        ModuleExaminer::setProgram(program);
        const std::vector<Examination> results = ModuleExaminer::examine({fixture(QStringLiteral("good.dll"))}, Limit);
        QCOMPARE(results.size(), std::size_t(1));
        QCOMPARE(describe(results.front()), expected);
    }

    // A whole record from the examining process is the metadata it holds.
    void recordAnswer()
    {
        PluginMetadata sent = inProcess(fixture(QStringLiteral("splash.dll")));
        QVERIFY(!sent.splash.isEmpty());
        QTemporaryDir dir;
        const QString program = standIn(dir, ExamineAnswer::make(ExamineAnswer::Registered, encodeRecord(sent)));
        QVERIFY(!program.isEmpty());
        ModuleExaminer::setProgram(program);
        const std::vector<Examination> results = ModuleExaminer::examine({fixture(QStringLiteral("good.dll"))}, Limit);
        QCOMPARE(results.size(), std::size_t(1));
        QCOMPARE(describe(results.front()), QStringLiteral("registered: "));
        QCOMPARE(fields(results.front().metadata), fields(sent));
    }

private:
    // A program in dir that answers with these bytes whatever it is asked.
    static QString standIn(const QTemporaryDir &dir, const QByteArray &answer)
    {
        QFile bytes(dir.filePath(QStringLiteral("answer")));
        QFile script(dir.filePath(QStringLiteral("examine")));
        if (!bytes.open(QIODevice::WriteOnly) || bytes.write(answer) != answer.size() || !bytes.flush()
            || !script.open(QIODevice::WriteOnly))
            return QString();
        script.write("#!/bin/sh\nexec cat '" + QFile::encodeName(bytes.fileName()) + "'\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        return script.fileName();
    }
};

TOVAN_TEST_MAIN(TestModuleExaminer)
#include "tst_moduleexaminer.moc"
