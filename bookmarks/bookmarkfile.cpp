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

constexpr char kPasswordSaved[] = "password:1:";

// The key in front of a record text; a saved password follows its key as
// Base64.
QByteArrayView keyOf(RecordText field)
{
    switch (field) {
    case RecordText::Name: return "name:";
    case RecordText::Host: return "host:";
    case RecordText::Username: return "username:";
    case RecordText::Password: break;
    }
    return kPasswordSaved;
}

// The bytes a text takes in its line, before any Base64 step.
QByteArray textBytes(RecordText field, const QString &text)
{
    return field == RecordText::Password ? text.toLocal8Bit() : lineText(text);
}

qsizetype lineLength(RecordText field, qsizetype textBytes)
{
    if (field == RecordText::Password)
        textBytes = (textBytes + 2) / 3 * 4;
    return keyOf(field).size() + textBytes;
}

bool bytesFit(RecordText field, qsizetype textBytes, bool encrypted)
{
    return lineLength(field, textBytes) <= BookmarkLineLimits::maxLineBytes(encrypted);
}

bool textFits(RecordText field, const QString &text, bool encrypted)
{
    return bytesFit(field, textBytes(field, text).size(), encrypted);
}

QString fitted(RecordText field, const QString &text, bool encrypted)
{
    if (textFits(field, text, encrypted))
        return text;
    // The longest start that fits; a character's bytes are never cut apart,
    // nor a surrogate pair.
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (textFits(field, text.left(mid), encrypted))
            low = mid;
        else
            high = mid - 1;
    }
    if (low > 0 && text.at(low - 1).isHighSurrogate())
        --low;
    return text.left(low);
}

// The text's line, the text shortened first if the line would not fit.
QByteArray textLine(RecordText field, const QString &text, bool encrypted)
{
    QByteArray bytes = textBytes(field, text);
    if (!bytesFit(field, bytes.size(), encrypted))
        bytes = textBytes(field, fitted(field, text, encrypted));
    if (field == RecordText::Password)
        bytes = base64Encode(bytes);
    return keyOf(field).toByteArray() + bytes;
}

QByteArray passwordLine(const BookmarkItem &item, bool encrypted)
{
    if (!item.savePassword)
        return QByteArrayLiteral("password:0");
    return textLine(RecordText::Password, item.password, encrypted);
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

// Short writes are retried so that a failure surfaces as an error: a write
// that stops half-way through (a full disk, a size limit) can otherwise
// report success for the part it wrote.
bool writeAll(QIODevice &device, const QByteArray &data, QString *errorString)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const qint64 n = device.write(data.constData() + done, data.size() - done);
        if (n <= 0) {
            if (errorString) {
                *errorString = device.errorString();
                if (errorString->isEmpty())
                    *errorString = QCoreApplication::translate("BookmarkFile", "Writing the bookmark file failed.");
            }
            return false;
        }
        done += n;
    }
    return true;
}

} // namespace

bool recordTextFits(RecordText field, const QString &text, bool encrypted)
{
    return textFits(field, text, encrypted);
}

QString fitRecordText(RecordText field, const QString &text, bool encrypted)
{
    return fitted(field, text, encrypted);
}

bool recordLinesFit(const BookmarkItem &item, bool encrypted)
{
    return textFits(RecordText::Name, item.name, encrypted)
        && textFits(RecordText::Host, item.host, encrypted)
        && textFits(RecordText::Username, item.username, encrypted)
        && (!item.savePassword || textFits(RecordText::Password, item.password, encrypted));
}

bool recordLinesFit(const BookmarkFolder &folder, bool encrypted)
{
    return textFits(RecordText::Name, folder.name, encrypted);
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

QString BookmarkFile::backupPath() const
{
    return m_path + QStringLiteral(".bak");
}

void BookmarkFile::setCipherKey(const QByteArray &digest)
{
    bookmarkCipher.setKey(digest);
}

int BookmarkFile::loadBookmarks(const PassphrasePrompt &askPassphrase)
{
    m_damageMessage.clear();
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Only a file that is there and could not be read needs guarding.
        m_protectFile = QFileInfo::exists(m_path);
        m_unreadableLines = 0;
        return CannotRead;
    }
    const int result = loadBookmarks(file, askPassphrase);
    file.close();
    if (result != Loaded || m_unreadableLines == 0)
        return result;

    // The records behind the unreadable lines are lost to this run, and the
    // next save would drop them from the file: keep the file as it is now.
    // One line has a text of its own: the built-in English has no plural
    // forms, and the translations choose theirs for every other number.
    const QString damaged = (m_unreadableLines == 1
                                 ? QCoreApplication::translate("BookmarkFile",
                                                               "The bookmark file %1 is damaged: one line could not "
                                                               "be read, so some bookmarks may be missing.")
                                 : QCoreApplication::translate("BookmarkFile",
                                                               "The bookmark file %1 is damaged: %n lines could not "
                                                               "be read, so some bookmarks may be missing.",
                                                               nullptr, m_unreadableLines))
                                .arg(QDir::toNativeSeparators(m_path));
    QString error;
    if (keepBackup(&error)) {
        m_damageMessage = damaged + QStringLiteral("\n\n")
            + QCoreApplication::translate("BookmarkFile", "The file as it was has been kept as %1.")
                  .arg(QDir::toNativeSeparators(backupPath()));
    } else {
        m_protectFile = true;
        m_damageMessage = damaged + QStringLiteral("\n\n")
            + QCoreApplication::translate("BookmarkFile", "A copy of it could not be kept as %1 (%2), "
                                                          "so the file will be left as it is.")
                  .arg(QDir::toNativeSeparators(backupPath()), error);
    }
    return result;
}

