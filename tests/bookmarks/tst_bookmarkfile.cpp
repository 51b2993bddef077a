// The bookmark file: its exact bytes, the reader's rules and defaults, the
// encrypted form, the passphrase check and what a failed save leaves behind.
#include "bookmarkfile.h"
#include "faildevice.h"

#include "bookmarksample.h"
#include "tovantest.h"

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The files in dir as the user finds them, but for the lock file that saves
// leave for the next one.
QStringList filesBeside(const QString &dir)
{
    QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(QStringLiteral("_admin.bkm.lock"));
    return names;
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(data), data.size());
}

// The store of the twelve-line example: folder 11 "A" holding bookmark -1 "B".
void fillExample(BookmarkStore &store)
{
    BookmarkFolder a;
    a.id = 11;
    a.name = QStringLiteral("A");
    a.parent = 0;
    store.folders.insert(11, a);
    BookmarkItem b;
    b.id = -1;
    b.name = QStringLiteral("B");
    b.parent = 11;
    b.application = 3;
    b.host = QStringLiteral("localhost");
    b.local = true;
    b.username = QStringLiteral("U");
    store.items.insert(-1, b);
    store.order = {11, -1};
    store.maxFolderId = 11;
    store.minItemId = -1;
}

// A store with a few of everything, texts that need care included.
void fillVaried(BookmarkStore &store)
{
    fillExample(store);
    BookmarkSample::addWithPassword(store, QStringLiteral("Žluťoučký kůň"), 1, 7, QStringLiteral("p:ss wörd="));
    BookmarkItem d;
    d.name = QString(742, QLatin1Char('n')); // the longest an encrypted line holds
    d.parent = 0;
    d.host = QStringLiteral("LOCALHOST");
    d.username = QStringLiteral("u");
    d.savePassword = true; // with an empty password
    store.order.append(store.addItem(d));
}

void compareStores(const BookmarkStore &actual, const BookmarkStore &expected)
{
    QCOMPARE(actual.order, expected.order);
    QCOMPARE(actual.items.size(), expected.items.size());
    QCOMPARE(actual.folders.size(), expected.folders.size());
    for (auto it = expected.items.cbegin(); it != expected.items.cend(); ++it) {
        QVERIFY(actual.items.contains(it.key()));
        const BookmarkItem &a = actual.items[it.key()];
        QCOMPARE(a.name, it->name);
        QCOMPARE(a.host, it->host);
        QCOMPARE(a.password, it->password);
        QVERIFY2(a.sameRecord(*it), qPrintable(QString::number(it.key())));
    }
    for (auto it = expected.folders.cbegin(); it != expected.folders.cend(); ++it)
        QVERIFY(actual.folders.value(it.key()).sameRecord(*it));
}

// What EnterPassword does once the right passphrase is typed.
BookmarkFile::PassphrasePrompt promptWith(BookmarkFile &file, const QByteArray &passphrase)
{
    return [&file, passphrase] {
        return file.unlock(QString::fromLocal8Bit(passphrase)) == BookmarkFile::PassphraseCorrect;
    };
}

const QByteArray kExample = "decrypted:\r\n\r\n"
                            "folder:11\r\nname:A\r\nparent:0\r\n"
                            "item:1\r\nname:B\r\nparent:11\r\napplication:3\r\n"
                            "host:localhost\r\nusername:U\r\npassword:0\r\n";

} // namespace

class TestBookmarkFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void exampleFileByteForByte();
    void fieldRules_data();
    void fieldRules();
    void headerOnlyAndMissingFile();
    void otherLineEndsAndByteOrderMark_data();
    void otherLineEndsAndByteOrderMark();
    void unusedIdsAreDropped_data();
    void unusedIdsAreDropped();
    void encryptedRoundTrip();
    void encryptedBytesAtEveryStoreSize_data();
    void encryptedBytesAtEveryStoreSize();
    void goldenEncryptedFile();
    void wrongPassphraseStaysLocked();
    void checkPassphraseResults_data();
    void checkPassphraseResults();
    void savedFileIsOwnerOnly();
    void failingDeviceReportsError();
    void failedSaveKeepsOldFile();
    void unreadableFileIsNeverOverwritten_data();
    void unreadableFileIsNeverOverwritten();
    void badInput_data();
    void badInput();
    void headerlessFileGetsHeader();
    void damagedFileIsKeptAndReported_data();
    void damagedFileIsKeptAndReported();
    void lostHeaderLeavesFileLocked();
    void protectionChangeLeavesNoWeakerCopy_data();
    void protectionChangeLeavesNoWeakerCopy();
    void newSealedPassphraseLeavesNoOldSeal();
    void hundredThousandEncryptedRoundTrip();
    void sizeLimitHoldsBothWays();
    void interruptedSavesAreRemoved();
    void backupOnFirstSaveOfARun();
    void backupThatCannotBeWritten();
    void linesStayWithinLimits_data();
    void linesStayWithinLimits();
    void longLineReadWholeWrittenShort();

