#include "mappedfiles.h"
#include "moduleexaminer.h"
#include "pluginmanager.h"
#include "pluginregistry.h"
#include "registrycache.h"
#include "pluginlog.h"
#include "tovantest.h"

#include <tovan/kontcontainer.h>
#include <tovan/plugininterface.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <elf.h>
#include <link.h>

#include <cstring>

extern "C" const ElfW(Ehdr) __ehdr_start;

namespace {

constexpr int First = 10000;

// The machine this test runs on, from its own ELF header.
quint16 ownMachine()
{
    return __ehdr_start.e_machine;
}

QString fixture(const QString &name)
{
    return TovanTest::fixtureDir() + QLatin1Char('/') + name;
}

// Copies fixtures into dir: "good.dll" as it is, "good.dll>other.dll" under
// another name.
bool stage(const QTemporaryDir &dir, const QStringList &entries)
{
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('>'));
        const QString target = dir.filePath(parts.value(1, parts.at(0)));
        if (!QFile::copy(fixture(parts.at(0)), target))
            return false;
    }
    return true;
}

// Whether any file below dir, or the private copy of a module file in dir
// that the console runs instead of the file, is mapped into this process.
bool mapped(const QString &dir)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = maps.readAll();
    if (text.contains(QFile::encodeName(dir)))
        return true;
    for (const QString &name : QDir(dir).entryList(QDir::Files))
        if (text.contains("/memfd:tovan:" + QFile::encodeName(name) + " (deleted)"))
            return true;
    return false;
}

// good.dll with its program header table moved to the end of the file, past
// the first kilobyte the registry reads at once. With overrun set, the moved
// table claims a loadable segment that runs past the end of the file.
QByteArray withFarProgramHeaders(bool overrun)
{
    QFile good(fixture(QStringLiteral("good.dll")));
    if (!good.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = good.readAll();
    ElfW(Ehdr) header;
    std::memcpy(&header, bytes.constData(), sizeof header);
    const qsizetype tableSize = qsizetype(header.e_phnum) * qsizetype(sizeof(ElfW(Phdr)));
    QByteArray table = bytes.mid(qsizetype(header.e_phoff), tableSize);
    if (overrun) {
        for (int i = 0; i < header.e_phnum; ++i) {
            ElfW(Phdr) segment;
            std::memcpy(&segment, table.constData() + i * qsizetype(sizeof segment), sizeof segment);
            if (segment.p_type != PT_LOAD)
                continue;
            segment.p_filesz += 1 << 20;
            segment.p_memsz += 1 << 20;
            std::memcpy(table.data() + i * qsizetype(sizeof segment), &segment, sizeof segment);
            break;
        }
    }
    bytes.append(QByteArray((8 - bytes.size() % 8) % 8, '\0'));
    header.e_phoff = decltype(header.e_phoff)(bytes.size());
    bytes.append(table);
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

struct Registry
{
    KontContainer container;
    PluginManager manager{container};
    explicit Registry(const QString &dir, RegistryCache *cache = nullptr)
    {
        container.setRunInt(0, TovanKeys::Modules, First);
        container.setRunInt(0, TovanKeys::Instances, 20000);
        manager.scan(dir, cache);
    }
    int modules() { return container.runInt(0, TovanKeys::Modules); }
    QStringList paths()
    {
        QStringList result;
        for (int s = First; s < modules(); ++s)
            result << container.runString(s, TovanKeys::Path);
        return result;
    }
    // Every key the scan writes, but the function addresses, section by
    // section: "key" for absent keys, "key=bytes" (hex) for present ones.
    QStringList contents()
    {
        using namespace TovanKeys;
        QStringList result;
        for (int s = First; s < modules(); ++s) {
            for (QLatin1String key : {Path, Id, MajorVersion, MinorVersion, BuildVersion, VextorVersion, QtVersion,
                                      QtVersionStr, DefaultPort, Name, ShortName, FileName, Edition, Configuration,
                                      HelpFileName, HelpMenuItem, MinimalWidth, MinimalHeight, PluginVersion,
                                      PluginMinVersion, Icon16, SplashScreen, MenuItem}) {
                int size = 0;
                const char *bytes = container.getData(s, key, &size);
                result << QStringLiteral("%1 %2").arg(s).arg(key)
                              + (bytes ? QLatin1Char('=') + QString::fromLatin1(QByteArray(bytes, size).toHex()) : QString());
            }
        }
        return result;
    }
};

// The modules a scan examined in a separate process, from its info lines.
QStringList examinedModules(const QStringList &lines)
{
    QStringList result;
    static const QRegularExpression examining(QStringLiteral("^I examining \"([^\"]*)\" in a separate process$"));
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = examining.match(line);
        if (match.hasMatch())
            result << match.captured(1);
    }
    result.sort();
    return result;
}

} // namespace

class TestPluginRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(fixture(QStringLiteral("good.dll"))), qPrintable(TovanTest::fixtureDir()));
    }

    // One directory entry at a time: is it registered?
    void candidates_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("registered");
        QTest::newRow("well-formed") << QStringLiteral("good.dll") << true;
        QTest::newRow("upper-case extension") << QStringLiteral("Tool.DLL") << true;
        QTest::newRow("mixed-case extension") << QStringLiteral("good.dll>Mixed.Dll") << true;
        QTest::newRow("complete suffix old.dll") << QStringLiteral("tool.old.dll") << false;
        QTest::newRow("no extension") << QStringLiteral("good.dll>gooddll") << false;
        QTest::newRow("other extension") << QStringLiteral("good.dll>good.so") << false;
        QTest::newRow("interface version 5") << QStringLiteral("iface5.dll") << false;
        QTest::newRow("toolkit version 302") << QStringLiteral("toolkit302.dll") << false;
        QTest::newRow("not a library") << QStringLiteral("junk.dll") << false;
        QTest::newRow("library cut in half") << QStringLiteral("half") << false;
        QTest::newRow("library without its last byte") << QStringLiteral("tail") << false;
        QTest::newRow("empty file") << QStringLiteral("empty") << false;
        QTest::newRow("program headers far into the file") << QStringLiteral("far.dll") << true;
        QTest::newRow("far program headers with a segment past the end") << QStringLiteral("farover.dll") << false;
        QTest::newRow("symbolic link to a plug-in") << QStringLiteral("symlink") << false;
        QTest::newRow("directory") << QStringLiteral("directory") << false;
    }

    void candidates()
    {
        QFETCH(QString, entry);
        QFETCH(bool, registered);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (entry == QLatin1String("half") || entry == QLatin1String("tail") || entry == QLatin1String("empty")) {
            QFile good(fixture(QStringLiteral("good.dll")));
            QVERIFY(good.open(QIODevice::ReadOnly));
            const QByteArray whole = good.readAll();
            const qsizetype keep = entry == QLatin1String("half") ? whole.size() / 2
                                 : entry == QLatin1String("tail") ? whole.size() - 1
                                                                  : 0;
            QFile cut(dir.filePath(entry + QStringLiteral(".dll")));
            QVERIFY(cut.open(QIODevice::WriteOnly));
            cut.write(whole.left(keep));
        } else if (entry.startsWith(QLatin1String("far"))) {
            const QByteArray bytes = withFarProgramHeaders(entry == QLatin1String("farover.dll"));
            QVERIFY(!bytes.isEmpty());
            QFile file(dir.filePath(entry));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
        } else if (entry == QLatin1String("symlink")) {
            QVERIFY(QFile::link(fixture(QStringLiteral("good.dll")), dir.filePath(QStringLiteral("link.dll"))));
        } else if (entry == QLatin1String("directory")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.dll")));
            QVERIFY(stage(dir, {QStringLiteral("good.dll>folder.dll/good.dll")}));
        } else {
            QVERIFY(stage(dir, {entry}));
        }

        Registry registry(dir.path());
        QCOMPARE(registry.modules(), registered ? First + 1 : First);
        if (registered)
            QCOMPARE(registry.paths(), QStringList{entry.section(QLatin1Char('>'), -1)});
        QVERIFY(!mapped(dir.path()));
        // Every module file the scan met says what became of it: a section, or
        // why there is none.
        for (const auto &module : registry.manager.modules()) {
            QCOMPARE(module->isRegistered(), module->section() != NoPluginSection);
            QVERIFY2(module->isRegistered() == module->errorString().isEmpty(), qPrintable(module->fileName()));
        }
        QCOMPARE(registry.manager.modules().size() - size_t(registry.manager.refusedCount()), size_t(registered ? 1 : 0));
    }

    // Names that look like modules but break a rule are told at info level,
    // with the rule; the same goes for a module built for another machine,
    // which is refused with a warning that names both machines.
    void skippedTold_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("line");
        QTest::newRow("symbolic link") << QStringLiteral("link.dll")
            << QStringLiteral("I skipped \"link.dll\": a symbolic link (modules must be plain files)");
        QTest::newRow("FIFO") << QStringLiteral("pipe.dll") << QStringLiteral("I skipped \"pipe.dll\": not a plain file");
        QTest::newRow("dotted version") << QStringLiteral("tool-2.1.dll")
            << QStringLiteral("I skipped \"tool-2.1.dll\": its complete extension is \"1.dll\", not \"dll\"");
        QTest::newRow("another machine") << QStringLiteral("arm.dll")
            << QStringLiteral("W rejected \"arm.dll\": it is built for ARM aarch64, this console runs on ");
    }

    void skippedTold()
    {
        QFETCH(QString, entry);
        QFETCH(QString, line);
        QTemporaryDir dir;
        const QString path = dir.filePath(entry);
        if (entry == QLatin1String("link.dll")) {
            QVERIFY(QFile::link(fixture(QStringLiteral("good.dll")), path));
        } else if (entry == QLatin1String("pipe.dll")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (entry == QLatin1String("arm.dll")) {
            QFile good(fixture(QStringLiteral("good.dll")));
            QVERIFY(good.open(QIODevice::ReadOnly));
            QByteArray bytes = good.readAll();
            if (ownMachine() == EM_AARCH64)
                QSKIP("the foreign module is made for aarch64, the machine this runs on");
            const quint16 machine = EM_AARCH64;
            std::memcpy(bytes.data() + offsetof(ElfW(Ehdr), e_machine), &machine, sizeof machine);
            QFile arm(path);
            QVERIFY(arm.open(QIODevice::WriteOnly));
            QCOMPARE(arm.write(bytes), bytes.size());
        } else {
            QVERIFY(stage(dir, {QStringLiteral("good.dll>") + entry}));
        }
        PluginLog log;
        Registry registry(dir.path());
        QCOMPARE(registry.modules(), First);
        const QStringList said = log.lines().filter(QRegularExpression(QStringLiteral("^[WI] (skipped|rejected) ")));
        QVERIFY2(said.size() == 1 && said.first().startsWith(line), qPrintable(said.join(QLatin1Char('\n'))));
    }

    // Sections follow the file names ignoring case; the first plug-in of a
    // name is the one offered in menus.
    void orderAndMenuItem()
    {
        QTemporaryDir dir;
        QVERIFY(stage(dir, {QStringLiteral("Tool.DLL"), QStringLiteral("noicon.dll"), QStringLiteral("good2.dll"),
                            QStringLiteral("junk.dll"), QStringLiteral("good.dll"), QStringLiteral("iface5.dll")}));
        Registry registry(dir.path());

        QCOMPARE(registry.paths(), (QStringList{QStringLiteral("good.dll"), QStringLiteral("good2.dll"),
                                                QStringLiteral("noicon.dll"), QStringLiteral("Tool.DLL")}));
        const QString name = TovanKeys::Name;
        QCOMPARE(registry.container.runString(First, name), registry.container.runString(First + 1, name));
        const QString menuItem = TovanKeys::MenuItem;
        QVERIFY(registry.container.runBool(First, menuItem));
        QVERIFY(!registry.container.contains(First + 1, menuItem));
        QVERIFY(registry.container.runBool(First + 2, menuItem));
        QVERIFY(registry.container.runBool(First + 3, menuItem));
        QCOMPARE(registry.container.runInt(0, TovanKeys::Instances), 20000);
        QVERIFY(!registry.container.hasSection(First + 4));
        QVERIFY(!mapped(dir.path()));
    }

    void metadataCopied()
    {
        QTemporaryDir dir;
        QVERIFY(stage(dir, {QStringLiteral("good.dll"), QStringLiteral("noicon.dll"), QStringLiteral("splash.dll")}));
        Registry registry(dir.path());
        QCOMPARE(registry.modules(), First + 3);
        KontContainer &c = registry.container;
        const int good = First;

        QCOMPARE(c.runInt(good, TovanKeys::Id), 4242);
        QCOMPARE(c.runInt(good, TovanKeys::MajorVersion), 5);
        QCOMPARE(c.runInt(good, TovanKeys::MinorVersion), 3);
        QCOMPARE(c.runInt(good, TovanKeys::BuildVersion), 7);
        QCOMPARE(c.runInt(good, TovanKeys::VextorVersion), 20);
        QCOMPARE(c.runInt(good, TovanKeys::QtVersion), 303);
        QCOMPARE(c.runString(good, TovanKeys::QtVersionStr), QStringLiteral("3.0.3"));
        QCOMPARE(c.runInt(good, TovanKeys::DefaultPort), 7300);
        QCOMPARE(c.runString(good, TovanKeys::Name), QStringLiteral("Fixture Server"));
        QCOMPARE(c.runString(good, TovanKeys::ShortName), QStringLiteral("good"));
        QCOMPARE(c.runString(good, TovanKeys::FileName), QStringLiteral("good"));
        QCOMPARE(c.runString(good, TovanKeys::Edition), QStringLiteral("Test"));
        QCOMPARE(c.runString(good, TovanKeys::HelpFileName), QStringLiteral("good.html"));
        QCOMPARE(c.runString(good, TovanKeys::HelpMenuItem), QStringLiteral("Fixture Server Help"));
        QCOMPARE(c.runInt(good, TovanKeys::MinimalWidth), 320);
        QCOMPARE(c.runInt(good, TovanKeys::PluginVersion), 2);
        QCOMPARE(c.runInt(good, TovanKeys::PluginMinVersion), 1);
        // Keys the plug-in leaves out are still written, as "" and 0.
        QVERIFY(c.contains(good, TovanKeys::Configuration));
        QCOMPARE(c.runString(good, TovanKeys::Configuration), QString());
        QVERIFY(c.contains(good, TovanKeys::MinimalHeight));
        QCOMPARE(c.runInt(good, TovanKeys::MinimalHeight), 0);

        // Nothing of the module was loaded: its functions are known once a
        // connection loads it.
        QCOMPARE(c.getAddress(good, TovanKeys::MainFunction), quintptr(0));
        QCOMPARE(c.getAddress(good, TovanKeys::InitFunction), quintptr(0));

        int size = 0;
        const char *icon = c.getData(good, TovanKeys::Icon16, &size);
        QVERIFY(icon);
        QCOMPARE(QImage::fromData(QByteArray(icon, size), "PNG").size(), QSize(16, 16));
        QVERIFY(!c.contains(good, TovanKeys::SplashScreen));

        // noicon.dll publishes an empty icon: no key at all.
        QCOMPARE(c.runString(First + 1, TovanKeys::Path), QStringLiteral("noicon.dll"));
        QVERIFY(!c.contains(First + 1, TovanKeys::Icon16));
        QVERIFY(!c.getData(First + 1, TovanKeys::Icon16));

        const char *splash = c.getData(First + 2, TovanKeys::SplashScreen, &size);
        QVERIFY(splash);
        QVERIFY(!QImage::fromData(QByteArray(splash, size), "PNG").isNull());
    }

    void noPlugins_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("exists");
        QTest::newRow("empty directory") << QStringList() << true;
        QTest::newRow("only non-plug-ins") << QStringList{QStringLiteral("junk.dll"), QStringLiteral("tool.old.dll"),
                                                          QStringLiteral("toolkit302.dll")}
                                           << true;
        QTest::newRow("missing directory") << QStringList() << false;
    }

    void noPlugins()
    {
        QFETCH(QStringList, entries);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        QVERIFY(stage(dir, entries));
        Registry registry(exists ? dir.path() : dir.filePath(QStringLiteral("missing")));
        QCOMPARE(registry.modules(), First);
        QVERIFY(!registry.container.hasSection(First));
    }

    // Each file the scan passes over is named with the reason; a plug-in it
    // takes is named with its section.
    void scanLogged_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("line");
        const QString good = QStringLiteral("good.dll");
        QTest::newRow("registered") << QStringList{good}
            << QStringLiteral("I registered \"good.dll\" as section 10000: \"Fixture Server\", application 4242, version 5.3, library 20");
        QTest::newRow("not a library") << QStringList{QStringLiteral("junk.dll")}
            << QStringLiteral("W rejected \"junk.dll\": it is not a shared library (no ELF file)");
        QTest::newRow("a program, no module") << QStringList{QStringLiteral("program")}
            << QStringLiteral("W rejected \"program.dll\": it exports no \"init_interface\"");
        QTest::newRow("no init_interface") << QStringList{QStringLiteral("norecord.dll")}
            << QStringLiteral("W rejected \"norecord.dll\": it exports no \"init_interface\"");
        QTest::newRow("interface version") << QStringList{QStringLiteral("iface5.dll")}
            << QStringLiteral("W rejected \"iface5.dll\": interface version 5, the console needs 6");
        QTest::newRow("toolkit version") << QStringList{QStringLiteral("toolkit302.dll")}
            << QStringLiteral("W rejected \"toolkit302.dll\": toolkit version 302, the console needs 303");
        QTest::newRow("second name of one file") << QStringList{good, QStringLiteral("hardlink")}
            << QStringLiteral("W rejected \"link.dll\": the same file as \"good.dll\", registered already");
    }

    void scanLogged()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, line);
        QTemporaryDir dir;
        for (const QString &entry : entries) {
            if (entry == QLatin1String("program")) // an ELF file the loader refuses
                QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), dir.filePath(QStringLiteral("program.dll"))));
            else if (entry == QLatin1String("hardlink"))
                QCOMPARE(::link(QFile::encodeName(dir.filePath(QStringLiteral("good.dll"))).constData(),
                                QFile::encodeName(dir.filePath(QStringLiteral("link.dll"))).constData()),
                         0);
            else
                QVERIFY(stage(dir, {entry}));
        }
        PluginLog log;
        Registry registry(dir.path());
        QCOMPARE(registry.modules(), First + (entries.contains(QStringLiteral("good.dll")) ? 1 : 0));
        const QStringList said = log.lines().filter(QRegularExpression(QStringLiteral("^[WI] (registered|rejected) ")));
        QVERIFY2(said.size() == entries.size() && said.last().startsWith(line), qPrintable(said.join(QLatin1Char('\n'))));
        // The scan loads no module into the console.
        QVERIFY(!mapped(dir.path()));
        QCOMPARE(log.lines().filter(QStringLiteral("unloaded")), QStringList());
    }

    // A second scan with the cache examines only the modules that changed
    // since the first, and registers exactly what a scan without it registers.
    void cacheBetweenScans_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("examinedAgain");
        const QStringList none;
        // toolkit302.dll is refused from its file alone, never examined.
        const QStringList examinable{QStringLiteral("good.dll"), QStringLiteral("splash.dll")};
        QTest::newRow("nothing changed") << QStringLiteral("none") << none;
        QTest::newRow("module written again") << QStringLiteral("rewrite") << QStringList{QStringLiteral("good.dll")};
        QTest::newRow("module touched") << QStringLiteral("touch") << QStringList{QStringLiteral("splash.dll")};
        QTest::newRow("another module renamed over it")
            << QStringLiteral("rename") << QStringList{QStringLiteral("good.dll")};
        QTest::newRow("module removed") << QStringLiteral("remove") << none;
        QTest::newRow("module added") << QStringLiteral("add") << QStringList{QStringLiteral("sibling.dll")};
        QTest::newRow("cache file damaged") << QStringLiteral("damage") << examinable;
        QTest::newRow("cache file cut short") << QStringLiteral("cut") << examinable;
        QTest::newRow("cache file empty") << QStringLiteral("empty") << examinable;
    }

    void cacheBetweenScans()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, examinedAgain);
        QTemporaryDir dir;
        QTemporaryDir cacheDir;
        QVERIFY(stage(dir, {QStringLiteral("good.dll"), QStringLiteral("splash.dll"), QStringLiteral("toolkit302.dll"),
                            QStringLiteral("junk.dll")}));
        const QString cacheFile = cacheDir.filePath(QStringLiteral("tovan/plugins.cache"));
        {
            PluginLog log;
            RegistryCache cache(cacheFile);
            Registry first(dir.path(), &cache);
            QCOMPARE(first.modules(), First + 2);
            QVERIFY(cache.save());
        }
        QCOMPARE(QFileInfo(cacheFile).permissions() & 0x0077, QFileDevice::Permissions());
        QCOMPARE(QFileInfo(QFileInfo(cacheFile).path()).permissions() & 0x0077, QFileDevice::Permissions());

        const QString good = dir.filePath(QStringLiteral("good.dll"));
        auto rewrite = [](const QString &path, qsizetype keep) {
            QFile file(path);
            if (!file.open(QIODevice::ReadWrite))
                return false;
            QByteArray bytes = file.readAll();
            if (keep >= 0)
                bytes.truncate(keep);
            else
                bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x20);
            return file.resize(0) && file.seek(0) && file.write(bytes) == bytes.size();
        };
        if (change == QLatin1String("rewrite")) {
            QTest::qWait(10); // another modification time, however coarse the file system's
            QVERIFY(rewrite(good, QFileInfo(good).size()));
        } else if (change == QLatin1String("touch")) {
            QFile splash(dir.filePath(QStringLiteral("splash.dll")));
            QVERIFY(splash.open(QIODevice::ReadWrite));
            QVERIFY(splash.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        } else if (change == QLatin1String("rename")) {
            QVERIFY(stage(dir, {QStringLiteral("good2.dll")}));
            QVERIFY(::rename(QFile::encodeName(dir.filePath(QStringLiteral("good2.dll"))).constData(),
                             QFile::encodeName(good).constData()) == 0);
        } else if (change == QLatin1String("remove")) {
            QVERIFY(QFile::remove(good));
        } else if (change == QLatin1String("add")) {
            QVERIFY(stage(dir, {QStringLiteral("sibling.dll")}));
        } else if (change == QLatin1String("damage")) {
            QVERIFY(rewrite(cacheFile, -1));
        } else if (change == QLatin1String("cut")) {
            QVERIFY(rewrite(cacheFile, QFileInfo(cacheFile).size() - 3));
        } else if (change == QLatin1String("empty")) {
            QVERIFY(rewrite(cacheFile, 0));
        }

        QStringList expected;
        QStringList refusals;
        {
            PluginLog log;
            Registry reference(dir.path());
            expected = reference.contents();
            refusals = log.lines().filter(QStringLiteral("W rejected"));
        }
        PluginLog log;
        RegistryCache cache(cacheFile);
        Registry second(dir.path(), &cache);
        QCOMPARE(examinedModules(log.lines()), examinedAgain);
        QCOMPARE(second.contents(), expected);
        // Refusals are told again, whether the module was loaded or not.
        QCOMPARE(log.lines().filter(QStringLiteral("W rejected")), refusals);
        QVERIFY(!mapped(dir.path()));

        // Whatever the second scan learnt is kept for the third.
        QVERIFY(cache.save());
        PluginLog thirdLog;
        RegistryCache again(cacheFile);
        Registry third(dir.path(), &again);
        QCOMPARE(examinedModules(thirdLog.lines()), QStringList());
        QCOMPARE(third.contents(), expected);
    }

    // A module whose code misbehaves while it is examined costs the scan no
    // more than the examination's time limit: every good module registers,
    // the bad one is refused with what went wrong, and the next scan does not
    // examine it again.
    void misbehavingModules_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("reason");
        QTest::newRow("init segfaults") << QStringLiteral("segfault.dll")
                                        << QStringLiteral("it crashed while it was examined (SIGSEGV)");
        QTest::newRow("init aborts") << QStringLiteral("abort.dll")
                                     << QStringLiteral("it crashed while it was examined (SIGABRT)");
        QTest::newRow("init throws") << QStringLiteral("throw.dll")
                                     << QStringLiteral("its init function threw a C++ exception");
        QTest::newRow("init calls exit(3)") << QStringLiteral("exit3.dll")
                                            << QStringLiteral("it ended the examining process with exit status 3");
        QTest::newRow("init hangs") << QStringLiteral("hang.dll")
                                    << QStringLiteral("its init function did not return within 5 s");
        QTest::newRow("static constructor aborts") << QStringLiteral("ctorabort.dll")
                                                   << QStringLiteral("it crashed while it was examined (SIGABRT)");
    }

    void misbehavingModules()
    {
        QFETCH(QString, module);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QTemporaryDir cacheDir;
        // Around the bad one, in name order: an older module and one with
        // its metadata record.
        QVERIFY(stage(dir, {QStringLiteral("good.dll>aaa.dll"), QStringLiteral("bad/%1>%1").arg(module),
                            QStringLiteral("recorded.dll>zzz.dll")}));
        const QString cacheFile = cacheDir.filePath(QStringLiteral("tovan/plugins.cache"));
        {
            PluginLog log;
            RegistryCache cache(cacheFile);
            QElapsedTimer clock;
            clock.start();
            Registry registry(dir.path(), &cache);
            // The examinations run side by side, each within its limit.
            QVERIFY2(clock.elapsed() < ModuleExaminer::DefaultTimeLimitMs + 1000, qPrintable(QString::number(clock.elapsed())));
            QCOMPARE(registry.paths(), (QStringList{QStringLiteral("aaa.dll"), QStringLiteral("zzz.dll")}));
            QCOMPARE(registry.container.runString(First + 1, TovanKeys::Name), QStringLiteral("Recorded Server"));
            const QStringList refusals = log.lines().filter(QStringLiteral("W rejected"));
            QCOMPARE(refusals.size(), 1);
            QVERIFY2(refusals.first().startsWith(QStringLiteral("W rejected \"%1\": %2").arg(module, reason)),
                     qPrintable(refusals.first()));
            QCOMPARE(examinedModules(log.lines()), (QStringList{QStringLiteral("aaa.dll"), module}));
            QVERIFY(cache.save());
        }
        PluginLog log;
        RegistryCache cache(cacheFile);
        QElapsedTimer clock;
        clock.start();
        Registry again(dir.path(), &cache);
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(examinedModules(log.lines()), QStringList());
        QCOMPARE(again.paths(), (QStringList{QStringLiteral("aaa.dll"), QStringLiteral("zzz.dll")}));
        const QStringList refusals = log.lines().filter(QStringLiteral("W rejected"));
        QCOMPARE(refusals.size(), 1);
        QVERIFY(refusals.first().contains(reason));
    }

    // After an unload the module must really be gone; when it stays, the
    // warning says why.
    void moduleThatStays_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("cause");
        QTest::newRow("another handle") << QStringLiteral("good.dll") << QStringLiteral("another handle keeps it loaded");
        QTest::newRow("unique symbols") << QStringLiteral("unique.dll") << QStringLiteral("it defines 1 unique symbols");
    }

    void moduleThatStays()
    {
        QFETCH(QString, module);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        QVERIFY(stage(dir, {module}));
        const QString path = dir.filePath(module);
        const bool unique = module == QLatin1String("unique.dll");
        QCOMPARE(uniqueSymbolCount(path), unique ? 1 : 0);

        PluginLog log;
        const quintptr first = loadModule(path);
        QVERIFY(first);
        const TovanTest::MappedFile image = TovanTest::moduleImage(first);
        QVERIFY(TovanTest::isMapped(image));
        // Some other part of the process holding the module, the way a
        // library the module loaded would: by the name the loader knows.
        void *elsewhere = nullptr;
        if (!unique) {
            Dl_info info{};
            QVERIFY(::dladdr(resolveInterface(first), &info) && info.dli_fname);
            elsewhere = ::dlopen(info.dli_fname, RTLD_NOW);
            QCOMPARE(elsewhere, reinterpret_cast<void *>(first));
        }
        QVERIFY(!unloadModule(first));
        QVERIFY(moduleInMemory(path));
        QVERIFY(TovanTest::isMapped(image));
        const QStringList stays = log.lines().filter(QStringLiteral("stays in memory"));
        QCOMPARE(stays.size(), 1);
        QVERIFY2(stays.first().startsWith(QStringLiteral("W \"%1\" stays in memory after its unload: %2").arg(path, cause)),
                 qPrintable(stays.first()));
        if (elsewhere) {
            ::dlclose(elsewhere);
            QVERIFY(!moduleInMemory(path));
            QVERIFY(!TovanTest::isMapped(image));
        }
    }

    void startsAt10000WithoutCounter()
    {
        QTemporaryDir dir;
        QVERIFY(stage(dir, {QStringLiteral("good.dll")}));
        KontContainer container;
        registerPlugins(container, dir.path());
        QCOMPARE(container.runInt(0, TovanKeys::Modules), First + 1);
        QCOMPARE(container.runString(First, TovanKeys::Path), QStringLiteral("good.dll"));
    }

    // File names on this system stop at 255 bytes (NAME_MAX), so a name over
    // 511 bytes cannot be put on disk; the cut is tested on its own.
    void pathNameCut_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("path");
        QTest::newRow("short") << QStringLiteral("good.dll") << QStringLiteral("good.dll");
        QTest::newRow("511 bytes") << QString(511, QLatin1Char('a')) << QString(511, QLatin1Char('a'));
        QTest::newRow("600 bytes") << QString(600, QLatin1Char('a')) << QString(511, QLatin1Char('a'));
        // 300 two-byte characters: 511 bytes end inside the 256th.
        QTest::newRow("cut inside a character") << QString(300, QChar(0xE9)) << QString(255, QChar(0xE9));
    }

    void pathNameCut()
    {
        QFETCH(QString, fileName);
        QTEST(registryPathName(fileName), "path");
    }

    // The layer the connect code loads modules with.
    void moduleHelpers()
    {
        QTemporaryDir dir;
        QVERIFY(stage(dir, {QStringLiteral("good.dll"), QStringLiteral("junk.dll")}));

        QCOMPARE(loadModule(QStringLiteral("good.dll")), quintptr(0)); // never by bare name
        QCOMPARE(loadModule(dir.filePath(QStringLiteral("junk.dll"))), quintptr(0));
        QCOMPARE(loadModule(dir.filePath(QStringLiteral("missing.dll"))), quintptr(0));
        QVERIFY(!resolveInterface(0));
        unloadModule(0);

        const QString path = dir.filePath(QStringLiteral("good.dll"));
        const quintptr module = loadModule(path);
        QVERIFY(module != 0);
        QCOMPARE(modulePath(module), path);
        // It runs from its private copy, never from the file in dir.
        const TovanTest::MappedFile image = TovanTest::moduleImage(module);
        QVERIFY(TovanTest::isMapped(image));
        QCOMPARE(image.name, loadedImageName(path));
        QVERIFY(!image.name.contains(dir.path()));
        QVERIFY(mapped(dir.path()));
        // A second load of the file gives the module in memory, which its
        // first handle then still holds.
        {
            PluginLog log;
            QCOMPARE(loadModule(path), module);
            QVERIFY(!unloadModule(module));
            QVERIFY(TovanTest::isMapped(image));
            QCOMPARE(log.lines().filter(QStringLiteral("another handle keeps it loaded")).size(), 1);
        }
        const TovanInitInterface *record = resolveInterface(module);
        QVERIFY(record);
        // Nothing changes the copy that runs, not even another process of
        // the user, which reaches it through this process's /proc entry.
        // (The byte tried is the one the file starts with.)
        Dl_info info{};
        QVERIFY(::dladdr(record, &info) && info.dli_fname);
        QFile copy(QFile::decodeName(info.dli_fname));
        if (copy.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
            QCOMPARE(copy.write("\x7f"), qint64(-1));
            QVERIFY(!copy.resize(0));
            QVERIFY(!copy.resize(copy.size() + 4096));
        }
        QCOMPARE(record->interfaceVersion, 6);
        QCOMPARE(record->toolkitVersion, 303);
        KontContainer *metadata = record->initFunction();
        QVERIFY(metadata);
        QCOMPARE(metadata->runInt(0, TovanKeys::Id), 4242);
        QVERIFY(unloadModule(module));
        QVERIFY(!mapped(dir.path()));
        QVERIFY(!TovanTest::isMapped(image));
        QVERIFY(!moduleInMemory(path));
        QVERIFY(loadedImageName(path).isEmpty());
    }
};

TOVAN_TEST_MAIN(TestPluginRegistry)
#include "tst_pluginregistry.moc"
