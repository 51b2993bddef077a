#include "bookmarkfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <limits>

namespace {

constexpr char kHeaderPlain[] = "decrypted:";
constexpr char kHeaderEncrypted[] = "encrypted:";
constexpr int kHeaderLength = 10;
constexpr char kLineEnd[] = "\r\n";

// The integer after a key; anything that is not a whole decimal int reads
// as 0, as do values whose negation would overflow.
int intAfter(QByteArrayView line, int keyLength)
{
    bool ok = false;
    const int value = line.sliced(keyLength).toInt(&ok, 10);
    return ok ? value : 0;
}

QString textAfter(QByteArrayView line, int keyLength)
{
    return QString::fromLocal8Bit(line.sliced(keyLength));
}

// Calls fn with each line of data, without its line end (CR LF or LF),
// until fn returns false.
template<typename Fn>
void forEachLine(const QByteArray &data, Fn &&fn)
{
    qsizetype pos = 0;
    while (pos < data.size()) {
        qsizetype end = data.indexOf('\n', pos);
        const qsizetype next = end < 0 ? data.size() : end + 1;
        if (end < 0)
            end = data.size();
        if (end > pos && data.at(end - 1) == '\r')
            --end;
        if (!fn(QByteArrayView(data.constData() + pos, end - pos)))
            return;
        pos = next;
    }
}

// Line breaks cannot live inside a line of the file; a stray one in a text
// would split its record.
QByteArray lineText(const QString &text)
{
    QByteArray bytes = text.toLocal8Bit();
    bytes.replace('\r', ' ');
    bytes.replace('\n', ' ');
    return bytes;
}

QByteArray passwordLine(const BookmarkItem &item)
{
    if (!item.savePassword)
        return QByteArrayLiteral("password:0");
    return QByteArrayLiteral("password:1:") + base64Encode(item.password.toLocal8Bit());
}

bool readBounded(QIODevice &device, QByteArray *data)
{
    data->clear();
    char chunk[64 * 1024];
    for (;;) {
        const qint64 n = device.read(chunk, sizeof chunk);
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (data->size() + n > BookmarkFile::kMaxFileBytes)
            return false;
        data->append(chunk, n);
    }
}

bool fits(const QByteArray &line) { return line.size() <= kMaxRecordLineBytes; }

QString translated(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

bool recordLinesFit(const BookmarkItem &item)
{
    return fits("name:" + lineText(item.name)) && fits("host:" + lineText(item.host))
        && fits("username:" + lineText(item.username)) && fits(passwordLine(item));
}

bool recordLinesFit(const BookmarkFolder &folder)
{
    return fits("name:" + lineText(folder.name));
}

BookmarkFile::BookmarkFile(BookmarkStore &store, const QString &path)
    : m_store(store)
    , m_path(path)
{
}

QString BookmarkFile::defaultPath()
{
    return QDir::homePath() + QStringLiteral("/_admin.bkm");
}

void BookmarkFile::setCipherKey(const QByteArray &digest)
{
    bookmarkCipher.setKey(digest);
}

int BookmarkFile::loadBookmarks(const PassphrasePrompt &askPassphrase)
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Only a file that is there and could not be read needs guarding.
        m_protectFile = QFileInfo::exists(m_path);
        return CannotRead;
    }
    return loadBookmarks(file, askPassphrase);
}

