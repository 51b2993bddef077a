#include "moduleimage.h"
#include "pluginregistry.h"
#include "registrycache.h"
#include "pluginlog.h"
#include "tovantest.h"

#include <tovan/kontcontainer.h>
#include <tovan/plugininterface.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QLoggingCategory>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

QString fixture(const QString &name)
{
    return TovanTest::fixtureDir() + QLatin1Char('/') + name;
}

bool stage(const QTemporaryDir &dir, const QStringList &names)
{
    for (const QString &name : names) {
        if (!QFile::copy(fixture(name), dir.filePath(name)))
            return false;
    }
    return true;
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

int modeOf(const QString &path)
{
    struct stat status;
    return ::lstat(encoded(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

ModuleFileIdentity identityOf(const QString &path)
{
    ModuleFileIdentity identity;
    if (!identity.read(encoded(path)))
        return ModuleFileIdentity();
    return identity;
}

// What a scan registered, section by section: the file and the plug-in's
// name.
QStringList scan(const QString &dir, RegistryCache *cache)
{
    KontContainer container;
    registerPlugins(container, dir, cache);
    QStringList result;
    for (const int s : pluginSections(container))
        result << container.runString(s, TovanKeys::Path) + QLatin1Char(' ') + container.runString(s, TovanKeys::Name);
    return result;
}

// Every entry below root, links not followed, with its inode, type and mode,
// owner, size and, for plain files, content: anything written, replaced or
// chmodded there changes it.
QStringList snapshot(const QString &root)
{
    QStringList result;
    auto describe = [&result, &root](const QString &path) {
        struct stat status;
        if (::lstat(encoded(path).constData(), &status) != 0)
            return;
        QString line = QStringLiteral("%1 %2 %3 %4 %5")
                           .arg(QDir(root).relativeFilePath(path))
                           .arg(quint64(status.st_ino))
                           .arg(status.st_mode, 0, 8)
                           .arg(status.st_uid)
                           .arg(qint64(status.st_size));
        if (S_ISLNK(status.st_mode)) {
            line += QStringLiteral(" -> ") + QFileInfo(path).symLinkTarget();
        } else if (S_ISREG(status.st_mode)) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                line += QLatin1Char(' ') + QString::fromLatin1(file.readAll().toHex());
        }
        result << line;
    };
    describe(root);
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        describe(it.next());
    result.sort();
    return result;
}


ModuleFileIdentity madeUp(const QByteArray &content)
{
    ModuleFileIdentity identity;
    identity.device = 2049;
    identity.inode = 1234567;
    identity.size = 81920;
    identity.modifiedNs = 1700000000000000000;
    identity.changedNs = 1700000000000000000;
    identity.content = content;
    return identity;
}

ModuleVerdict refusedFor(const QString &reason)
{
    ModuleVerdict verdict;
    verdict.refusal = reason;
    return verdict;
}

ModuleVerdict registeredAs(const QString &name, const QString &helpMenuItem)
{
    ModuleVerdict verdict;
    verdict.registered = true;
    verdict.metadata.ints[0] = 4242;
    verdict.metadata.strings[0] = QStringLiteral("6.4.2");
    verdict.metadata.strings[1] = name;
    verdict.metadata.strings[7] = helpMenuItem;
    return verdict;
}

// The cache file ends in a checksum of what precedes it; a test that
// changes bytes on purpose puts the right one back, so that only the change
// itself can make the reader refuse the file.
QByteArray resealed(QByteArray bytes)
{
    constexpr qsizetype CheckBytes = sizeof(quint64);
    const quint64 check = quint64(qHashBits(bytes.constData(), size_t(bytes.size() - CheckBytes), 0));
    std::memcpy(bytes.data() + bytes.size() - CheckBytes, &check, CheckBytes);
    return bytes;
}

// A text as the file holds it (UTF-16, big-endian).
QByteArray utf16(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text)
        bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    return bytes;
}

} // namespace

class TestRegistryCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { RegistryCache::setConsoleIdentityForTesting(QByteArray()); }

    // The cache folder is used only when it is a real folder of this user's
    // that nobody else may write to, and made only in a folder of this
    // user's; otherwise the scan goes on without the cache and nothing
    // there, nor where a link points, is made, written or chmodded.
    void cacheFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("used");
        QTest::newRow("missing, made private") << QStringLiteral("missing") << true;
        QTest::newRow("missing, and the folder above") << QStringLiteral("missing parent") << true;
        QTest::newRow("missing, in someone else's folder") << QStringLiteral("foreign parent") << false;
        QTest::newRow("private") << QStringLiteral("private") << true;
        QTest::newRow("symbolic link to a folder") << QStringLiteral("link") << false;
        QTest::newRow("writable by the group") << QStringLiteral("group") << false;
        QTest::newRow("writable by others") << QStringLiteral("others") << false;
        QTest::newRow("someone else's") << QStringLiteral("foreign") << false;
        QTest::newRow("a plain file") << QStringLiteral("file") << false;
    }

    void cacheFolder()
    {
        QFETCH(QString, folder);
        QFETCH(bool, used);
        if (folder.startsWith(QLatin1String("foreign")) && ::geteuid() != 0)
            QSKIP("only root can give a folder to another user");
        QTemporaryDir plugins;
        QVERIFY(stage(plugins, {QStringLiteral("good.dll"), QStringLiteral("splash.dll")}));
        const QStringList expected = scan(plugins.path(), nullptr);
        QCOMPARE(expected.size(), 2);

        QTemporaryDir root;
        const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
        const QString parent = root.filePath(QStringLiteral("cache"));
        const QString cacheFolder = parent + QStringLiteral("/tovan");
        if (folder != QLatin1String("missing parent"))
            QVERIFY(QDir().mkdir(parent));
        QVERIFY(QDir().mkdir(elsewhere));
        QCOMPARE(::chmod(encoded(elsewhere).constData(), 0755), 0);
        QVERIFY(QFile::copy(fixture(QStringLiteral("junk.dll")), elsewhere + QStringLiteral("/kept")));
        if (folder == QLatin1String("link")) {
            QCOMPARE(::symlink(encoded(elsewhere).constData(), encoded(cacheFolder).constData()), 0);
        } else if (folder == QLatin1String("file")) {
            QVERIFY(QFile::copy(fixture(QStringLiteral("junk.dll")), cacheFolder));
        } else if (folder == QLatin1String("foreign parent")) {
            QCOMPARE(::chown(encoded(parent).constData(), 65534, 65534), 0);
        } else if (!folder.startsWith(QLatin1String("missing"))) {
            QVERIFY(QDir().mkdir(cacheFolder));
            const mode_t mode = folder == QLatin1String("group") ? 0770 : folder == QLatin1String("others") ? 0703 : 0700;
            QCOMPARE(::chmod(encoded(cacheFolder).constData(), mode), 0);
            if (folder == QLatin1String("foreign"))
                QCOMPARE(::chown(encoded(cacheFolder).constData(), 65534, 65534), 0);
        }
        const QStringList before = snapshot(root.path());

        const QString cacheFile = cacheFolder + QStringLiteral("/plugins.cache");
        PluginLog log;
        {
            RegistryCache cache(cacheFile);
            QCOMPARE(cache.isUsed(), used);
            QCOMPARE(scan(plugins.path(), &cache), expected);
            QVERIFY(cache.save());
        }
        QCOMPARE(log.lines(QStringLiteral("plug-in cache not used")).size(), used ? 0 : 1);
        if (!used) {
            QCOMPARE(snapshot(root.path()), before);
            return;
        }
        const QFileInfo written(cacheFile);
        QVERIFY(written.isFile() && !written.isSymLink());
        QCOMPARE(modeOf(cacheFile), 0600);
        QCOMPARE(modeOf(cacheFolder), 0700);
        // Nothing else is left in the folder (no temporary file).
        QCOMPARE(QDir(cacheFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("plugins.cache")});
        RegistryCache again(cacheFile);
        QVERIFY(again.find(QStringLiteral("good.dll"), identityOf(plugins.filePath(QStringLiteral("good.dll")))));
    }

    // A cache file that is a symbolic link is neither read nor written
    // through: the file it points to stays as it was.
    void cacheFileLink()
    {
        QTemporaryDir plugins;
        QVERIFY(stage(plugins, {QStringLiteral("good.dll")}));
        QTemporaryDir root;
        const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkdir(elsewhere));
        const QString target = elsewhere + QStringLiteral("/precious");
        QVERIFY(QFile::copy(fixture(QStringLiteral("junk.dll")), target));
        QCOMPARE(::chmod(encoded(target).constData(), 0644), 0);
        const QString cacheFolder = root.filePath(QStringLiteral("tovan"));
        QVERIFY(QDir().mkdir(cacheFolder));
        QCOMPARE(::chmod(encoded(cacheFolder).constData(), 0700), 0);
        const QString cacheFile = cacheFolder + QStringLiteral("/plugins.cache");
        QCOMPARE(::symlink(encoded(target).constData(), encoded(cacheFile).constData()), 0);
        const QStringList before = snapshot(elsewhere);

        PluginLog log;
        {
            RegistryCache cache(cacheFile);
            QCOMPARE(scan(plugins.path(), &cache).size(), 1);
            QVERIFY(cache.save());
        }
        QCOMPARE(log.lines(QStringLiteral("not read: it is a symbolic link")).size(), 1);
        QCOMPARE(snapshot(elsewhere), before);
        // The link itself may stay or give way to a file of the cache's own.
        const QFileInfo link(cacheFile);
        if (link.isSymLink()) {
            QCOMPARE(link.symLinkTarget(), target);
        } else {
            QVERIFY(link.isFile());
            RegistryCache again(cacheFile);
            QVERIFY(again.find(QStringLiteral("good.dll"), identityOf(plugins.filePath(QStringLiteral("good.dll")))));
        }
    }

    // Two builds of the console that share one plug-in folder each keep a
    // file of their own, and each settles after one start: the next start
    // finds every module and writes nothing.
    void consoleBuilds()
    {
        QTemporaryDir plugins;
        QVERIFY(stage(plugins, {QStringLiteral("good.dll"), QStringLiteral("splash.dll")}));
        const QString good = plugins.filePath(QStringLiteral("good.dll"));
        const QList<QByteArray> builds{"build one", "build two"};
        QStringList files;
        for (const QByteArray &build : builds) {
            RegistryCache::setConsoleIdentityForTesting(build);
            files << RegistryCache::fileFor(plugins.path());
            RegistryCache cache(files.last());
            QCOMPARE(scan(plugins.path(), &cache).size(), 2);
            QVERIFY(cache.save());
        }
        QVERIFY(files.at(0) != files.at(1));
        QCOMPARE(QFileInfo(files.at(0)).path(), QFileInfo(files.at(1)).path());

        for (int round = 0; round < 2; ++round) {
            for (int b = 0; b < builds.size(); ++b) {
                RegistryCache::setConsoleIdentityForTesting(builds.at(b));
                QCOMPARE(RegistryCache::fileFor(plugins.path()), files.at(b));
                const QStringList before = snapshot(QFileInfo(files.at(b)).path());
                RegistryCache cache(files.at(b));
                QVERIFY2(cache.find(QStringLiteral("good.dll"), identityOf(good)), builds.at(b).constData());
                QCOMPARE(scan(plugins.path(), &cache).size(), 2);
                QVERIFY(cache.save());
                QCOMPARE(snapshot(QFileInfo(files.at(b)).path()), before);
            }
        }
    }

    // An entry is found only for a file of exactly the identity it was
    // kept for, its content included: a module rewritten with the same size
    // within the second of the times the file system keeps has the same
    // status fields.
    void identityMatch_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("found");
        QTest::newRow("the same file") << QString() << true;
        QTest::newRow("other content, same status") << QStringLiteral("content") << false;
        QTest::newRow("no content known") << QStringLiteral("no content") << false;
        QTest::newRow("other modification time") << QStringLiteral("modified") << false;
        QTest::newRow("other status-change time") << QStringLiteral("changed") << false;
        QTest::newRow("other size") << QStringLiteral("size") << false;
        QTest::newRow("other inode") << QStringLiteral("inode") << false;
    }

    void identityMatch()
    {
        QFETCH(QString, change);
        QFETCH(bool, found);
        QTemporaryDir root;
        const QString file = root.filePath(QStringLiteral("tovan/plugins.cache"));
        ModuleFileIdentity kept = madeUp("build-id:00112233445566778899aabbccddeeff00112233");
        ModuleFileIdentity met = kept;
        if (change == QLatin1String("content"))
            met.content = "build-id:00112233445566778899aabbccddeeff00112234";
        else if (change == QLatin1String("no content"))
            kept.content = met.content = QByteArray();
        else if (change == QLatin1String("modified"))
            met.modifiedNs += 1;
        else if (change == QLatin1String("changed"))
            met.changedNs += 1;
        else if (change == QLatin1String("size"))
            met.size += 1;
        else if (change == QLatin1String("inode"))
            met.inode += 1;
        const ModuleVerdict verdict = registeredAs(QStringLiteral("Fixture Server"), QStringLiteral("Help"));
        {
            RegistryCache cache(file);
            cache.remember(QStringLiteral("m.dll"), kept, verdict);
            QVERIFY(cache.save());
        }
        RegistryCache cache(file);
        const ModuleVerdict *answer = cache.find(QStringLiteral("m.dll"), met);
        QCOMPARE(answer != nullptr, found);
        if (answer)
            QVERIFY(answer->registered && answer->metadata == verdict.metadata);
    }

    // A module file's identity carries what moduleContentId() says of it.
    void identityRead()
    {
        const QString good = fixture(QStringLiteral("good.dll"));
        const ModuleFileIdentity identity = identityOf(good);
        QVERIFY(!identity.content.isEmpty());
        QCOMPARE(identity.content, moduleContentId(good));
        QCOMPARE(int(identity.size), int(QFileInfo(good).size()));
        ModuleFileIdentity missing;
        QVERIFY(!missing.read(encoded(fixture(QStringLiteral("no such module.dll")))));
    }

    // A text that could do harm raw on a terminal (an escape sequence, a line
    // break, a mark that turns text around) anywhere in the file makes the
    // whole file untrusted: nothing in it is found.
    void untrustedText_data()
    {
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QChar>("character");
        QTest::addColumn<bool>("trusted");
        QTest::newRow("printable change") << QStringLiteral("@1") << QChar(u'x') << true;
        QTest::newRow("escape in a refusal") << QStringLiteral("@1") << QChar(u'\x1b') << false;
        QTest::newRow("line break in a refusal") << QStringLiteral("@1") << QChar(u'\n') << false;
        QTest::newRow("escape in a plug-in name") << QStringLiteral("@2") << QChar(u'\x1b') << false;
        QTest::newRow("C1 control in a plug-in name") << QStringLiteral("@2") << QChar(u'\x9b') << false;
        QTest::newRow("direction override in a help text") << QStringLiteral("@3") << QChar(u'\x202e') << false;
    }

    void untrustedText()
    {
        QFETCH(QString, placeholder);
        QFETCH(QChar, character);
        QFETCH(bool, trusted);
        QTemporaryDir root;
        const QString file = root.filePath(QStringLiteral("tovan/plugins.cache"));
        const ModuleFileIdentity refusedIdentity = madeUp("sha256:01");
        const ModuleFileIdentity goodIdentity = madeUp("sha256:02");
        {
            RegistryCache cache(file);
            cache.remember(QStringLiteral("refused.dll"), refusedIdentity, refusedFor(QStringLiteral("reason @1")));
            cache.remember(QStringLiteral("good.dll"), goodIdentity,
                           registeredAs(QStringLiteral("name @2"), QStringLiteral("help @3")));
            QVERIFY(cache.save());
        }
        QFile cacheFile(file);
        QVERIFY(cacheFile.open(QIODevice::ReadWrite));
        QByteArray bytes = cacheFile.readAll();
        const qsizetype at = bytes.indexOf(utf16(placeholder));
        QVERIFY(at > 0);
        bytes.replace(at, 2, utf16(QString(character)));
        bytes = resealed(bytes);
        QVERIFY(cacheFile.seek(0) && cacheFile.write(bytes) == bytes.size());
        cacheFile.close();

        PluginLog log;
        RegistryCache cache(file);
        QCOMPARE(cache.find(QStringLiteral("refused.dll"), refusedIdentity) != nullptr, trusted);
        QCOMPARE(cache.find(QStringLiteral("good.dll"), goodIdentity) != nullptr, trusted);
        QCOMPARE(log.lines(QStringLiteral("holds a text with control characters")).size(), trusted ? 0 : 1);
    }

    // Such a text is not written in the first place: the module it came from
    // is examined again at each start, and the others stay remembered.
    void untrustedTextNotKept()
    {
        QTemporaryDir root;
        const QString file = root.filePath(QStringLiteral("tovan/plugins.cache"));
        const ModuleFileIdentity refusedIdentity = madeUp("sha256:01");
        const ModuleFileIdentity goodIdentity = madeUp("sha256:02");
        {
            RegistryCache cache(file);
            cache.remember(QStringLiteral("refused.dll"), refusedIdentity,
                           refusedFor(QStringLiteral("\x1b[2J\x1b[31mreason")));
            cache.remember(QStringLiteral("good.dll"), goodIdentity,
                           registeredAs(QStringLiteral("name"), QStringLiteral("help")));
            QVERIFY(cache.save());
        }
        RegistryCache cache(file);
        QVERIFY(!cache.find(QStringLiteral("refused.dll"), refusedIdentity));
        QVERIFY(cache.find(QStringLiteral("good.dll"), goodIdentity));
    }

    // The entry of a module removed between two scans is gone from the file
    // after the second scan's save.
    void removedModulePruned()
    {
        QTemporaryDir plugins;
        QVERIFY(stage(plugins, {QStringLiteral("good.dll"), QStringLiteral("splash.dll")}));
        QTemporaryDir root;
        const QString file = root.filePath(QStringLiteral("tovan/plugins.cache"));
        const QString splash = plugins.filePath(QStringLiteral("splash.dll"));
        const ModuleFileIdentity good = identityOf(plugins.filePath(QStringLiteral("good.dll")));
        const ModuleFileIdentity removed = identityOf(splash);
        {
            RegistryCache cache(file);
            QCOMPARE(scan(plugins.path(), &cache).size(), 2);
            QVERIFY(cache.save());
        }
        {
            RegistryCache cache(file);
            QVERIFY(cache.find(QStringLiteral("splash.dll"), removed));
        }
        QVERIFY(QFile::remove(splash));
        {
            RegistryCache cache(file);
            QCOMPARE(scan(plugins.path(), &cache).size(), 1);
            QVERIFY(cache.save());
        }
        RegistryCache cache(file);
        QVERIFY(!cache.find(QStringLiteral("splash.dll"), removed));
        QVERIFY(cache.find(QStringLiteral("good.dll"), good));
    }
};

TOVAN_TEST_MAIN(TestRegistryCache)
#include "tst_registrycache.moc"