private:
    QString path() const { return m_dir->filePath(QStringLiteral("_admin.bkm")); }
    QString backup() const { return path() + QStringLiteral(".bak"); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestBookmarkFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestBookmarkFile::exampleFileByteForByte()
{
    QCOMPARE(BookmarkFile::defaultPath(), QDir::homePath() + QStringLiteral("/_admin.bkm"));

    BookmarkStore store;
    fillExample(store);
    BookmarkFile file(store, path());
    QCOMPARE(file.saveBookmarks().status, BookmarkFile::SaveResult::Written);
    QCOMPARE(readFile(path()), kExample);

    BookmarkStore loaded;
    BookmarkFile reader(loaded, path());
    QCOMPARE(reader.loadBookmarks({}), int(BookmarkFile::Loaded));
    compareStores(loaded, store);
    QCOMPARE(loaded.maxFolderId, 11);
    QCOMPARE(loaded.minItemId, -1);
    QCOMPARE(loaded.createFolder(QStringLiteral("next"), nullptr, 0), 12);
    QCOMPARE(loaded.addItem(BookmarkItem()), -2);
    QVERIFY(!reader.needsOverwriteConfirmation());
}

void TestBookmarkFile::fieldRules_data()
{
    QTest::addColumn<QByteArray>("lines");   // after "item:1"
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("default name") << QByteArray() << "name" << QVariant(QStringLiteral("no name"));
    QTest::newRow("default host") << QByteArray() << "host" << QVariant(QStringLiteral("localhost"));
    QTest::newRow("default local") << QByteArray() << "local" << QVariant(true);
    QTest::newRow("default user") << QByteArray() << "username" << QVariant(QStringLiteral("failed"));
    QTest::newRow("default application") << QByteArray() << "application" << QVariant(1);
    QTest::newRow("localhost is local") << QByteArray("host:localhost") << "local" << QVariant(true);
    QTest::newRow("capitals are remote") << QByteArray("host:LOCALHOST") << "local" << QVariant(false);
    QTest::newRow("other host") << QByteArray("host:example.org") << "local" << QVariant(false);
    QTest::newRow("flag 0 ignores text") << QByteArray("password:0:c2VjcmV0") << "password" << QVariant(QString());
    QTest::newRow("flag 0 not saved") << QByteArray("password:0:c2VjcmV0") << "savePassword" << QVariant(false);
    QTest::newRow("flag 1 empty") << QByteArray("password:1:") << "password" << QVariant(QString());
    QTest::newRow("flag 1 saved") << QByteArray("password:1:") << "savePassword" << QVariant(true);
    QTest::newRow("flag 1 text") << QByteArray("password:1:c2VjcmV0") << "password" << QVariant(QStringLiteral("secret"));
    QTest::newRow("flag 7 counts") << QByteArray("password:7:c2VjcmV0") << "savePassword" << QVariant(true);
    QTest::newRow("no flag") << QByteArray("password:") << "savePassword" << QVariant(false);
    QTest::newRow("LF endings") << QByteArray("name:x\nparent:1\n") << "parent" << QVariant(1);
    QTest::newRow("non-numeric parent") << QByteArray("parent:x1") << "parent" << QVariant(0);
    QTest::newRow("keys are case-sensitive") << QByteArray("Name:x") << "name" << QVariant(QStringLiteral("no name"));
    QTest::newRow("rest of line kept") << QByteArray("name:a:b: c ") << "name" << QVariant(QStringLiteral("a:b: c "));
}

void TestBookmarkFile::fieldRules()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);
    writeFile(path(), "decrypted:\r\n\r\nitem:1\r\n" + lines + "\r\n");
    BookmarkStore store;
    BookmarkFile file(store, path());
    QCOMPARE(file.loadBookmarks({}), int(BookmarkFile::Loaded));
    QVERIFY(store.items.contains(-1));
    const BookmarkItem &item = store.items[-1];
    const QVariant actual = field == QLatin1String("name")          ? QVariant(item.name)
                          : field == QLatin1String("host")          ? QVariant(item.host)
                          : field == QLatin1String("username")      ? QVariant(item.username)
                          : field == QLatin1String("password")      ? QVariant(item.password)
                          : field == QLatin1String("local")         ? QVariant(item.local)
                          : field == QLatin1String("savePassword")  ? QVariant(item.savePassword)
                          : field == QLatin1String("application")   ? QVariant(item.application)
                                                                    : QVariant(item.parent);
    QCOMPARE(actual, expected);
}

void TestBookmarkFile::headerOnlyAndMissingFile()
{
    BookmarkStore store;
    BookmarkFile missing(store, path());
    QCOMPARE(missing.loadBookmarks({}), int(BookmarkFile::CannotRead));
    QVERIFY(!missing.needsOverwriteConfirmation()); // nothing there to protect
    QVERIFY(missing.damageMessage().isEmpty());
    QCOMPARE(store.createFolder(QStringLiteral("f"), nullptr, 0), 11);
    QCOMPARE(store.addItem(BookmarkItem()), -1);

    writeFile(path(), "decrypted:\r\n");
    BookmarkStore empty;
    BookmarkFile headerOnly(empty, path());
    QCOMPARE(headerOnly.loadBookmarks({}), int(BookmarkFile::Loaded));
    QVERIFY(empty.isEmpty());
    QCOMPARE(empty.maxFolderId, 10);
    QCOMPARE(empty.minItemId, 0);
}

void TestBookmarkFile::otherLineEndsAndByteOrderMark_data()
{
    QTest::addColumn<QByteArray>("content");
    QByteArray lf = kExample;
    lf.replace("\r\n", "\n");
    QByteArray cr = kExample;
    cr.replace("\r\n", "\r");
    QByteArray mixed = kExample;
    mixed.replace("name:A\r\n", "name:A\r").replace("parent:11\r\n", "parent:11\n");
    QTest::newRow("LF only") << lf;
    QTest::newRow("CR only, as old Mac editors save") << cr;
    QTest::newRow("CR, LF and CR LF mixed") << mixed;
    QTest::newRow("byte order mark, CR LF") << QByteArray("\xEF\xBB\xBF") + kExample;
    QTest::newRow("byte order mark, CR only") << QByteArray("\xEF\xBB\xBF") + cr;
}

// A file an editor saved with other line ends or a byte order mark reads
// whole, and the next save writes the file's own form again.
void TestBookmarkFile::otherLineEndsAndByteOrderMark()
{
    QFETCH(QByteArray, content);
    writeFile(path(), content);
    BookmarkStore store;
    BookmarkFile file(store, path());
    QCOMPARE(file.loadBookmarks({}), int(BookmarkFile::Loaded));
    QVERIFY2(file.damageMessage().isEmpty(), qPrintable(file.damageMessage()));
    BookmarkStore expected;
    fillExample(expected);
    compareStores(store, expected);
    QCOMPARE(file.saveBookmarks().status, BookmarkFile::SaveResult::Written);
    QCOMPARE(readFile(path()), kExample);
}

void TestBookmarkFile::unusedIdsAreDropped_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("5") << 5;
    QTest::newRow("10, the last one never handed out") << 10;
}

void TestBookmarkFile::unusedIdsAreDropped()
{
    QFETCH(int, id);
    writeFile(path(), "decrypted:\r\n\r\nfolder:" + QByteArray::number(id) + "\r\nname:F\r\n" + kExample.mid(14));
    BookmarkStore store;
    BookmarkFile file(store, path());
    QCOMPARE(file.loadBookmarks({}), int(BookmarkFile::Loaded));
    QVERIFY(store.folders.contains(id));
    QCOMPARE(store.maxFolderId, 11);
    QVERIFY(!file.saveBookmarks().failed());
    QCOMPARE(readFile(path()), kExample);
}

