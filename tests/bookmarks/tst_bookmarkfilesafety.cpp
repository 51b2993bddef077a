// The bookmark file beside other consoles, odd files and crashes: two file
// objects on one path keep each other's edits and protection, links and
// joined or missing files lose nothing, a save killed at any step leaves no
// backup weaker than the file, and a weaker file put in place of a protected
// one is reported before it is read.
#include "bookmarkfile.h"
#include "sealedform.h"

#include "bookmarksample.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using Level = ProtectionMemory::Level;

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

const QByteArray kTwo = "decrypted:\r\n\r\n"
                        "item:1\r\nname:alpha\r\nparent:0\r\napplication:3\r\nhost:alpha.example.org\r\n"
                        "username:admin\r\npassword:1:c2VjcmV0LWFscGhh\r\n"
                        "item:2\r\nname:beta\r\nparent:0\r\napplication:3\r\nhost:beta.example.org\r\n"
                        "username:admin\r\npassword:0\r\n";
// The Base64 of alpha's password, "secret-alpha".
const QByteArray kSecretBase64 = "c2VjcmV0LWFscGhh";

// The names of the bookmarks in store, sorted.
QStringList names(const BookmarkStore &store)
{
    QStringList list;
    for (const BookmarkItem &item : store.items)
        list << item.name;
    list.sort();
    return list;
}

// One console's view of the file: its store and file object.
struct Console
{
    BookmarkStore store;
    std::unique_ptr<BookmarkFile> file;

    explicit Console(const QString &path, const QByteArray &passphrase = QByteArray())
        : file(std::make_unique<BookmarkFile>(store, path))
    {
        file->setSealedParameters(SealedForm::cheapestParameters());
        file->loadBookmarks([this, passphrase] {
            if (file->fileIsSealed())
                return file->checkSealedPassphrase(passphrase) == BookmarkFile::PassphraseCorrect;
            return file->unlock(QString::fromLocal8Bit(passphrase)) == BookmarkFile::PassphraseCorrect;
        });
    }
    void add(const QString &name)
    {
        BookmarkItem item;
        item.name = name;
        item.host = name + QStringLiteral(".example.org");
        item.username = QStringLiteral("admin");
        item.application = 3;
        store.order.append(store.addItem(item));
    }
    BookmarkFile::SaveResult::Status save() { return file->saveBookmarks().status; }
};

QStringList namesOnDisk(const QString &path, const QByteArray &passphrase = QByteArray())
{
    Console reader(path, passphrase);
    return names(reader.store);
}

void setLevel(BookmarkFile &file, Level level, const QByteArray &passphrase)
{
    if (level == Level::Sealed)
        file.setSealedPassphrase(passphrase);
    else if (level == Level::Encrypted)
        file.setPassphrase(passphrase);
    else
        file.clearPassphrase();
}

} // namespace

class TestBookmarkFileSafety : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void coreDumpsOffOnceUnlocked();
    void init();
    void twoConsolesKeepEachOthersEdits();
    void bothChangedOneBookmark_data();
    void bothChangedOneBookmark();
    void passphraseSetElsewhereIsNeverUndone_data();
    void passphraseSetElsewhereIsNeverUndone();
    void oddFiles_data();
    void oddFiles();
    void killedProtectionChangeLeavesNoWeakerBackup_data();
    void killedProtectionChangeLeavesNoWeakerBackup();
    void killedSaveAnywayNeverLeavesNoFile();
    void weakerFileInPlaceOfSealedIsReported();
    void copiesFollowTheProtection();