int BookmarkFile::loadBookmarks(QIODevice &device, const PassphrasePrompt &askPassphrase)
{
    QByteArray data;
    if (!readBounded(device, &data)) {
        m_protectFile = true;
        return CannotRead;
    }

    m_noName = translated("WndAMain", "no name");
    m_failed = translated("WndAMain", "failed");
    m_currentId = 0;
    m_currentIsFolder = false;
    bool sawHeader = false;
    bool sawText = false;

    bool cancelled = false;
    QByteArray decoded;
    forEachLine(data, [&](QByteArrayView line) {
        if (line.isEmpty())
            return true;
        sawText = true;

        if (line.startsWith(kHeaderEncrypted)) {
            sawHeader = true;
            bookmarksEncrypted = true;
            if (passphraseKnown) {
                // Only moves the stream past the check text; the caller keyed
                // the cipher just before loading.
                decodeLine(bookmarkCipher, line.sliced(kHeaderLength));
                return true;
            }
            if (!askPassphrase || !askPassphrase()) {
                cancelled = true;
                return false;
            }
            return true;
        }
        if (line.startsWith(kHeaderPlain))
            sawHeader = true;
        if (bookmarksEncrypted) {
            decoded = decodeLine(bookmarkCipher, line);
            line = decoded;
        }
        parseRecordLine(line);
        return true;
    });
    if (cancelled) {
        m_protectFile = true;
        return Cancelled;
    }
    // Text without any header is not a file this program wrote: keep it.
    m_protectFile = sawText && !sawHeader;
    return Loaded;
}

void BookmarkFile::parseRecordLine(QByteArrayView line)
{
    if (line.startsWith("folder:")) {
        m_currentId = intAfter(line, 7);
        m_store.order.append(m_currentId);
        BookmarkFolder folder;
        folder.id = m_currentId;
        folder.name = m_noName;
        folder.parent = BookmarkIds::MenuRoot;
        m_store.folders.insert(m_currentId, folder);
        m_store.maxFolderId = qMax(m_store.maxFolderId, m_currentId);
        m_currentIsFolder = true;
        return;
    }
    if (line.startsWith("item:")) {
        const int written = intAfter(line, 5);
        m_currentId = written == std::numeric_limits<int>::min() ? 0 : -written;
        m_store.order.append(m_currentId);
        BookmarkItem item;
        item.id = m_currentId;
        item.name = m_noName;
        item.host = QStringLiteral("localhost");
        item.username = m_failed;
        item.savePassword = false;
        item.parent = BookmarkIds::MenuRoot;
        item.application = 1;
        item.local = true;
        m_store.items.insert(m_currentId, item);
        m_store.minItemId = qMin(m_store.minItemId, m_currentId);
        m_currentIsFolder = false;
        return;
    }
    if (m_currentId == 0)
        return;

    if (m_currentIsFolder) {
        const auto it = m_store.folders.find(m_currentId);
        if (it == m_store.folders.end())
            return;
        if (line.startsWith("parent:"))
            it->parent = intAfter(line, 7);
        else if (line.startsWith("name:"))
            it->name = textAfter(line, 5);
        return;
    }

    const auto it = m_store.items.find(m_currentId);
    if (it == m_store.items.end())
        return;
    if (line.startsWith("parent:")) {
        it->parent = intAfter(line, 7);
    } else if (line.startsWith("application:")) {
        it->application = intAfter(line, 12);
    } else if (line.startsWith("name:")) {
        it->name = textAfter(line, 5);
    } else if (line.startsWith("host:")) {
        it->host = textAfter(line, 5);
        it->local = it->host == QLatin1String("localhost");
    } else if (line.startsWith("username:")) {
        it->username = textAfter(line, 9);
    } else if (line.startsWith("password:")) {
        // "password:" + flag + ":" + Base64 of the password's bytes.
        it->savePassword = line.size() > 9 && line.sliced(9, 1).toInt() != 0;
        it->password.clear();
        if (it->savePassword) {
            const QByteArray bytes = base64Decode(line.sliced(qMin<qsizetype>(11, line.size())));
            if (!bytes.isEmpty())
                it->password = QString::fromLocal8Bit(bytes);
        }
    }
}