void TestBookmarkFile::encryptedRoundTrip()
{
    BookmarkStore store;
    fillVaried(store);
    QVERIFY(recordLinesFit(store.items[store.minItemId], true));
    QVERIFY(!recordTextFits(RecordText::Name, store.items[store.minItemId].name + QLatin1Char('n'), true));
    BookmarkFile file(store, path());
    file.setPassphrase("P");
    QCOMPARE(file.saveBookmarks().status, BookmarkFile::SaveResult::Written);
    const QByteArray first = readFile(path());
    QVERIFY(first.startsWith("encrypted:"));
    QCOMPARE(first.indexOf("\r\n"), 30); // "encrypted:" and 20 Base64 characters
    QVERIFY(!first.contains("localhost"));

    // A second save re-keys: same passphrase, same bytes.
    QVERIFY(!file.saveBookmarks().failed());
    QCOMPARE(readFile(path()), first);

    BookmarkStore loaded;
    BookmarkFile reader(loaded, path());
    QCOMPARE(reader.loadBookmarks(promptWith(reader, "P")), int(BookmarkFile::Loaded));
    QVERIFY(reader.isEncrypted() && reader.isPassphraseKnown());
    compareStores(loaded, store);

    // Switching encryption off writes the same records in plain text.
    reader.clearPassphrase();
    QVERIFY(!reader.saveBookmarks().failed());
    QVERIFY(readFile(path()).startsWith("decrypted:\r\n\r\nfolder:11\r\n"));
}

void TestBookmarkFile::encryptedBytesAtEveryStoreSize_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("no records") << 0 << 0;
    QTest::newRow("one bookmark") << 1 << 1;
    // The writer and the reader hand the stream on in pieces of 64 KiB.
    // Sizes one bookmark apart go from one piece just short of full, to a
    // full one that ends with the last line, to a second piece of any
    // length after it.
    QTest::newRow("around the first 64 KiB") << 560 << 680;
    QTest::newRow("many pieces") << 3000 << 3000;
}

// Whatever the size of the store, the encrypted file holds exactly the plain
// file's lines, each through encodeLine() in file order with one running
// stream, and reads back whole.
void TestBookmarkFile::encryptedBytesAtEveryStoreSize()
{
    QFETCH(int, from);
    QFETCH(int, to);
    BookmarkStore store;
    BookmarkSample::fill(store, from - from % 20);
    while (store.items.size() < from)
        BookmarkSample::addWithPassword(store, QStringLiteral("extra"), 0, 2, QStringLiteral("pw"));
    for (int size = from; size <= to; ++size) {
        if (size > from)
            BookmarkSample::addWithPassword(store, QStringLiteral("extra %1").arg(size), 0, 2, QStringLiteral("pw"));
        BookmarkFile plain(store, path());
        const QByteArray plainBytes = plain.serialize();
        QCOMPARE(plain.saveBookmarks().status, BookmarkFile::SaveResult::Written);
        QVERIFY2(readFile(path()) == plainBytes, qPrintable(QStringLiteral("%1 bookmarks").arg(size)));
        const QList<QByteArray> lines = plainBytes.split('\n');
        BookmarkCipher cipher;
        cipher.setKey(md5Digest("P"));
        QByteArray expected = "encrypted:" + encodeLine(cipher, kBookmarkCheckText, true) + "\r\n\r\n";
        for (qsizetype i = 2; i < lines.size() - 1; ++i)
            expected += encodeLine(cipher, lines.at(i).chopped(1), true) + "\r\n";

        BookmarkFile writer(store, path());
        writer.setPassphrase("P");
        QCOMPARE(writer.saveBookmarks().status, BookmarkFile::SaveResult::Written);
        QVERIFY2(readFile(path()) == expected, qPrintable(QStringLiteral("%1 bookmarks").arg(size)));

        BookmarkStore loaded;
        BookmarkFile reader(loaded, path());
        QCOMPARE(reader.loadBookmarks(promptWith(reader, "P")), int(BookmarkFile::Loaded));
        QCOMPARE(reader.unreadableLines(), 0);
        QVERIFY2(loaded.sameContent(store), qPrintable(QStringLiteral("%1 bookmarks").arg(size)));
    }
}

// A file written by an earlier build must stay readable: the initial vector
// and the check text are part of the format.
void TestBookmarkFile::goldenEncryptedFile()
{
    const QString golden = QStringLiteral(TOVAN_BOOKMARK_DATA "/example-passphrase-P.bkm");
    BookmarkStore expected;
    fillExample(expected);
    BookmarkFile writer(expected, path());
    writer.setPassphrase("P");
    QVERIFY(!writer.saveBookmarks().failed());
    QCOMPARE(readFile(path()), readFile(golden));

    BookmarkStore loaded;
    BookmarkFile reader(loaded, golden);
    QCOMPARE(reader.loadBookmarks(promptWith(reader, "P")), int(BookmarkFile::Loaded));
    compareStores(loaded, expected);
}

void TestBookmarkFile::wrongPassphraseStaysLocked()
{
    BookmarkStore store;
    fillExample(store);
    BookmarkFile writer(store, path());
    writer.setPassphrase("P");
    QVERIFY(!writer.saveBookmarks().failed());
    const QByteArray before = readFile(path());

    BookmarkStore loaded;
    BookmarkFile reader(loaded, path());
    QCOMPARE(reader.checkPassphrase(md5Digest("p")), int(BookmarkFile::PassphraseWrong));
    QCOMPARE(reader.loadBookmarks(promptWith(reader, "wrong")), int(BookmarkFile::Cancelled));
    QVERIFY(reader.isEncrypted());
    QVERIFY(!reader.isPassphraseKnown());
    QVERIFY(loaded.isEmpty());

    // Locked: saving leaves the encrypted file alone, whatever the store holds.
    QCOMPARE(reader.saveBookmarks().status, BookmarkFile::SaveResult::SkippedLocked);
    QCOMPARE(readFile(path()), before);
}

void TestBookmarkFile::checkPassphraseResults_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain") << kExample << true << int(BookmarkFile::FileIsPlain);
    QTest::newRow("blank lines before header") << ("\r\n\n" + kExample) << true << int(BookmarkFile::FileIsPlain);
    QTest::newRow("no header") << kExample.mid(14) << true << int(BookmarkFile::NoHeader);
    QTest::newRow("empty") << QByteArray() << true << int(BookmarkFile::NoHeader);
    QTest::newRow("missing") << QByteArray() << false << int(BookmarkFile::FileNotFound);
    QTest::newRow("garbage check text") << QByteArray("encrypted:!!!!\r\n") << true << int(BookmarkFile::PassphraseWrong);
}

void TestBookmarkFile::checkPassphraseResults()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QFETCH(int, expected);
    if (exists)
        writeFile(path(), content);
    BookmarkStore store;
    BookmarkFile file(store, path());
    QCOMPARE(file.checkPassphrase(md5Digest("P")), expected);
}