private:
    QString path() const { return m_dir->path() + QStringLiteral("/_admin.bkm"); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs first, while nothing in this process has held a secret.
void TestBookmarkFileSafety::coreDumpsOffOnceUnlocked()
{
    rlimit limit{};
    QCOMPARE(::getrlimit(RLIMIT_CORE, &limit), 0);
    if (limit.rlim_max == 0)
        QSKIP("core dumps are off for this process already (hard limit 0)");
    limit.rlim_cur = limit.rlim_max;
    QCOMPARE(::setrlimit(RLIMIT_CORE, &limit), 0);

    QTemporaryDir dir;
    BookmarkStore store;
    BookmarkFile file(store, dir.path() + QStringLiteral("/_admin.bkm"));
    QVERIFY(!file.saveBookmarks().failed());   // plain: nothing secret
    QCOMPARE(::getrlimit(RLIMIT_CORE, &limit), 0);
    QVERIFY(limit.rlim_cur != 0);
    file.setSealedPassphrase("passphrase");
    QCOMPARE(::getrlimit(RLIMIT_CORE, &limit), 0);
    QCOMPARE(limit.rlim_cur, rlim_t(0));
}

void TestBookmarkFileSafety::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestBookmarkFileSafety::twoConsolesKeepEachOthersEdits()
{
    QVERIFY(writeFile(path(), kTwo));
    Console a(path());
    Console b(path());
    a.add(QStringLiteral("from-a"));
    QCOMPARE(a.save(), BookmarkFile::SaveResult::Written);
    // B's new bookmark has the id A's got: both stay, under ids of their own.
    b.add(QStringLiteral("from-b"));
    const BookmarkFile::SaveResult merged = b.file->saveBookmarks();
    QCOMPARE(merged.status, BookmarkFile::SaveResult::Written);
    QVERIFY(merged.merged && merged.storeChanged);
    QCOMPARE(names(b.store), QStringList({QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("from-a"), QStringLiteral("from-b")}));

    // A removes one and adds one; B's addition stays, the removal holds.
    a.store.items.remove(-1);
    a.store.order.removeAll(-1);
    a.add(QStringLiteral("from-a-2"));
    QCOMPARE(a.save(), BookmarkFile::SaveResult::Written);
    QCOMPARE(namesOnDisk(path()), QStringList({QStringLiteral("beta"), QStringLiteral("from-a"), QStringLiteral("from-a-2"), QStringLiteral("from-b")}));
    // A save with nothing new here keeps everything the other wrote.
    QCOMPARE(b.save(), BookmarkFile::SaveResult::Written);
    QCOMPARE(namesOnDisk(path()), QStringList({QStringLiteral("beta"), QStringLiteral("from-a"), QStringLiteral("from-a-2"), QStringLiteral("from-b")}));
    // The file watcher's path takes the same changes without a save.
    a.add(QStringLiteral("from-a-3"));
    QCOMPARE(a.save(), BookmarkFile::SaveResult::Written);
    QCOMPARE(b.file->takeOutsideChanges(), BookmarkFile::OutsideChange::Taken);
    QCOMPARE(names(b.store), QStringList({QStringLiteral("beta"), QStringLiteral("from-a"), QStringLiteral("from-a-2"), QStringLiteral("from-a-3"), QStringLiteral("from-b")}));
    QCOMPARE(b.file->takeOutsideChanges(), BookmarkFile::OutsideChange::None);
}

void TestBookmarkFileSafety::bothChangedOneBookmark_data()
{
    QTest::addColumn<bool>("keepMine");
    QTest::newRow("keep this console's") << true;
    QTest::newRow("keep the other's") << false;
}

void TestBookmarkFileSafety::bothChangedOneBookmark()
{
    QFETCH(bool, keepMine);
    QVERIFY(writeFile(path(), kTwo));
    Console a(path());
    Console b(path());
    a.store.items[-2].host = QStringLiteral("from-a.example.org");
    b.store.items[-2].host = QStringLiteral("from-b.example.org");
    b.add(QStringLiteral("only-b"));
    QCOMPARE(a.save(), BookmarkFile::SaveResult::Written);
    const QByteArray afterA = readFile(path());

    const BookmarkFile::SaveResult asked = b.file->saveBookmarks();
    QCOMPARE(asked.status, BookmarkFile::SaveResult::NeedsMergeChoice);
    QVERIFY2(asked.errorString.contains(QStringLiteral("beta")), qPrintable(asked.errorString));
    QCOMPARE(readFile(path()), afterA);

    b.file->setMergePreference(keepMine ? BookmarkMerge::Prefer::Mine : BookmarkMerge::Prefer::Theirs);
    QCOMPARE(b.save(), BookmarkFile::SaveResult::Written);
    Console reader(path());
    const BookmarkItem *beta = nullptr;
    for (const BookmarkItem &item : reader.store.items)
        beta = item.name == QLatin1String("beta") ? &item : beta;
    QVERIFY(beta);
    QCOMPARE(beta->host, keepMine ? QStringLiteral("from-b.example.org") : QStringLiteral("from-a.example.org"));
    QCOMPARE(names(reader.store), QStringList({QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("only-b")}));
}

void TestBookmarkFileSafety::passphraseSetElsewhereIsNeverUndone_data()
{
    QTest::addColumn<int>("form");
    QTest::newRow("older form") << int(Level::Encrypted);
    QTest::newRow("sealed") << int(Level::Sealed);
}

void TestBookmarkFileSafety::passphraseSetElsewhereIsNeverUndone()
{
    QFETCH(int, form);
    const Level level = Level(form);
    QVERIFY(writeFile(path(), kTwo));
    Console a(path());
    Console b(path());
    setLevel(*a.file, level, "team passphrase");
    QCOMPARE(a.save(), BookmarkFile::SaveResult::Written);
    const QByteArray protectedFile = readFile(path());
    QCOMPARE(BookmarkFile::levelOf(protectedFile), level);

    // B, still plain, saves an addition: nothing is written until B knows
    // the passphrase, and then in A's form.
    b.add(QStringLiteral("from-b"));
    const BookmarkFile::SaveResult asked = b.file->saveBookmarks();
    QCOMPARE(asked.status, BookmarkFile::SaveResult::NeedsPassphrase);
    QCOMPARE(readFile(path()), protectedFile);
    QCOMPARE(b.file->unlock(QStringLiteral("team passphrase")), BookmarkFile::PassphraseCorrect);
    QCOMPARE(b.save(), BookmarkFile::SaveResult::Written);
    const QByteArray merged = readFile(path());
    QCOMPARE(BookmarkFile::levelOf(merged), level);
    QVERIFY(!merged.contains(kSecretBase64));
    QVERIFY(!readFile(b.file->backupPath()).contains(kSecretBase64));
    QCOMPARE(namesOnDisk(path(), "team passphrase"), QStringList({QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("from-b")}));
}

void TestBookmarkFileSafety::oddFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("two files joined") << "joined";
    QTest::newRow("file missing, its backup there") << "backup";
    QTest::newRow("link to a file of the user's") << "own link";
    QTest::newRow("link to a device") << "device link";
    QTest::newRow("link to nothing") << "dangling link";
}