QByteArray BookmarkFile::serialize()
{
    const bool encrypted = bookmarksEncrypted;
    QByteArray data;
    data.reserve(64 + m_store.order.size() * 160);
    if (encrypted) {
        // Each save starts the stream afresh, so the header is the same for
        // the same passphrase and a reader can key once and read on.
        setCipherKey(passphraseDigest);
        data += kHeaderEncrypted;
        data += encodeLine(bookmarkCipher, QByteArray(kBookmarkCheckText), true);
    } else {
        data += kHeaderPlain;
    }
    data += kLineEnd;
    data += kLineEnd;

    const auto put = [&](const QByteArray &line) {
        data += encodeLine(bookmarkCipher, line, encrypted);
        data += kLineEnd;
    };
    for (const int id : std::as_const(m_store.order)) {
        if (id <= 0) {
            const auto it = m_store.items.constFind(id);
            if (it == m_store.items.cend())
                continue;
            // Written as minus the id; -INT_MIN cannot be, so such an id goes
            // out as 0 rather than overflow.
            const qint64 written = -static_cast<qint64>(id);
            put("item:" + QByteArray::number(written));
            put("name:" + lineText(it->name));
            put("parent:" + QByteArray::number(it->parent));
            put("application:" + QByteArray::number(it->application));
            put("host:" + lineText(it->host));
            put("username:" + lineText(it->username));
            put(passwordLine(*it));
        } else if (id >= 10) {
            const auto it = m_store.folders.constFind(id);
            if (it == m_store.folders.cend())
                continue;
            put("folder:" + QByteArray::number(id));
            put("name:" + lineText(it->name));
            put("parent:" + QByteArray::number(it->parent));
        }
        // 1 to 9 are the roots and unused ids: nothing to write.
    }
    return data;
}

bool BookmarkFile::writeBookmarks(QIODevice &device, QString *errorString)
{
    const QByteArray data = serialize();
    // Short writes are retried so that a failure surfaces as an error: a
    // write that stops half-way through (a full disk, a size limit) can
    // otherwise report success for the part it wrote.
    qsizetype done = 0;
    while (done < data.size()) {
        const qint64 n = device.write(data.constData() + done, data.size() - done);
        if (n <= 0) {
            if (errorString) {
                *errorString = device.errorString();
                if (errorString->isEmpty())
                    *errorString = translated("BookmarkFile", "Writing the bookmark file failed.");
            }
            return false;
        }
        done += n;
    }
    return true;
}

BookmarkFile::SaveResult BookmarkFile::saveBookmarks()
{
    SaveResult result;
    if (bookmarksEncrypted && !passphraseKnown) {
        // Locked: the encrypted file on disk is never overwritten while its
        // passphrase has not been given.
        result.status = SaveResult::SkippedLocked;
        return result;
    }
    result.status = SaveResult::Failed;
    if (m_protectFile) {
        result.errorString = translated("BookmarkFile",
                                        "The bookmark file %1 could not be read when the console "
                                        "started, so it was left as it is.")
                                 .arg(QDir::toNativeSeparators(m_path));
        return result;
    }

    QSaveFile file(m_path);
    // Unbuffered, so that every write reports what reached the file: a
    // buffered one that fails at the final flush still lets commit() replace
    // the old file with a truncated one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        result.errorString = file.errorString();
        return result;
    }
    // The file can hold passwords: owner only, whatever the old file had.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        result.errorString = file.errorString();
        file.cancelWriting();
        return result;
    }
    QString error;
    if (!writeBookmarks(file, &error)) {
        file.cancelWriting();
        result.errorString = error;
        return result;
    }
    if (!file.commit()) {
        result.errorString = file.errorString();
        return result;
    }
    result.status = SaveResult::Written;
    return result;
}

int BookmarkFile::checkPassphrase(const QByteArray &digest)
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return FileNotFound;
    return checkPassphrase(file, digest);
}

int BookmarkFile::checkPassphrase(QIODevice &device, const QByteArray &digest)
{
    QByteArray data;
    if (!readBounded(device, &data))
        return NoHeader;
    int result = NoHeader;
    forEachLine(data, [&](QByteArrayView line) {
        if (line.startsWith(kHeaderPlain)) {
            result = FileIsPlain;
            return false;
        }
        if (line.startsWith(kHeaderEncrypted)) {
            setCipherKey(digest);
            const QByteArray check = decodeLine(bookmarkCipher, line.sliced(kHeaderLength));
            result = check == QByteArrayView(kBookmarkCheckText) ? PassphraseCorrect : PassphraseWrong;
            return false;
        }
        return true;
    });
    return result;
}