void TestBookmarkFile::savedFileIsOwnerOnly()
{
    writeFile(path(), "decrypted:\r\n");
    QVERIFY(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                              | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    BookmarkStore store;
    fillExample(store);
    BookmarkFile file(store, path());
    QVERIFY(!file.saveBookmarks().failed());
    struct stat st{};
    QCOMPARE(::stat(QFile::encodeName(path()).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0600u);
    QCOMPARE(readFile(path()), kExample);
}

void TestBookmarkFile::failingDeviceReportsError()
{
    BookmarkStore store;
    fillVaried(store);
    BookmarkFile file(store, path());
    FailDevice device(100);
    QVERIFY(device.open(QIODevice::WriteOnly));
    QString error;
    QVERIFY(!file.writeBookmarks(device, &error));
    QCOMPARE(error, QStringLiteral("No space left on device"));
}

// A disk that fills up in the middle of a save: the old file stays whole and
// the caller hears about it.
void TestBookmarkFile::failedSaveKeepsOldFile()
{
    writeFile(path(), kExample);
    BookmarkStore store;
    fillVaried(store);
    for (int i = 0; i < 200; ++i)
        store.order.append(store.createFolder(QStringLiteral("folder %1").arg(i), nullptr, 0));
    BookmarkFile file(store, path());

    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // The file object keeps SIGXFSZ from killing the process: the write
    // fails instead, and the save says so.
    rlimit small = old;
    small.rlim_cur = 2048;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const BookmarkFile::SaveResult result = file.saveBookmarks();
    setrlimit(RLIMIT_FSIZE, &old);

    QCOMPARE(result.status, BookmarkFile::SaveResult::Failed);
    QVERIFY(!result.errorString.isEmpty());
    QCOMPARE(readFile(path()), kExample);
    // No temporary file is left behind; the backup is the file as it was.
    QCOMPARE(filesBeside(m_dir->path()),
             QStringList({QStringLiteral("_admin.bkm"), QStringLiteral("_admin.bkm.bak")}));
    QCOMPARE(readFile(path() + QStringLiteral(".bak")), kExample);
}

void TestBookmarkFile::unreadableFileIsNeverOverwritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("too large") << "large";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("no permission") << "permission";
    QTest::newRow("a FIFO, which must not hang the reader") << "fifo";
}

// A file that is there but cannot be read is said at once, and only the
// user's yes lets a save take its place; it is then moved aside, not lost.
void TestBookmarkFile::unreadableFileIsNeverOverwritten()
{
    QFETCH(QString, kind);
    if (kind == QLatin1String("large")) {
        writeFile(path(), kExample);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path()));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    } else {
        if (::geteuid() == 0)
            QSKIP("the superuser reads every file");
        writeFile(path(), kExample);
        QVERIFY(QFile::setPermissions(path(), QFileDevice::WriteOwner));
    }
    const QFileInfo before(path());

    BookmarkStore store;
    BookmarkFile file(store, path());
    file.setSizeLimit(kExample.size() - 1);   // only the "too large" row exceeds it
    if (kind != QLatin1String("large"))
        file.setSizeLimit(BookmarkFile::kMaxFileBytes);
    QCOMPARE(file.loadBookmarks({}), int(BookmarkFile::CannotRead));
    QVERIFY2(file.damageMessage().contains(path()), qPrintable(file.damageMessage()));
    QVERIFY(file.needsOverwriteConfirmation());
    fillExample(store);
    BookmarkFile::SaveResult result = file.saveBookmarks();
    QCOMPARE(result.status, BookmarkFile::SaveResult::NeedsConfirmation);
    QVERIFY(result.errorString.contains(path()));
    QCOMPARE(QFileInfo(path()).isDir(), before.isDir());
    QCOMPARE(QFileInfo(path()).size(), before.size());

    file.confirmOverwrite();
    file.setSizeLimit(BookmarkFile::kMaxFileBytes);
    result = file.saveBookmarks();
    QCOMPARE(result.status, BookmarkFile::SaveResult::Written);
    QCOMPARE(readFile(path()), kExample);
    const QFileInfo aside(file.keptCopyPath());
    QVERIFY2(aside.fileName().startsWith(QStringLiteral("_admin.bkm.damaged-")), qPrintable(aside.filePath()));
    QCOMPARE(aside.isDir(), before.isDir());
    QCOMPARE(aside.size(), before.size());
}

void TestBookmarkFile::badInput_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("records");

    QRandomGenerator rng(42);
    QByteArray random(64 * 1024, Qt::Uninitialized);
    for (char &c : random)
        c = static_cast<char>(rng.bounded(256));
    QTest::newRow("random bytes") << random << int(BookmarkFile::Loaded) << -1;
    QTest::newRow("empty") << QByteArray() << int(BookmarkFile::Loaded) << 0;
    QTest::newRow("only line ends") << QByteArray("\r\n\n\r\r\n") << int(BookmarkFile::Loaded) << 0;
    QTest::newRow("100 KB lines") << ("decrypted:\r\n\r\nitem:1\r\nname:" + QByteArray(100 * 1024, 'x')
                                      + "\r\nhost:" + QByteArray(100 * 1024, 'h') + "\r\n")
                                  << int(BookmarkFile::Loaded) << 1;
    QTest::newRow("header in the middle") << (kExample + "encrypted:AAAA\r\nitem:2\r\n")
                                          << int(BookmarkFile::Cancelled) << 2;
    QTest::newRow("ids 2 to 9 and missing parents")
        << QByteArray("decrypted:\r\n\r\nfolder:2\r\nfolder:9\r\nitem:3\r\nparent:77\r\nfolder:12\r\nparent:1\r\n")
        << int(BookmarkFile::Loaded) << 4;
    QTest::newRow("extreme ids") << QByteArray("decrypted:\r\n\r\nitem:-2147483648\r\nitem:2147483647\r\n"
                                               "folder:2147483647\r\nitem:99999999999\r\n")
                                 << int(BookmarkFile::Loaded) << 3;
    QTest::newRow("Base64 with stray characters")
        << QByteArray("decrypted:\r\n\r\nitem:1\r\npassword:1:c2V*jc\r\nm\xffV0 ===\r\n")
        << int(BookmarkFile::Loaded) << 1;
}