void TestBookmarkFileSafety::oddFiles()
{
    QFETCH(QString, kind);
    const QString other = m_dir->path() + QStringLiteral("/elsewhere.bkm");
    if (kind == QLatin1String("joined")) {
        // cat a b > _admin.bkm: the same ids twice, every record kept.
        QVERIFY(writeFile(path(), kTwo + kTwo.mid(14)));
        Console console(path());
        QCOMPARE(console.file->renumberedRecords(), 2);
        QCOMPARE(console.store.items.size(), 4);
        QCOMPARE(console.save(), BookmarkFile::SaveResult::Written);
        QCOMPARE(namesOnDisk(path()), QStringList({QStringLiteral("alpha"), QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("beta")}));
    } else if (kind == QLatin1String("backup")) {
        QVERIFY(writeFile(path() + QStringLiteral(".bak"), kTwo));
        Console console(path());
        QCOMPARE(console.file->backupToRestore(), path() + QStringLiteral(".bak"));
        QVERIFY(console.store.items.isEmpty());
        QString error;
        QVERIFY2(console.file->restoreBackup(&error), qPrintable(error));
        QCOMPARE(readFile(path()), kTwo);
        QCOMPARE(namesOnDisk(path()), QStringList({QStringLiteral("alpha"), QStringLiteral("beta")}));
    } else if (kind == QLatin1String("own link")) {
        QVERIFY(writeFile(other, kTwo));
        QVERIFY(QFile::link(other, path()));
        Console console(path());
        QCOMPARE(names(console.store), QStringList({QStringLiteral("alpha"), QStringLiteral("beta")}));
        console.add(QStringLiteral("gamma"));
        QCOMPARE(console.save(), BookmarkFile::SaveResult::Written);
        // The link stays; the file it points to was replaced.
        QCOMPARE(QFileInfo(path()).symLinkTarget(), other);
        QCOMPARE(namesOnDisk(other), QStringList({QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma")}));
    } else {
        const QString target = kind == QLatin1String("device link") ? QStringLiteral("/dev/null") : other;
        QVERIFY(QFile::link(target, path()));
        struct stat before{};
        const bool device = ::stat("/dev/null", &before) == 0;
        Console console(path());
        QVERIFY2(console.file->damageMessage().contains(QStringLiteral("link")),
                 qPrintable(console.file->damageMessage()));
        console.add(QStringLiteral("gamma"));
        QCOMPARE(console.save(), BookmarkFile::SaveResult::NeedsConfirmation);
        console.file->confirmOverwrite();
        QCOMPARE(console.save(), BookmarkFile::SaveResult::Written);
        // The link was moved aside, never written through.
        QVERIFY(!QFileInfo(path()).isSymLink());
        QVERIFY(QFileInfo(console.file->keptCopyPath()).isSymLink());
        QVERIFY(!QFile::exists(other));
        struct stat after{};
        if (device)
            QVERIFY(::stat("/dev/null", &after) == 0 && S_ISCHR(after.st_mode));
        QCOMPARE(namesOnDisk(path()), QStringList({QStringLiteral("gamma")}));
    }
}

void TestBookmarkFileSafety::killedProtectionChangeLeavesNoWeakerBackup_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("plain to older form") << int(Level::Plain) << int(Level::Encrypted);
    QTest::newRow("plain to sealed") << int(Level::Plain) << int(Level::Sealed);
    QTest::newRow("older form to sealed") << int(Level::Encrypted) << int(Level::Sealed);
    QTest::newRow("sealed to plain, by choice") << int(Level::Sealed) << int(Level::Plain);
}

// The save is run in a child process that stops dead at step 1, 2, ... of
// it, as a crash or a kill would; each time the file and its backup are each
// the old or the new file, and the backup is never the weaker.
void TestBookmarkFileSafety::killedProtectionChangeLeavesNoWeakerBackup()
{
    QFETCH(int, from);
    QFETCH(int, to);
    constexpr int kCompleted = 3;
    bool completed = false;
    for (int stop = 1; !completed; ++stop) {
        QVERIFY2(stop < 50, "the save never completed");
        QDir(m_dir->path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir->path()));
        {
            // The old file, and a backup of it from an earlier run.
            BookmarkStore store;
            BookmarkSample::fill(store, 40);
            BookmarkFile file(store, path());
            file.setSealedParameters(SealedForm::cheapestParameters());
            setLevel(file, Level(from), "old passphrase");
            QCOMPARE(file.saveBookmarks().status, BookmarkFile::SaveResult::Written);
            QVERIFY(QFile::copy(path(), file.backupPath()));
        }
        const QByteArray old = readFile(path());
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            Console console(path(), "old passphrase");
            console.file->setFaultHook([stop](int step) {
                if (step == stop)
                    ::_exit(0);
            });
            setLevel(*console.file, Level(to), "new passphrase");
            const auto status = console.save();
            ::_exit(status == BookmarkFile::SaveResult::Written ? kCompleted : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) != 1);
        completed = WEXITSTATUS(status) == kCompleted;

        const QByteArray main = readFile(path());
        const QByteArray backup = readFile(path() + QStringLiteral(".bak"));
        const Level mainLevel = BookmarkFile::levelOf(main);
        QVERIFY2(!main.isEmpty() && (main == old || mainLevel == Level(to)), qPrintable(QString::number(stop)));
        QVERIFY2(BookmarkFile::levelOf(backup) >= mainLevel,
                 qPrintable(QStringLiteral("stopped at step %1: the backup is weaker than the file").arg(stop)));
        if (completed)
            QCOMPARE(mainLevel, Level(to));
    }
}