int BookmarkFile::loadBookmarks(QIODevice &device, const PassphrasePrompt &askPassphrase)
{
    m_unreadableLines = 0;
    QByteArray data;
    if (!readBounded(device, &data)) {
        m_protectFile = true;
        return CannotRead;
    }

    m_noName = QCoreApplication::translate("WndAMain", "no name");
    m_failed = QCoreApplication::translate("WndAMain", "failed");
    m_currentId = 0;
    m_currentIsFolder = false;

    bool cancelled = false;
    QByteArray decoded;
    forEachLine(data, [&](QByteArrayView line) {
        if (line.isEmpty())
            return true;

        if (line.startsWith(kHeaderEncrypted)) {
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
        if (bookmarksEncrypted) {
            decoded = decodeLine(bookmarkCipher, line);
            line = decoded;
        } else if (line.startsWith(kHeaderPlain)) {
            return true;
        }
        if (!parseRecordLine(line))
            ++m_unreadableLines;
        return true;
    });
    if (cancelled) {
        m_protectFile = true;
        return Cancelled;
    }
    m_protectFile = false;
    return Loaded;
}

bool BookmarkFile::parseRecordLine(QByteArrayView line)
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
        return true;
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
        return true;
    }

    const bool isParent = line.startsWith("parent:");
    const bool isName = line.startsWith("name:");
    const bool isApplication = line.startsWith("application:");
    const bool isHost = line.startsWith("host:");
    const bool isUsername = line.startsWith("username:");
    const bool isPassword = line.startsWith("password:");
    if (!(isParent || isName || isApplication || isHost || isUsername || isPassword))
        return false;
    if (m_currentId == 0)
        return true;

    if (m_currentIsFolder) {
        const auto it = m_store.folders.find(m_currentId);
        if (it == m_store.folders.end())
            return true;
        if (isParent)
            it->parent = intAfter(line, 7);
        else if (isName)
            it->name = textAfter(line, 5);
        return true;
    }

    const auto it = m_store.items.find(m_currentId);
    if (it == m_store.items.end())
        return true;
    if (isParent) {
        it->parent = intAfter(line, 7);
    } else if (isApplication) {
        it->application = intAfter(line, 12);
    } else if (isName) {
        it->name = textAfter(line, 5);
    } else if (isHost) {
        it->host = textAfter(line, 5);
        it->local = it->host == QLatin1String("localhost");
    } else if (isUsername) {
        it->username = textAfter(line, 9);
    } else {
        // "password:" + flag + ":" + Base64 of the password's bytes.
        it->savePassword = line.size() > 9 && line.sliced(9, 1).toInt() != 0;
        it->password.clear();
        if (it->savePassword) {
            const QByteArray bytes = base64Decode(line.sliced(qMin<qsizetype>(11, line.size())));
            if (!bytes.isEmpty())
                it->password = QString::fromLocal8Bit(bytes);
        }
    }
    return true;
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
            put(textLine(RecordText::Name, it->name, encrypted));
            put("parent:" + QByteArray::number(it->parent));
            put("application:" + QByteArray::number(it->application));
            put(textLine(RecordText::Host, it->host, encrypted));
            put(textLine(RecordText::Username, it->username, encrypted));
            put(passwordLine(*it, encrypted));
        } else if (id >= 10) {
            const auto it = m_store.folders.constFind(id);
            if (it == m_store.folders.cend())
                continue;
            put("folder:" + QByteArray::number(id));
            put(textLine(RecordText::Name, it->name, encrypted));
            put("parent:" + QByteArray::number(it->parent));
        }
        // 1 to 9 are the roots and unused ids: nothing to write.
    }
    return data;
}

bool BookmarkFile::writeBookmarks(QIODevice &device, QString *errorString)
{
    return writeAll(device, serialize(), errorString);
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
        result.errorString = QCoreApplication::translate("BookmarkFile",
                                                         "The bookmark file %1 could not be read when the "
                                                         "console started, so it was left as it is.")
                                 .arg(QDir::toNativeSeparators(m_path));
        return result;
    }

    if (!m_backupKept && QFileInfo::exists(m_path)) {
        QString error;
        if (!keepBackup(&error)) {
            result.errorString = QCoreApplication::translate("BookmarkFile",
                                                             "A copy of the bookmark file could not be kept "
                                                             "as %1 (%2), so the file was left as it is.")
                                     .arg(QDir::toNativeSeparators(backupPath()), error);
            return result;
        }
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
    // From now on the file holds what this run wrote; the backup, if any,
    // stays the file as it was before.
    m_backupKept = true;
    result.status = SaveResult::Written;
    return result;
}

bool BookmarkFile::keepBackup(QString *errorString)
{
    if (m_backupKept)
        return true;
    QFile source(m_path);
    if (!source.open(QIODevice::ReadOnly)) {
        *errorString = source.errorString();
        return false;
    }
    QByteArray data;
    if (!readBounded(source, &data)) {
        *errorString = source.error() != QFileDevice::NoError
            ? source.errorString()
            : QCoreApplication::translate("BookmarkFile", "The file is too large.");
        return false;
    }
    source.close();

    QSaveFile backup(backupPath());
    if (!backup.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *errorString = backup.errorString();
        return false;
    }
    // A copy of a file that can hold passwords: owner only, like the file.
    if (!backup.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        *errorString = backup.errorString();
        backup.cancelWriting();
        return false;
    }
    if (!writeAll(backup, data, errorString)) {
        backup.cancelWriting();
        return false;
    }
    if (!backup.commit()) {
        *errorString = backup.errorString();
        return false;
    }
    m_backupKept = true;
    return true;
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