void TestBookmarkFile::badInput()
{
    QFETCH(QByteArray, content);
    QFETCH(int, expected);
    QFETCH(int, records);
    writeFile(path(), content);
    BookmarkStore store;
    BookmarkFile file(store, path());
    QCOMPARE(file.loadBookmarks([] { return false; }), expected);
    if (records >= 0)
        QCOMPARE(int(store.items.size() + store.folders.size()), records);
    // Whatever was read can be handed out new ids and written again.
    store.addItem(BookmarkItem());
    store.createFolder(QStringLiteral("f"), nullptr, 0);
    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    QVERIFY(file.writeBookmarks(out, nullptr));
}

// A file without a header is one the user had: its records load, and the
// next save writes them back with a header.
void TestBookmarkFile::headerlessFileGetsHeader()
{
    const QByteArray headerless = kExample.mid(14);
    writeFile(path(), headerless);
    BookmarkStore store;
    BookmarkFile file(store, path());
    QCOMPARE(file.loadBookmarks({}), int(BookmarkFile::Loaded));
    QCOMPARE(store.items.size() + store.folders.size(), 2);
    QVERIFY(file.damageMessage().isEmpty());
    QVERIFY(!file.needsOverwriteConfirmation());
    const BookmarkFile::SaveResult result = file.saveBookmarks();
    QCOMPARE(result.status, BookmarkFile::SaveResult::Written);
    QCOMPARE(readFile(path()), kExample);
    QCOMPARE(readFile(backup()), headerless);
}

void TestBookmarkFile::damagedFileIsKeptAndReported_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("recordsLeft");
    QTest::addColumn<QString>("told"); // how the lines are counted, when the row knows
    QTest::newRow("encrypted line cut in two") << "cut" << 2 << QString();
    QTest::newRow("encrypted line shortened") << "shortened" << 2 << QString();
    // Folder 36's first bookmark's "host:" line, some 78 KB into the
    // stream: 35 whole folders of 20 and that folder and bookmark before it.
    QTest::newRow("encrypted line shortened past the first 64 KiB") << "shortened late" << 35 * 21 + 2
                                                                    << QString();
    QTest::newRow("unknown key in a plain file") << "key" << 2 << "one line could not be read";
    QTest::newRow("not a bookmark file") << "notes" << 0 << "2 lines could not be read";
}

// One bad line in an encrypted file puts every later line out of step. The
// load still returns what it could read; the file as it was is kept for good
// under a name of its own, the good backup stays, and the first save asks.
void TestBookmarkFile::damagedFileIsKeptAndReported()
{
    QFETCH(QString, damage);
    QFETCH(int, recordsLeft);
    QFETCH(QString, told);
    QByteArray original;
    if (damage == QLatin1String("key")) {
        original = kExample + "colour:blue\r\n";
    } else if (damage == QLatin1String("notes")) {
        original = "my notes\nnot bookmarks\n";
    } else {
        const bool late = damage.endsWith(QLatin1String(" late"));
        BookmarkStore written;
        if (late)
            BookmarkSample::fill(written, 1000);
        else
            fillVaried(written);
        BookmarkFile writer(written, path());
        writer.setPassphrase("P");
        QVERIFY(!writer.saveBookmarks().failed());
        QList<QByteArray> lines = readFile(path()).split('\n');
        // Line 10 (0-based 9) is bookmark -1's "host:" line: folder 11 and
        // bookmark -1 start before it, the bookmarks after it are lost. In
        // the large file, folders take 3 + 20 * 7 lines and start at line 3.
        QByteArray &line = lines[late ? 2 + 35 * 143 + 3 + 4 : 9];
        if (damage == QLatin1String("cut"))
            line.insert(9, "\r\n");
        else
            line.remove(4, 4);
        original = lines.join('\n');
        QFile::remove(path());
    }
    writeFile(path(), original);
    {
        // A good older backup in the file's own form.
        BookmarkStore older;
        older.order.append(older.createFolder(QStringLiteral("the good old backup"), nullptr, 0));
        BookmarkFile writer(older, backup());
        if (original.startsWith("encrypted:"))
            writer.setPassphrase("P");
        QVERIFY(!writer.saveBookmarks().failed());
    }
    const QByteArray goodBackup = readFile(backup());

    BookmarkStore store;
    BookmarkFile file(store, path());
    QCOMPARE(file.loadBookmarks(promptWith(file, "P")), int(BookmarkFile::Loaded));
    QCOMPARE(int(store.items.size() + store.folders.size()), recordsLeft);
    QVERIFY(file.unreadableLines() > 0);
    const QString kept = file.keptCopyPath();
    QVERIFY2(QFileInfo(kept).fileName().contains(
                 QRegularExpression(QStringLiteral("^_admin\\.bkm\\.damaged-\\d{8}-\\d{6}$"))),
             qPrintable(kept));
    QVERIFY2(file.damageMessage().contains(QStringLiteral("damaged")), qPrintable(file.damageMessage()));
    QVERIFY2(file.damageMessage().contains(kept), qPrintable(file.damageMessage()));
    QCOMPARE(readFile(kept), original);
    QVERIFY2(file.damageMessage().contains(told), qPrintable(file.damageMessage()));
    struct stat st{};
    QCOMPARE(::stat(QFile::encodeName(kept).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0600u);
    QCOMPARE(readFile(backup()), goodBackup);

    // The first save asks, naming the copy; only a yes writes.
    BookmarkFile::SaveResult result = file.saveBookmarks();
    QCOMPARE(result.status, BookmarkFile::SaveResult::NeedsConfirmation);
    QVERIFY2(result.errorString.contains(kept), qPrintable(result.errorString));
    QCOMPARE(readFile(path()), original);
    file.confirmOverwrite();
    QCOMPARE(file.saveBookmarks().status, BookmarkFile::SaveResult::Written);
    QVERIFY(readFile(path()) != original);
    QCOMPARE(readFile(backup()), goodBackup);

    // Two further runs that save: the copy stays as the file was found, and
    // no other copy appears.
    for (int run = 0; run < 2; ++run) {
        BookmarkStore later;
        BookmarkFile next(later, path());
        QCOMPARE(next.loadBookmarks(promptWith(next, "P")), int(BookmarkFile::Loaded));
        QVERIFY(next.damageMessage().isEmpty());
        later.order.append(later.createFolder(QStringLiteral("run %1").arg(run), nullptr, 0));
        QCOMPARE(next.saveBookmarks().status, BookmarkFile::SaveResult::Written);
    }
    QCOMPARE(readFile(kept), original);
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("*.damaged-*")}, QDir::Files).size(), 1);
}