// "Save anyway" over a file that could not be read: stopped at any step, the
// file's name holds the old file or the new one, and the old one is never
// lost.
void TestBookmarkFileSafety::killedSaveAnywayNeverLeavesNoFile()
{
    const QByteArray damaged = kTwo + "colour:blue\r\n";
    bool completed = false;
    for (int stop = 1; !completed; ++stop) {
        QVERIFY2(stop < 50, "the save never completed");
        QDir(m_dir->path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir->path()));
        QVERIFY(writeFile(path(), damaged));
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            BookmarkStore store;
            BookmarkFile file(store, path());
            file.setSizeLimit(damaged.size() - 1);   // cannot be read: asks, then moves it aside
            file.loadBookmarks({});
            file.setSizeLimit(BookmarkFile::kMaxFileBytes);
            BookmarkItem item;
            item.name = QStringLiteral("new");
            store.order.append(store.addItem(item));
            if (file.saveBookmarks().status != BookmarkFile::SaveResult::NeedsConfirmation)
                ::_exit(1);
            file.confirmOverwrite();
            file.setFaultHook([stop](int step) {
                if (step == stop)
                    ::_exit(0);
            });
            ::_exit(file.saveBookmarks().status == BookmarkFile::SaveResult::Written ? 3 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) != 1);
        completed = WEXITSTATUS(status) == 3;
        const QByteArray main = readFile(path());
        QVERIFY2(main == damaged || main.contains("name:new"), qPrintable(QString::number(stop)));
        // The old file is somewhere, whole.
        bool oldKept = false;
        for (const QString &name : QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden))
            oldKept = oldKept || readFile(m_dir->path() + QLatin1Char('/') + name) == damaged;
        QVERIFY2(oldKept, qPrintable(QStringLiteral("stopped at step %1: the old file is gone").arg(stop)));
        if (completed)
            QVERIFY(main.contains("name:new"));
    }
}