// Encrypted lines whose header line is lost: nothing says how to read them,
// so the file is kept and locked, never rewritten as an empty plain file.
void TestBookmarkFile::lostHeaderLeavesFileLocked()
{
    BookmarkStore written;
    fillVaried(written);
    BookmarkFile writer(written, path());
    writer.setPassphrase("P");
    QVERIFY(!writer.saveBookmarks().failed());
    const QByteArray headerless = readFile(path()).mid(readFile(path()).indexOf('\n') + 1);
    writeFile(path(), headerless);

    BookmarkStore store;
    BookmarkFile file(store, path());
    QCOMPARE(file.loadBookmarks(promptWith(file, "P")), int(BookmarkFile::Loaded));
    QVERIFY(store.isEmpty());
    QVERIFY(file.isEncrypted() && !file.isPassphraseKnown());
    QCOMPARE(readFile(file.keptCopyPath()), headerless);
    QVERIFY2(file.damageMessage().contains(file.keptCopyPath()), qPrintable(file.damageMessage()));
    QCOMPARE(file.saveBookmarks().status, BookmarkFile::SaveResult::SkippedLocked);
    QCOMPARE(readFile(path()), headerless);
}

// The first save of a run keeps the file as it was, replacing an older
// backup; later saves of the same run leave that backup alone.
void TestBookmarkFile::backupOnFirstSaveOfARun()
{
    BookmarkStore fresh;
    fillExample(fresh);
    BookmarkFile first(fresh, path());
    QVERIFY(!first.saveBookmarks().failed());
    QVERIFY(!first.saveBookmarks().failed());
    QVERIFY(!QFile::exists(backup()));   // there was nothing to keep

    writeFile(backup(), "older backup");
    QVERIFY(QFile::setPermissions(backup(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    BookmarkStore store;
    BookmarkFile run(store, path());
    QCOMPARE(run.loadBookmarks({}), int(BookmarkFile::Loaded));
    store.order.append(store.createFolder(QStringLiteral("added"), nullptr, 0));
    QVERIFY(!run.saveBookmarks().failed());
    QCOMPARE(readFile(backup()), kExample);
    struct stat st{};
    QCOMPARE(::stat(QFile::encodeName(backup()).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0600u);
    const QByteArray afterFirstSave = readFile(path());
    QVERIFY(afterFirstSave != kExample);

    store.order.append(store.createFolder(QStringLiteral("again"), nullptr, 0));
    QVERIFY(!run.saveBookmarks().failed());
    QCOMPARE(readFile(backup()), kExample);

    BookmarkStore nextStore;
    BookmarkFile nextRun(nextStore, path());
    const QByteArray atStart = readFile(path());
    QCOMPARE(nextRun.loadBookmarks({}), int(BookmarkFile::Loaded));
    QVERIFY(!nextRun.saveBookmarks().failed());
    QCOMPARE(readFile(backup()), atStart);
}

// Without a backup the file is not replaced, and the user is told why.
void TestBookmarkFile::backupThatCannotBeWritten()
{
    writeFile(path(), kExample);
    QVERIFY(QDir().mkpath(backup()));
    BookmarkStore store;
    BookmarkFile file(store, path());
    QCOMPARE(file.loadBookmarks({}), int(BookmarkFile::Loaded));
    store.order.append(store.createFolder(QStringLiteral("added"), nullptr, 0));
    const BookmarkFile::SaveResult result = file.saveBookmarks();
    QCOMPARE(result.status, BookmarkFile::SaveResult::Failed);
    QVERIFY2(result.errorString.contains(backup()), qPrintable(result.errorString));
    QCOMPARE(readFile(path()), kExample);

    // A damaged file whose copy cannot be written is moved aside whole
    // before the confirmed save writes in its place.
    const QByteArray damaged = kExample + "colour:blue\r\n";
    writeFile(path(), damaged);
    BookmarkStore other;
    BookmarkFile reader(other, path());
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // The file object keeps SIGXFSZ from killing the process: the write
    // fails instead, and the save says so.
    rlimit small = old;
    small.rlim_cur = 16;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int loaded = reader.loadBookmarks({});
    setrlimit(RLIMIT_FSIZE, &old);
    QCOMPARE(loaded, int(BookmarkFile::Loaded));
    QVERIFY(reader.keptCopyPath().isEmpty());
    QVERIFY2(reader.damageMessage().contains(QStringLiteral("could not be kept")), qPrintable(reader.damageMessage()));
    QCOMPARE(reader.saveBookmarks().status, BookmarkFile::SaveResult::NeedsConfirmation);
    QCOMPARE(readFile(path()), damaged);
    reader.confirmOverwrite();
    QCOMPARE(reader.saveBookmarks().status, BookmarkFile::SaveResult::Written);
    QCOMPARE(readFile(reader.keptCopyPath()), damaged);
    QCOMPARE(readFile(path()), kExample);
}

void TestBookmarkFile::linesStayWithinLimits_data()
{
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const QString a = QStringLiteral("a");
    const QString e = QStringLiteral("\u00e9");   // two bytes in UTF-8
    // A plain line holds 999 bytes: "name:" and 994 more.
    QTest::newRow("plain name at the limit") << false << "name" << a.repeated(994) << a.repeated(994);
    QTest::newRow("plain name one over") << false << "name" << a.repeated(995) << a.repeated(994);
    QTest::newRow("plain name, cut before a letter") << false << "name" << a + e.repeated(497)
                                                     << a + e.repeated(496);
    // Half a surrogate pair would fit where the whole one does not.
    QTest::newRow("plain name, cut before a pair") << false << "name" << a.repeated(991) + QStringLiteral("\U0001F600")
                                                   << a.repeated(991);
    QTest::newRow("plain user name") << false << "username" << a.repeated(991) << a.repeated(990);
    QTest::newRow("plain host") << false << "host" << a.repeated(3000) << a.repeated(994);
    // "password:1:" and 988 Base64 characters carry 741 bytes.
    QTest::newRow("plain password at the limit") << false << "password" << a.repeated(741) << a.repeated(741);
    QTest::newRow("plain password one over") << false << "password" << a.repeated(742) << a.repeated(741);
    // An encrypted line's Base64 form holds 996 characters: 747 bytes.
    QTest::newRow("encrypted name at the limit") << true << "name" << a.repeated(742) << a.repeated(742);
    QTest::newRow("encrypted name one over") << true << "name" << a.repeated(743) << a.repeated(742);
    QTest::newRow("encrypted host") << true << "host" << a.repeated(900) << a.repeated(742);
    QTest::newRow("encrypted password") << true << "password" << a.repeated(553) << a.repeated(552);
}

// Every line the console writes fits the 1000-byte line buffer of any reader
// of the format, and the record after a long one still reads right.
void TestBookmarkFile::linesStayWithinLimits()
{
    QFETCH(bool, encrypted);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    BookmarkStore store;
    fillExample(store);
    BookmarkItem &item = store.items[-1];
    item.savePassword = true;
    QString &target = field == QLatin1String("name")       ? item.name
                    : field == QLatin1String("username")   ? item.username
                    : field == QLatin1String("host")       ? item.host
                                                           : item.password;
    target = text;
    BookmarkItem after;
    after.name = QStringLiteral("after");
    after.host = QStringLiteral("after.example.org");
    store.order.append(store.addItem(after));

    BookmarkFile file(store, path());
    if (encrypted)
        file.setPassphrase("P");
    // A text that would be cut is named first, and cut once the user agrees.
    BookmarkFile::SaveResult saved = file.saveBookmarks();
    QCOMPARE(saved.status == BookmarkFile::SaveResult::NeedsConfirmation, expected != text);
    if (expected != text) {
        file.confirmOverwrite();
        saved = file.saveBookmarks();
    }
    QCOMPARE(saved.status, BookmarkFile::SaveResult::Written);
    const QList<QByteArray> lines = readFile(path()).split('\n');
    for (QByteArray line : lines) {
        line.chop(line.endsWith('\r') ? 1 : 0);
        QVERIFY2(line.size() <= (encrypted ? 996 : 999), line.left(20).constData());
    }

    BookmarkStore loaded;
    BookmarkFile reader(loaded, path());
    QCOMPARE(reader.loadBookmarks(promptWith(reader, "P")), int(BookmarkFile::Loaded));
    QCOMPARE(reader.unreadableLines(), 0);
    const BookmarkItem &read = loaded.items[-1];
    QCOMPARE(field == QLatin1String("name")       ? read.name
             : field == QLatin1String("username") ? read.username
             : field == QLatin1String("host")     ? read.host
                                                  : read.password,
             expected);
    QVERIFY(loaded.items.value(-2).sameRecord(store.items[-2]));
}

// Lines longer than any buffer, from a file written elsewhere, are read
// whole; the next save shortens them to fit.
void TestBookmarkFile::longLineReadWholeWrittenShort()
{
    writeFile(path(), "decrypted:\r\n\r\nitem:1\r\nname:" + QByteArray(5000, 'n') + "\r\nhost:h\r\n");
    BookmarkStore store;
    BookmarkFile file(store, path());
    QCOMPARE(file.loadBookmarks({}), int(BookmarkFile::Loaded));
    QCOMPARE(store.items[-1].name.size(), 5000);
    QCOMPARE(store.items[-1].host, QStringLiteral("h"));
    // Never cut without a word: the save asks, and leaves the file alone
    // until the user agrees.
    const QByteArray before = readFile(path());
    const BookmarkFile::SaveResult asked = file.saveBookmarks();
    QCOMPARE(asked.status, BookmarkFile::SaveResult::NeedsConfirmation);
    QVERIFY2(asked.errorString.contains(QStringLiteral("nnnn")), qPrintable(asked.errorString));
    QCOMPARE(readFile(path()), before);
    file.confirmOverwrite();
    const BookmarkFile::SaveResult saved = file.saveBookmarks();
    QCOMPARE(saved.status, BookmarkFile::SaveResult::Written);
    QVERIFY(saved.storeChanged);
    QCOMPARE(store.items[-1].name.size(), 994);
    QVERIFY(readFile(path()).contains("\r\nname:" + QByteArray(994, 'n') + "\r\nparent:0\r\n"));
}

// Every file in the folder, as the user would find it.
static QList<QByteArray> filesIn(const QString &dir)
{
    QList<QByteArray> contents;
    for (const QString &name : filesBeside(dir))
        contents << readFile(dir + QLatin1Char('/') + name);
    return contents;
}

void TestBookmarkFile::protectionChangeLeavesNoWeakerCopy_data()
{
    QTest::addColumn<QString>("from");   // passphrase of the file, "" for plain
    QTest::addColumn<QString>("to");
    QTest::newRow("plain to encrypted") << "" << "new";
    QTest::newRow("new passphrase") << "old" << "new";
}

// The save that changes the protection leaves the backup as strong as the
// file: no password in the clear or in Base64, nothing the old passphrase
// opens, whether the backup was made in this run or an earlier one.
void TestBookmarkFile::protectionChangeLeavesNoWeakerCopy()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    const QByteArray secret = "pa55-w0rd-of-the-db";
    BookmarkStore original;
    fillExample(original);
    original.items[-1].savePassword = true;
    original.items[-1].password = QString::fromLatin1(secret);
    {
        // Two runs that save under the old protection: file and backup.
        for (int run = 0; run < 2; ++run) {
            BookmarkFile writer(original, path());
            if (!from.isEmpty())
                writer.setPassphrase(from.toUtf8());
            QVERIFY(!writer.saveBookmarks().failed());
        }
        QVERIFY(QFile::exists(backup()));
    }

    BookmarkStore store;
    BookmarkFile file(store, path());
    QCOMPARE(file.loadBookmarks(promptWith(file, from.toUtf8())), int(BookmarkFile::Loaded));
    file.setPassphrase(to.toUtf8());
    const BookmarkFile::SaveResult result = file.saveBookmarks();
    QCOMPARE(result.status, BookmarkFile::SaveResult::Written);
    QVERIFY(result.warning.isEmpty());

    const QList<QByteArray> files = filesIn(m_dir->path());
    QCOMPARE(files.size(), 2);   // the file and its backup, nothing else
    const QByteArray base64 = base64Encode(secret);
    for (const QByteArray &content : files) {
        QVERIFY(content.startsWith("encrypted:"));
        QVERIFY(!content.contains(secret));
        QVERIFY(!content.contains(base64));
        QBuffer device;
        device.setData(content);
        QVERIFY(device.open(QIODevice::ReadOnly));
        BookmarkStore unused;
        BookmarkFile check(unused, QString());
        if (!from.isEmpty())
            QCOMPARE(check.checkPassphrase(device, md5Digest(from.toUtf8())), int(BookmarkFile::PassphraseWrong));
    }
    QCOMPARE(readFile(backup()), readFile(path()));
}

// A sealed file given a new passphrase keeps no backup that the old one
// opens: the file as it was is not copied, and the backup an earlier run
// kept becomes a copy of the new file.
void TestBookmarkFile::newSealedPassphraseLeavesNoOldSeal()
{
    BookmarkStore original;
    fillExample(original);
    {
        BookmarkFile writer(original, path());
        writer.setSealedParameters(SealedForm::cheapestParameters());
        writer.setSealedPassphrase("old");
        QCOMPARE(writer.saveBookmarks().status, BookmarkFile::SaveResult::Written);
    }
    {
        // Read under the old passphrase, so the first save keeps a backup.
        BookmarkStore store;
        BookmarkFile again(store, path());
        again.setSealedParameters(SealedForm::cheapestParameters());
        QCOMPARE(again.loadBookmarks(promptWith(again, "old")), int(BookmarkFile::Loaded));
        QCOMPARE(again.saveBookmarks().status, BookmarkFile::SaveResult::Written);
        QVERIFY(QFile::exists(backup()));
    }

    BookmarkStore store;
    BookmarkFile file(store, path());
    QCOMPARE(file.loadBookmarks(promptWith(file, "old")), int(BookmarkFile::Loaded));
    file.setSealedParameters(SealedForm::cheapestParameters());
    file.setSealedPassphrase("new");
    const BookmarkFile::SaveResult result = file.saveBookmarks();
    QCOMPARE(result.status, BookmarkFile::SaveResult::Written);
    QVERIFY(result.warning.isEmpty());
    QCOMPARE(readFile(backup()), readFile(path()));
    BookmarkStore unused;
    BookmarkFile check(unused, backup());
    QCOMPARE(check.checkSealedPassphrase("old"), int(BookmarkFile::PassphraseWrong));
}

// Far more bookmarks than anyone keeps are written and read back whole.
void TestBookmarkFile::hundredThousandEncryptedRoundTrip()
{
    BookmarkStore store;
    BookmarkSample::fill(store, 100000, QStringLiteral("Database %1.%2 \u00e9"));
    BookmarkFile file(store, path());
    file.setPassphrase("P");
    QCOMPARE(file.saveBookmarks().status, BookmarkFile::SaveResult::Written);
    QVERIFY(QFileInfo(path()).size() > 16 * 1024 * 1024);

    BookmarkStore loaded;
    BookmarkFile reader(loaded, path());
    QCOMPARE(reader.loadBookmarks(promptWith(reader, "P")), int(BookmarkFile::Loaded));
    QCOMPARE(reader.unreadableLines(), 0);
    QCOMPARE(loaded.items.size(), 100000);
    compareStores(loaded, store);
}

// What the writer refuses the reader would refuse too, and the other way
// round: the same limit both ways.
void TestBookmarkFile::sizeLimitHoldsBothWays()
{
    BookmarkStore store;
    fillExample(store);
    BookmarkFile file(store, path());
    file.setSizeLimit(kExample.size());
    QCOMPARE(file.saveBookmarks().status, BookmarkFile::SaveResult::Written);
    BookmarkStore atLimit;
    BookmarkFile reader(atLimit, path());
    reader.setSizeLimit(kExample.size());
    QCOMPARE(reader.loadBookmarks({}), int(BookmarkFile::Loaded));
    QVERIFY(reader.damageMessage().isEmpty());

    store.order.append(store.createFolder(QStringLiteral("one too many"), nullptr, 0));
    const BookmarkFile::SaveResult result = file.saveBookmarks();
    QCOMPARE(result.status, BookmarkFile::SaveResult::Failed);
    QVERIFY2(result.errorString.contains(QStringLiteral("MB")), qPrintable(result.errorString));
    QCOMPARE(readFile(path()), kExample);
    // A file large enough to go to the disk in parts while it is built stops
    // at the limit, plain or encrypted, and the old file stays whole.
    BookmarkSample::fill(store, 5000);
    for (const bool encrypted : {false, true}) {
        if (encrypted)
            file.setPassphrase("P");
        file.setSizeLimit(file.serialize().size() / 2);
        QCOMPARE(file.saveBookmarks().status, BookmarkFile::SaveResult::Failed);
        QCOMPARE(readFile(path()), kExample);
        QCOMPARE(filesBeside(m_dir->path()), QStringList({QStringLiteral("_admin.bkm")}));
    }

    writeFile(path(), kExample + "\r\n");
    BookmarkStore over;
    BookmarkFile tooLarge(over, path());
    tooLarge.setSizeLimit(kExample.size());
    QCOMPARE(tooLarge.loadBookmarks({}), int(BookmarkFile::CannotRead));
    QVERIFY(over.isEmpty());
    QVERIFY2(tooLarge.damageMessage().contains(QStringLiteral("larger than")), qPrintable(tooLarge.damageMessage()));
}

// Only what an interrupted save leaves, QSaveFile's "<name>.XXXXXX" beside
// the file or its backup, owner only, goes at the next start.
void TestBookmarkFile::interruptedSavesAreRemoved()
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const struct
    {
        const char *name;
        bool ownerOnly;
        bool old;
        bool removed;
    } files[] = {
        {"_admin.bkm.tovan-part.Ab12Cd", true, true, true},
        {"_admin.bkm.bak.tovan-part.XyZ789", true, true, true},
        {"_admin.bkm.tovan-part.Ab12Cd", true, false, false},  // another console may be writing it
        {"_admin.bkm.tovan-part.Ab12Cd", false, true, false},  // made by the user
        {"_admin.bkm.tovan-part.Ab12C", true, true, false},
        {"_admin.bkm.tovan-part.Ab12Cde", true, true, false},
        // Copies the user made with cp, which keeps the file's 0600.
        {"_admin.bkm.backup", true, true, false},
        {"_admin.bkm.202406", true, true, false},
        {"_admin.bkm.Ab12Cd", true, true, false},
        {"_admin.bkm.damaged-20260101-120000", true, true, false},
        {"_admin.bkm.bak", true, true, false},
        {"_admin.bkm", true, true, false},
        {"other.bkm.tovan-part.Ab12Cd", true, true, false},
    };
    for (const auto &f : files) {
        const QString name = m_dir->filePath(QString::fromLatin1(f.name));
        QFile::remove(name);
        writeFile(name, "decrypted:\r\n");
        QVERIFY(QFile::setPermissions(name, f.ownerOnly ? ownerOnly : ownerOnly | QFileDevice::ReadGroup));
        if (f.old) {
            QFile touched(name);
            QVERIFY(touched.open(QIODevice::ReadWrite));
            QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        BookmarkStore store;
        BookmarkFile file(store, path());
        QVERIFY2(file.removeInterruptedSaves() == (f.removed ? 1 : 0), f.name);
        QVERIFY2(QFile::exists(name) == !f.removed, f.name);
        QFile::remove(name);
    }
}

TOVAN_TEST_MAIN(TestBookmarkFile)
#include "tst_bookmarkfile.moc"