void TestBookmarkFileSafety::weakerFileInPlaceOfSealedIsReported()
{
    {
        Console owner(path());
        owner.add(QStringLiteral("real"));
        owner.file->setSealedPassphrase("remembered");
        QCOMPARE(owner.save(), BookmarkFile::SaveResult::Written);
    }
    // Someone puts a plain file in its place, with servers of their own.
    QVERIFY(writeFile(path(), kTwo));

    Console console(path());
    QCOMPARE(console.file->loadBookmarks({}), int(BookmarkFile::Substituted));
    QVERIFY2(console.file->substitutionMessage().contains(QStringLiteral("sealed")),
             qPrintable(console.file->substitutionMessage()));
    QVERIFY(console.store.items.isEmpty());
    QCOMPARE(console.save(), BookmarkFile::SaveResult::NeedsConfirmation);
    QCOMPARE(readFile(path()), kTwo);

    // The user opens it anyway; with the passphrase the keyring kept, the
    // next save seals it again.
    console.file->acceptWeakerFile();
    QCOMPARE(console.file->loadBookmarks({}), int(BookmarkFile::Loaded));
    QCOMPARE(names(console.store), QStringList({QStringLiteral("alpha"), QStringLiteral("beta")}));
    console.file->setSealedPassphrase("remembered");
    QCOMPARE(console.save(), BookmarkFile::SaveResult::Written);
    QCOMPARE(BookmarkFile::levelOf(readFile(path())), Level::Sealed);

    // Without a passphrase, writing it plain is the user's choice, asked.
    QVERIFY(writeFile(path(), kTwo));
    Console other(path());
    QCOMPARE(other.file->loadBookmarks({}), int(BookmarkFile::Substituted));
    other.file->acceptWeakerFile();
    QCOMPARE(other.file->loadBookmarks({}), int(BookmarkFile::Loaded));
    const BookmarkFile::SaveResult asked = other.file->saveBookmarks();
    QCOMPARE(asked.status, BookmarkFile::SaveResult::NeedsConfirmation);
    QCOMPARE(readFile(path()), kTwo);
    other.file->confirmOverwrite();
    QCOMPARE(other.save(), BookmarkFile::SaveResult::Written);
    QCOMPARE(ProtectionMemory::recorded(path()), Level::Plain);
}

void TestBookmarkFileSafety::copiesFollowTheProtection()
{
    // A damaged plain file is kept as it was, password in Base64 and all.
    QVERIFY(writeFile(path(), kTwo + "colour:blue\r\n"));
    Console console(path());
    const QString copy = console.file->keptCopyPath();
    QVERIFY(readFile(copy).contains(kSecretBase64));
    console.file->confirmOverwrite();
    QCOMPARE(console.save(), BookmarkFile::SaveResult::Written);

    // The older form cannot hold it: the user is offered its removal.
    console.file->setPassphrase("first");
    BookmarkFile::SaveResult saved = console.file->saveBookmarks();
    QCOMPARE(saved.status, BookmarkFile::SaveResult::Written);
    QCOMPARE(saved.weakerCopies, QStringList({copy}));

    // The sealed form seals it in place.
    console.file->setSealedPassphrase("second");
    saved = console.file->saveBookmarks();
    QCOMPARE(saved.status, BookmarkFile::SaveResult::Written);
    QVERIFY(saved.weakerCopies.isEmpty());
    const QByteArray sealed = readFile(copy);
    QCOMPARE(BookmarkFile::levelOf(sealed), Level::Sealed);
    for (const QString &name : QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden))
        QVERIFY2(!readFile(m_dir->path() + QLatin1Char('/') + name).contains(kSecretBase64), qPrintable(name));
    QCOMPARE(console.file->removeCopies({copy, path()}), 1);
    QVERIFY(!QFile::exists(copy));
    QVERIFY(QFile::exists(path()));
}

int main(int argc, char **argv)
{
    // A process of its own: HOME and the state folder are private, and no
    // window system is needed (children of fork() run no event loop).
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_STATE_HOME", QFile::encodeName(home.path() + QStringLiteral("/state")));
    // The options every test gets for a window system it does not use.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 && i + 1 < argc)
            ++i;
        else
            arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCoreApplication app(argc, argv);
    SealedForm::setMachineParameters(SealedForm::cheapestParameters());
    TestBookmarkFileSafety test;
    return QTest::qExec(&test, arguments);
}

#include "tst_bookmarkfilesafety.moc"
