#include "bookmarkfile.h"

#include "batchpipeline.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QVarLengthArray>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kHeaderPlain[] = "decrypted:";
constexpr char kHeaderEncrypted[] = "encrypted:";
constexpr int kHeaderLength = 10;
constexpr char kLineEnd[] = "\r\n";
constexpr char kKeptInfix[] = ".damaged-";
// The console's own temporary files beside the bookmark file carry this
// between the file's name and six random letters; a start removes those a
// crash left once they are older than kLeftoverAgeSeconds.
constexpr char kPartInfix[] = ".tovan-part.";
constexpr qint64 kLeftoverAgeSeconds = 10 * 60;

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The integer after a key; anything that is not a whole decimal int reads
// as 0, as do values whose negation would overflow.
int intAfter(QByteArrayView line, int keyLength)
{
    const QByteArrayView digits = line.sliced(keyLength);
    // Plain digits, as the writer puts them, without the general parser.
    const qsizetype sign = !digits.isEmpty() && digits.front() == '-' ? 1 : 0;
    const qsizetype count = digits.size() - sign;
    if (count > 0 && count <= 9) {
        int value = 0;
        qsizetype i = sign;
        for (; i < digits.size(); ++i) {
            const unsigned d = static_cast<unsigned char>(digits[i]) - unsigned('0');
            if (d > 9)
                break;
            value = value * 10 + int(d);
        }
        if (i == digits.size())
            return sign ? -value : value;
    }
    bool ok = false;
    const int value = digits.toInt(&ok, 10);
    return ok ? value : 0;
}

bool isAscii(const char *data, qsizetype n)
{
    std::uint64_t any = 0;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, 8);
        any |= word;
    }
    for (; i < n; ++i)
        any |= static_cast<unsigned char>(data[i]);
    return (any & 0x8080808080808080ull) == 0;
}

QString textAfter(QByteArrayView line, int keyLength)
{
    const QByteArrayView text = line.sliced(keyLength);
    // ASCII reads the same in every local 8-bit encoding, without a decoder.
    if (isAscii(text.data(), text.size()))
        return QString::fromLatin1(text);
    return QString::fromLocal8Bit(text);
}

// Calls fn with each line of data, without its line end, until fn returns
// false. CR LF, LF and a lone CR all end a line (a file saved by an editor
// of another system), since no line the console writes holds either; a
// UTF-8 byte order mark before the first line is passed over.
template<typename Fn>
void forEachLine(const QByteArray &data, Fn &&fn)
{
    const char *const begin = data.constData();
    const char *const end = begin + data.size();
    const char *p = begin;
    if (data.startsWith("\xEF\xBB\xBF"))
        p += 3;
    while (p < end) {
        const char *lf = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        const char *limit = lf ? lf : end;
        const char *cr = static_cast<const char *>(std::memchr(p, '\r', size_t(limit - p)));
        const char *eol = cr ? cr : limit;
        // After CR LF the line goes on past the LF; after a lone CR, past it.
        const char *next = cr ? (cr + 1 == lf ? lf + 1 : cr + 1) : (lf ? lf + 1 : end);
        if (!fn(QByteArrayView(p, eol - p)))
            return;
        p = next;
    }
}

// Opens path for reading only when it is a regular file (after following a
// symbolic link), without blocking: a FIFO, device or socket in its place
// is refused at once with a reason, never waited on.
bool openRegularFile(QFile &file, const QString &path)
{
    file.setFileName(path);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return file.open(QIODevice::ReadOnly); // the same failure, in QFile's words
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // Reads of a regular file never block; the flag only mattered for open.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

// A growing byte buffer written through a raw pointer: the writer and the
// reader fill it a line at a time, and QByteArray's own appends cost more
// than the cipher for lines this short.
class Bytes
{
public:
    void reserve(qsizetype n)
    {
        if (n > m_bytes.size())
            m_bytes.resize(n);
    }
    // Room for n more bytes; commit() what was written there.
    char *room(qsizetype n)
    {
        if (m_size + n > m_bytes.size())
            m_bytes.resize(qMax(m_bytes.size() * 2, m_size + n + 4096));
        return m_bytes.data() + m_size;
    }
    void commit(qsizetype n) { m_size += n; }
    void append(const char *data, qsizetype n)
    {
        std::memcpy(room(n), data, size_t(n));
        m_size += n;
    }
    void append(QByteArrayView bytes) { append(bytes.data(), bytes.size()); }
    void appendNumber(qint64 value)
    {
        char *p = room(24);
        m_size += std::to_chars(p, p + 24, value).ptr - p;
    }
    char *data() { return m_bytes.data(); }
    qsizetype size() const { return m_size; }
    void clear() { m_size = 0; }
    QByteArray take()
    {
        m_bytes.truncate(m_size);
        m_size = 0;
        return std::move(m_bytes);
    }

private:
    QByteArray m_bytes;
    qsizetype m_size = 0;
};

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

// Appends the line of a text of ASCII characters whose line fits, as
// textLine() would, and returns true; anything else is left to textLine().
bool appendAsciiLine(Bytes &out, RecordText field, const QString &text, bool encrypted)
{
    const QByteArrayView key = keyOf(field);
    const qsizetype n = text.size();
    const char16_t *const chars = reinterpret_cast<const char16_t *>(text.utf16());
    if (field == RecordText::Password) {
        char bytes[BookmarkLineLimits::kPlainLineBytes];
        if (!bytesFit(field, n, encrypted) || n > qsizetype(sizeof bytes))
            return false;
        for (qsizetype i = 0; i < n; ++i) {
            if (chars[i] >= 0x80)
                return false;
            bytes[i] = char(chars[i]);
        }
        char *p = out.room(key.size() + base64EncodedRoom(int(n)));
        std::memcpy(p, key.data(), size_t(key.size()));
        out.commit(key.size() + base64EncodeInto(reinterpret_cast<const std::uint8_t *>(bytes), n, p + key.size()));
        return true;
    }
    if (!bytesFit(field, n, encrypted))
        return false;
    char *p = out.room(key.size() + n);
    std::memcpy(p, key.data(), size_t(key.size()));
    p += key.size();
    // One pass without branches; what it wrote counts only if every
    // character was ASCII.
    char16_t any = 0;
    bool lineBreak = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = chars[i];
        any |= c;
        lineBreak |= (c == '\r') | (c == '\n');
        p[i] = char(c);
    }
    if (any >= 0x80)
        return false;
    if (lineBreak) {
        // A line break would split the record (see lineText()).
        for (qsizetype i = 0; i < n; ++i) {
            if (p[i] == '\r' || p[i] == '\n')
                p[i] = ' ';
        }
    }
    out.commit(key.size() + n);
    return true;
}

// Encrypted lines travel in batches of about this size: small enough to stay
// in the cache between the cipher and Base64, large enough that handing one
// between threads costs nothing worth counting.
constexpr qsizetype kBatchBytes = 64 * 1024;

// Lines of an encrypted file, without their line ends, one after the other:
// the stretch of the cipher stream they make up.
struct LineBatch
{
    Bytes bytes;
    std::vector<qsizetype> lengths;
    // A reader's batch starts as the lines' Base64 text, decoded into bytes
    // by decode().
    std::vector<QByteArrayView> texts;
    qsizetype textSize = 0;

    void clear()
    {
        bytes.clear();
        lengths.clear();
        texts.clear();
        textSize = 0;
    }
    void decode()
    {
        bytes.reserve(textSize + 1);
        for (const QByteArrayView text : texts) {
            char *target = bytes.room(text.size() + 1);
            const qsizetype n = base64DecodeInto(text, reinterpret_cast<std::uint8_t *>(target));
            bytes.commit(n);
            lengths.push_back(n);
        }
    }
    // Runs the cipher over the batch in one go: the stream runs on across
    // lines, so the bytes are the same as line by line.
    template <typename Transform>
    void transform(Transform &&fn)
    {
        auto *data = reinterpret_cast<std::uint8_t *>(bytes.data());
        for (qsizetype done = 0; done < bytes.size();) {
            const int n = int(qMin<qsizetype>(bytes.size() - done, 1 << 30));
            fn(data + done, n);
            done += n;
        }
    }
};

// Writes record lines in file order. A plain line goes out at once; an
// encrypted one waits in a batch. The cipher works through the batches on a
// thread of its own, one after the other (the stream is serial), while this
// thread builds the next lines and writes the Base64 text of the batches the
// cipher has finished.
class LineWriter
{
public:
    // sink, when given, gets the output a part at a time as it is finished,
    // in order; what it has not had yet stays in out from streamed() on.
    LineWriter(Bytes &out, BookmarkCipher *cipher, const BookmarkFile::OutputSink &sink)
        : m_out(out)
        , m_sink(sink)
        , m_encrypted(cipher != nullptr)
        , m_pipeline([cipher](LineBatch &batch) {
            batch.transform([cipher](std::uint8_t *data, int n) { cipher->encrypt(data, n); });
        })
    {
        if (m_encrypted)
            m_batch = nextBatch();
    }

    // Where the current line's bytes go.
    Bytes &line() { return m_encrypted ? m_batch->bytes : m_out; }
    void endLine()
    {
        if (!m_encrypted) {
            m_out.append(kLineEnd, 2);
            stream();
            return;
        }
        m_batch->lengths.push_back(m_batch->bytes.size() - m_lineStart);
        m_lineStart = m_batch->bytes.size();
        if (m_batch->bytes.size() >= kBatchBytes) {
            m_pipeline.submit(m_batch);
            m_batch = nextBatch();
            m_lineStart = 0;
        }
    }
    void text(RecordText field, const QString &value)
    {
        if (!appendAsciiLine(line(), field, value, m_encrypted))
            line().append(textLine(field, value, m_encrypted));
        endLine();
    }
    void number(QByteArrayView key, qint64 value)
    {
        line().append(key);
        line().appendNumber(value);
        endLine();
    }
    // Writes out every line given so far.
    void flush()
    {
        if (!m_encrypted)
            return;
        if (!m_batch->lengths.empty()) {
            m_pipeline.submit(m_batch);
            m_batch = nullptr;
        }
        while (LineBatch *done = m_pipeline.take())
            writeOut(done);
        if (!m_batch)
            m_batch = nextBatch();
        m_lineStart = 0;
    }
    qsizetype streamed() const { return m_streamed; }

private:
    // Hands what is finished to the sink once there is enough of it.
    void stream()
    {
        constexpr qsizetype kPart = 256 * 1024;
        if (m_sink && m_out.size() - m_streamed >= kPart) {
            m_sink(QByteArrayView(m_out.data() + m_streamed, m_out.size() - m_streamed));
            m_streamed = m_out.size();
        }
    }

    LineBatch *nextBatch()
    {
        LineBatch *batch = m_pipeline.acquire();
        while (!batch) {
            writeOut(m_pipeline.take());
            batch = m_pipeline.acquire();
        }
        return batch;
    }
    // Base64 of each encrypted line, then its line end.
    void writeOut(LineBatch *batch)
    {
        const std::uint8_t *p = reinterpret_cast<const std::uint8_t *>(batch->bytes.data());
        for (const qsizetype length : batch->lengths) {
            char *target = m_out.room(4 * ((length + 2) / 3) + 1 + 2);
            const qsizetype n = base64EncodeInto(p, length, target);
            target[n] = '\r';
            target[n + 1] = '\n';
            m_out.commit(n + 2);
            p += length;
        }
        batch->clear();
        m_pipeline.release(batch);
        stream();
    }

    Bytes &m_out;
    const BookmarkFile::OutputSink &m_sink;
    qsizetype m_streamed = 0;
    const bool m_encrypted;
    BatchPipeline<LineBatch> m_pipeline;
    LineBatch *m_batch = nullptr;
    qsizetype m_lineStart = 0;
};

// The lines of one record, a bookmark (id 0 or lower) or a folder (11 or
// higher); item or folder is null when the id has no record.
void writeRecord(LineWriter &out, int id, const BookmarkItem *item, const BookmarkFolder *folder)
{
    if (id <= 0 && item) {
        // Written as minus the id; -INT_MIN does not fit an int, so such an
        // id reads back as 0.
        out.number("item:", -static_cast<qint64>(id));
        out.text(RecordText::Name, item->name);
        out.number("parent:", item->parent);
        out.number("application:", item->application);
        out.text(RecordText::Host, item->host);
        out.text(RecordText::Username, item->username);
        if (item->savePassword) {
            out.text(RecordText::Password, item->password);
        } else {
            out.line().append("password:0");
            out.endLine();
        }
    } else if (BookmarkIds::isFolder(id) && folder) {
        out.number("folder:", id);
        out.text(RecordText::Name, folder->name);
        out.number("parent:", folder->parent);
    }
    // 1 to 10 are the roots and unused ids: nothing to write.
}

// Reads the rest of the device, at most limit bytes; false when there is
// more or the read fails.
bool readBounded(QIODevice &device, QByteArray *data, qint64 limit)
{
    data->clear();
    const qint64 left = device.isSequential() ? -1 : device.size() - device.pos();
    if (left > limit)
        return false;
    // One byte more than expected, so that the end shows in one read. Made
    // to size: resize() would round a large file up to the next power of
    // two, and the allocator maps blocks that big afresh every time.
    *data = QByteArray(left >= 0 ? qsizetype(left) + 1 : 64 * 1024, Qt::Uninitialized);
    qsizetype size = 0;
    for (;;) {
        if (size == data->size())
            data->resize(qsizetype(qMin<qint64>(qint64(size) * 2, limit + 1)));
        const qint64 n = device.read(data->data() + size, data->size() - size);
        if (n < 0 || size + n > limit) {
            data->clear();
            return false;
        }
        if (n == 0)
            break;
        size += qsizetype(n);
    }
    data->truncate(size);
    return true;
}

// Short writes are retried so that a failure surfaces as an error: a write
// that stops half-way through (a full disk, a size limit) can otherwise
// report success for the part it wrote.
bool writeAll(QIODevice &device, QByteArrayView data, QString *errorString)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const qint64 n = device.write(data.constData() + done, data.size() - done);
        if (n <= 0) {
            if (errorString) {
                *errorString = device.errorString();
                if (errorString->isEmpty())
                    *errorString = BookmarkFile::tr("Writing the bookmark file failed.");
            }
            return false;
        }
        done += n;
    }
    return true;
}

// Opens a temporary file beside the file that file names, owner only; it
// replaces the file only at commit().
bool openSaveFile(QSaveFile &file, QString *errorString)
{
    // Unbuffered, so that every write reports what reached the file: a
    // buffered one that fails at the final flush still lets commit() replace
    // the old file with a truncated one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *errorString = file.errorString();
        return false;
    }
    // The file can hold passwords: owner only, whatever the old file had.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        *errorString = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

bool commitSaveFile(QSaveFile &file, QString *errorString)
{
    if (!file.commit()) {
        *errorString = file.errorString();
        return false;
    }
    return true;
}

// Writes data to path through a temporary file that replaces it only once
// complete, readable by its owner only.
bool saveWhole(const QString &path, const QByteArray &data, QString *errorString)
{
    QSaveFile file(path);
    if (!openSaveFile(file, errorString))
        return false;
    if (!writeAll(file, data, errorString)) {
        file.cancelWriting();
        return false;
    }
    return commitSaveFile(file, errorString);
}

QByteArray readAll(const QString &path, qint64 limit)
{
    QFile file;
    QByteArray data;
    if (openRegularFile(file, path))
        readBounded(file, &data, limit);
    return data;
}

// How a file on disk is protected, from its header.
enum class Protection { Unknown, Plain, Encrypted };

// The first header among the first lines of the file at path, and the text
// after an "encrypted:" header.
Protection headerOf(const QString &path, QByteArray *checkText)
{
    QFile file;
    if (!openRegularFile(file, path))
        return Protection::Unknown;
    // A header stands in the first line; blank lines before it are allowed.
    const QByteArray start = file.read(4096);
    Protection found = Protection::Unknown;
    forEachLine(start, [&](QByteArrayView line) {
        if (line.isEmpty())
            return true;
        if (line.startsWith(kHeaderPlain)) {
            found = Protection::Plain;
        } else if (line.startsWith(kHeaderEncrypted)) {
            found = Protection::Encrypted;
            *checkText = line.sliced(kHeaderLength).toByteArray();
        }
        return false;
    });
    return found;
}

// Whether the line starts with the header; checked on every line of a file,
// so the first letter is looked at before anything is compared.
bool isHeader(QByteArrayView line, const char (&header)[kHeaderLength + 1])
{
    return line.size() >= kHeaderLength && line.front() == header[0]
        && std::memcmp(line.data(), header, kHeaderLength) == 0;
}

// Lines of a file whose header is lost: nothing but Base64 text.
bool looksEncrypted(QByteArrayView line)
{
    if (line.size() < 4)
        return false;
    for (const char c : line) {
        const bool base64 = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+'
            || c == '/' || c == '=';
        if (!base64)
            return false;
    }
    return true;
}

QString sizeInMegabytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', bytes < 10 * 1024 * 1024 ? 1 : 0);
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
    m_cipher.setKey(digest);
}

BookmarkFile::LoadResult BookmarkFile::loadBookmarks(const PassphrasePrompt &askPassphrase)
{
    m_damageMessage.clear();
    m_keptCopy.clear();
    m_overwriteQuestion.clear();
    m_moveAsideTo.clear();
    m_unreadableLines = 0;

    const QFileInfo info(m_path);
    if (!info.exists())
        return CannotRead;   // nothing there to guard
    QByteArray data;
    if (info.isDir()) {
        guardUnreadableFile(tr("there is a folder in its place."));
        return CannotRead;
    }
    QFile file;
    if (!openRegularFile(file, m_path)) {
        guardUnreadableFile(file.isOpen() || file.error() != QFileDevice::NoError
                                ? file.errorString()
                                : tr("it is not a plain file (a pipe, a device or a socket is in its place)."));
        return CannotRead;
    }
    if (!readBounded(file, &data, m_sizeLimit)) {
        guardUnreadableFile(file.error() != QFileDevice::NoError
                                ? file.errorString()
                                : tr("it is larger than %1 MB.").arg(sizeInMegabytes(m_sizeLimit)));
        return CannotRead;
    }
    file.close();

    const LoadResult result = parseData(data, askPassphrase);
    if (result != Loaded || m_unreadableLines == 0)
        return result;
    // Encrypted lines without the header that says so match no key at all.
    const bool headerLost = m_headerLost;
    guardDamagedFile(data, headerLost);
    return result;
}

BookmarkFile::LoadResult BookmarkFile::reloadBookmarks()
{
    m_store.clear();
    return loadBookmarks(PassphrasePrompt());
}

BookmarkFile::CheckResult BookmarkFile::unlock(const QString &passphrase)
{
    if (fileIsSealed()) {
        QByteArray bytes = passphrase.toUtf8();
        const CheckResult result = checkSealedPassphrase(bytes);
        wipeBytes(bytes);
        return result;
    }
    QFile file;
    if (!openRegularFile(file, m_path))
        return FileNotFound;
    return unlock(file, passphrase);
}

BookmarkFile::CheckResult BookmarkFile::unlock(QIODevice &device, const QString &passphrase)
{
    const QByteArray digest = md5Digest(passphrase.toLocal8Bit());
    const CheckResult result = checkPassphrase(device, digest);
    if (result == PassphraseCorrect) {
        m_passphraseDigest = digest;
        m_passphraseKnown = true;
    }
    return result;
}

void BookmarkFile::setPassphrase(const QByteArray &passphrase)
{
    leaveSealedForm();
    m_passphraseDigest = md5Digest(passphrase);
    m_passphraseKnown = m_encrypted = true;
    setCipherKey(m_passphraseDigest);
}

void BookmarkFile::clearPassphrase()
{
    leaveSealedForm();
    m_passphraseKnown = m_encrypted = false;
    m_passphraseDigest.clear();
}

BookmarkFile::LoadResult BookmarkFile::loadBookmarks(QIODevice &device, const PassphrasePrompt &askPassphrase)
{
    m_unreadableLines = 0;
    QByteArray data;
    if (!readBounded(device, &data, m_sizeLimit))
        return CannotRead;
    return parseData(data, askPassphrase);
}

BookmarkFile::LoadResult BookmarkFile::parseData(const QByteArray &fileData, const PassphrasePrompt &askPassphrase)
{
    m_unreadableLines = 0;
    m_headerLost = false;
    // The stream starts at the check text.
    if (m_passphraseKnown && !m_passphraseDigest.isEmpty())
        setCipherKey(m_passphraseDigest);
    // A sealed file is opened here and read on as its records, which are
    // wiped from memory once parsed.
    QByteArray records;
    const auto wipeRecords = qScopeGuard([&records] { wipeBytes(records); });
    const bool sealedFile = SealedForm::looksSealed(fileData);
    if (sealedFile) {
        const LoadResult opened = openSealed(fileData, askPassphrase, &records);
        if (opened != Loaded)
            return opened;
    }
    const QByteArray &data = sealedFile ? records : fileData;
    m_noName = QCoreApplication::translate("WndAMain", "no name");
    m_failed = QCoreApplication::translate("WndAMain", "failed");
    m_currentId = 0;
    m_currentItem = nullptr;
    m_currentFolder = nullptr;

    // Room for the records a file of this size holds at most, give or take,
    // so that they are not moved as the store grows.
    m_store.items.reserve(m_store.items.size() + data.size() / 100);

    bool sawHeader = false;
    int readLines = 0;
    bool unreadableLookEncrypted = true;
    const auto parse = [&](QByteArrayView line) {
        if (parseRecordLine(line)) {
            ++readLines;
        } else {
            ++m_unreadableLines;
            unreadableLookEncrypted = unreadableLookEncrypted && looksEncrypted(line);
        }
    };

    // Encrypted lines are gathered here into batches. One thread decodes
    // their Base64 and the next decrypts them, each batch after the one
    // before, while this thread reads the records out of the batches they
    // finished. The stream runs on across lines and batches, so the bytes
    // are the same as line by line. Only a header, which may re-key the
    // cipher, waits for every batch. The data stays as it is until the last
    // batch is back.
    BatchPipeline<LineBatch> pipeline({[](LineBatch &batch) { batch.decode(); },
                                       [this](LineBatch &batch) {
                                           batch.transform([this](std::uint8_t *bytes, int n) {
                                               m_cipher.decrypt(bytes, n);
                                           });
                                       }});
    const auto parseBatch = [&](LineBatch *done) {
        const char *p = done->bytes.data();
        for (const qsizetype length : done->lengths) {
            parse(QByteArrayView(p, length));
            p += length;
        }
        done->clear();
        pipeline.release(done);
    };
    LineBatch *batch = nullptr;
    const auto flush = [&] {
        if (batch && !batch->texts.empty()) {
            pipeline.submit(batch);
            batch = nullptr;
        }
        while (LineBatch *done = pipeline.take())
            parseBatch(done);
    };

    bool cancelled = false;
    forEachLine(data, [&](QByteArrayView line) {
        if (line.isEmpty())
            return true;

        if (isHeader(line, kHeaderEncrypted)) {
            flush();
            sawHeader = true;
            m_encrypted = true;
            if (m_passphraseKnown) {
                // Only moves the stream past the check text; the cipher was
                // keyed when the load began.
                decodeLine(m_cipher, line.sliced(kHeaderLength));
                return true;
            }
            if (!askPassphrase || !askPassphrase()) {
                cancelled = true;
                return false;
            }
            return true;
        }
        if (m_encrypted && !sealedFile) {
            while (!batch) {
                batch = pipeline.acquire();
                if (!batch)
                    parseBatch(pipeline.take());
            }
            batch->texts.push_back(line);
            batch->textSize += line.size();
            // Four characters of Base64 carry three bytes.
            if (batch->textSize >= kBatchBytes / 3 * 4) {
                pipeline.submit(batch);
                batch = nullptr;
            }
            return true;
        }
        if (isHeader(line, kHeaderPlain)) {
            sawHeader = true;
            return true;
        }
        parse(line);
        return true;
    });
    if (cancelled)
        return Cancelled;
    flush();
    m_headerLost = !sawHeader && readLines == 0 && m_unreadableLines > 0 && unreadableLookEncrypted;
    return Loaded;
}

bool BookmarkFile::parseRecordLine(QByteArrayView line)
{
    enum Key { Other, Folder, Item, Parent, Name, Application, Host, Username, Password };
    const auto is = [&line](const auto &key) {
        constexpr qsizetype length = sizeof key - 1;
        return line.size() >= length && std::memcmp(line.data(), key, size_t(length)) == 0;
    };
    Key key = Other;
    switch (line.isEmpty() ? '\0' : line.front()) {
    case 'f': key = is("folder:") ? Folder : Other; break;
    case 'i': key = is("item:") ? Item : Other; break;
    case 'p': key = is("parent:") ? Parent : is("password:") ? Password : Other; break;
    case 'n': key = is("name:") ? Name : Other; break;
    case 'a': key = is("application:") ? Application : Other; break;
    case 'h': key = is("host:") ? Host : Other; break;
    case 'u': key = is("username:") ? Username : Other; break;
    default: break;
    }

    if (key == Folder) {
        m_currentId = intAfter(line, 7);
        m_store.order.append(m_currentId);
        BookmarkFolder &stored = *m_store.folders.emplace(m_currentId);
        stored.id = m_currentId;
        stored.name = m_noName;
        stored.parent = BookmarkIds::MenuRoot;
        m_store.maxFolderId = qMax(m_store.maxFolderId, m_currentId);
        // Records are looked up once: until the next record starts, nothing
        // is inserted, so the stored one stays where it is.
        m_currentFolder = m_currentId != 0 ? &stored : nullptr;
        m_currentItem = nullptr;
        return true;
    }
    if (key == Item) {
        const int written = intAfter(line, 5);
        m_currentId = written == std::numeric_limits<int>::min() ? 0 : -written;
        m_store.order.append(m_currentId);
        BookmarkItem &stored = *m_store.items.emplace(m_currentId);
        stored.id = m_currentId;
        stored.name = m_noName;
        stored.host = QStringLiteral("localhost");
        stored.username = m_failed;
        stored.savePassword = false;
        stored.parent = BookmarkIds::MenuRoot;
        stored.application = 1;
        stored.local = true;
        m_store.minItemId = qMin(m_store.minItemId, m_currentId);
        m_currentItem = m_currentId != 0 ? &stored : nullptr;
        m_currentFolder = nullptr;
        return true;
    }
    if (key == Other)
        return false;

    if (m_currentFolder) {
        if (key == Parent)
            m_currentFolder->parent = intAfter(line, 7);
        else if (key == Name)
            m_currentFolder->name = textAfter(line, 5);
        return true;
    }
    BookmarkItem *const item = m_currentItem;
    if (!item)
        return true;
    switch (key) {
    case Parent: item->parent = intAfter(line, 7); break;
    case Application: item->application = intAfter(line, 12); break;
    case Name: item->name = textAfter(line, 5); break;
    case Host:
        item->host = textAfter(line, 5);
        item->local = item->host == QLatin1String("localhost");
        break;
    case Username: item->username = textAfter(line, 9); break;
    default: {
        // "password:" + flag + ":" + Base64 of the password's bytes. The flag
        // counts when it reads as a non-zero number.
        const char flag = line.size() > 9 ? line[9] : '\0';
        item->savePassword = flag >= '1' && flag <= '9';
        item->password.clear();
        if (item->savePassword) {
            const QByteArrayView text = line.sliced(qMin<qsizetype>(11, line.size()));
            QVarLengthArray<char, 256> bytes(text.size() + 1);
            const qsizetype n = base64DecodeInto(text, reinterpret_cast<std::uint8_t *>(bytes.data()));
            if (n > 0)
                item->password = isAscii(bytes.data(), n) ? QString::fromLatin1(bytes.data(), n)
                                                          : QString::fromLocal8Bit(bytes.data(), n);
        }
        break;
    }
    }
    return true;
}

QByteArray BookmarkFile::serialize()
{
    if (m_sealed)
        return serializeSealed();
    qsizetype streamed = 0;
    return buildFile(OutputSink(), &streamed);
}

QByteArray BookmarkFile::buildFile(const OutputSink &sink, qsizetype *streamed)
{
    const bool encrypted = m_encrypted;
    Bytes data;
    // About what the lines of a bookmark take, so that the buffer rarely grows.
    data.reserve(64 + m_store.order.size() * (encrypted ? 200 : 150));
    if (encrypted) {
        // Each save starts the stream afresh, so the header is the same for
        // the same passphrase and a reader can key once and read on.
        setCipherKey(m_passphraseDigest);
        data.append(kHeaderEncrypted);
        data.append(encodeLine(m_cipher, QByteArray(kBookmarkCheckText), true));
    } else {
        data.append(kHeaderPlain);
    }
    data.append(kLineEnd);
    data.append(kLineEnd);

    LineWriter out(data, encrypted ? &m_cipher : nullptr, sink);
    // The records' texts lie scattered in memory. Looked up a few at a time
    // before any is written, their cache misses overlap instead of queueing.
    constexpr qsizetype kAhead = 32;
    const BookmarkItem *items[kAhead];
    const BookmarkFolder *folders[kAhead];
    const qsizetype count = m_store.order.size();
    for (qsizetype start = 0; start < count; start += kAhead) {
        const qsizetype end = qMin(count, start + kAhead);
        for (qsizetype i = start; i < end; ++i) {
            const int id = m_store.order.at(i);
            items[i - start] = nullptr;
            folders[i - start] = nullptr;
            if (id <= 0) {
                const auto it = m_store.items.constFind(id);
                if (it != m_store.items.cend()) {
                    items[i - start] = &*it;
                    __builtin_prefetch(it->name.constData());
                    __builtin_prefetch(it->host.constData());
                    __builtin_prefetch(it->username.constData());
                }
            } else if (BookmarkIds::isFolder(id)) {
                const auto it = m_store.folders.constFind(id);
                if (it != m_store.folders.cend())
                    folders[i - start] = &*it;
            }
        }
        for (qsizetype i = start; i < end; ++i)
            writeRecord(out, m_store.order.at(i), items[i - start], folders[i - start]);
    }
    out.flush();
    *streamed = out.streamed();
    return data.take();
}


bool BookmarkFile::writeBookmarks(QIODevice &device, QString *errorString)
{
    QByteArray data = serialize();
    const auto wipe = qScopeGuard([&data] { wipeBytes(data); });
    if (data.isEmpty()) {
        // Only the sealed form can fail to build: its key needs memory.
        if (errorString)
            *errorString = m_sealedError;
        return false;
    }
    return writeAll(device, data, errorString);
}

BookmarkFile::SaveResult BookmarkFile::saveBookmarks()
{
    SaveResult result;
    if (m_encrypted && !m_passphraseKnown) {
        // Locked: the encrypted file on disk is never overwritten while its
        // passphrase has not been given.
        result.status = SaveResult::SkippedLocked;
        return result;
    }
    if (!m_overwriteQuestion.isEmpty()) {
        result.status = SaveResult::NeedsConfirmation;
        result.errorString = m_overwriteQuestion;
        return result;
    }
    result.status = SaveResult::Failed;

    // A plain or encrypted file goes to the disk part by part while it is
    // being built, so that the disk's work overlaps the cipher's. The
    // sealed form is built whole first, and so is a file that replaces one
    // this run could not read: that one is moved aside only once the new
    // one is known to fit.
    const bool streaming = !m_sealed && m_moveAsideTo.isEmpty();
    QSaveFile file(m_path);
    if (streaming && (!keepBackupIfDue(&result.errorString) || !openSaveFile(file, &result.errorString)))
        return result;
    qsizetype streamed = 0;
    bool tooLarge = false;
    bool writeFailed = false;
    const auto sink = [&](QByteArrayView part) {
        if (tooLarge || writeFailed)
            return;
        if (streamed + part.size() > m_sizeLimit) {
            tooLarge = true;
            return;
        }
        writeFailed = !writeAll(file, part, &result.errorString);
        // Starts the disk on these pages now rather than at the final sync.
        if (!writeFailed)
            ::sync_file_range(file.handle(), streamed, part.size(), SYNC_FILE_RANGE_WRITE);
        streamed += part.size();
    };
    qsizetype built = 0;
    const QByteArray data = streaming ? buildFile(sink, &built) : serialize();
    if (data.isEmpty()) {
        // Only the sealed form can fail to build: its key needs memory.
        result.errorString = m_sealedError;
        return result;
    }
    if (tooLarge || data.size() > m_sizeLimit) {
        result.errorString = tr("The bookmark file would take %1 MB, more than the %2 MB the console reads back, "
                                "so it was left as it is.")
                                 .arg(sizeInMegabytes(data.size()), sizeInMegabytes(m_sizeLimit));
        return result;
    }
    if (streaming) {
        if (!writeFailed)
            sink(QByteArrayView(data).sliced(built));
        if (writeFailed || !commitSaveFile(file, &result.errorString))
            return result;
    } else {
        if (!m_moveAsideTo.isEmpty()) {
            // The user said yes to replacing a file this run could not read:
            // it is moved aside under a name of its own, never overwritten.
            QString target = m_moveAsideTo;
            for (int attempt = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++attempt)
                target = m_moveAsideTo + QLatin1Char('-') + QString::number(attempt);
            if (QFileInfo::exists(m_path)
                && ::renameat2(AT_FDCWD, QFile::encodeName(m_path).constData(), AT_FDCWD,
                               QFile::encodeName(target).constData(), RENAME_NOREPLACE)
                    != 0) {
                result.errorString =
                    tr("The bookmark file %1 could not be moved to %2 (%3), so it was left as it is.")
                        .arg(native(m_path), native(target), QString::fromLocal8Bit(std::strerror(errno)));
                return result;
            }
            m_keptCopy = target;
            m_moveAsideTo.clear();
        }
        if (!keepBackupIfDue(&result.errorString) || !saveWhole(m_path, data, &result.errorString))
            return result;
    }
    // From now on the file holds what this run wrote. The backup, if any,
    // stays the file as it was before, unless that is weaker than the new
    // one: the backup then becomes a copy of the new file.
    m_backupKept = true;
    result.status = SaveResult::Written;
    result.errorString.clear();
    const QString backup = backupPath();
    if ((QFileInfo::exists(backup) || QFileInfo(backup).isSymLink()) && !asStrongAsNewFile(backup)) {
        QString error;
        if (!saveWhole(backup, data, &error) && !QFile::remove(backup)) {
            result.warning = tr("The backup %1 keeps the bookmarks in their earlier form: it could be neither "
                                "replaced nor removed (%2). Remove it yourself.")
                                 .arg(native(backup), error);
        }
    }
    return result;
}

bool BookmarkFile::asStrongAsNewFile(const QString &path) const
{
    if (const std::optional<bool> strong = sealedAsStrong(path))
        return *strong;
    QByteArray checkText;
    const Protection protection = headerOf(path, &checkText);
    if (!m_encrypted) {
        // Any form is as strong as a plain file; a backup in an encrypted
        // form goes once the user has switched encryption off.
        return protection != Protection::Encrypted;
    }
    if (protection != Protection::Encrypted)
        return false;
    BookmarkCipher cipher;
    cipher.setKey(m_passphraseDigest);
    return decodeLine(cipher, checkText) == QByteArrayView(kBookmarkCheckText);
}

bool BookmarkFile::keepBackupIfDue(QString *errorString)
{
    if (m_backupKept || !QFileInfo::exists(m_path) || !asStrongAsNewFile(m_path))
        return true;
    QString error;
    if (keepBackup(&error))
        return true;
    *errorString = tr("A copy of the bookmark file could not be kept as %1 (%2), so the file was "
                      "left as it is.")
                       .arg(native(backupPath()), error);
    return false;
}

bool BookmarkFile::keepBackup(QString *errorString)
{
    if (m_backupKept)
        return true;
    QFile source;
    if (!openRegularFile(source, m_path)) {
        *errorString = source.error() != QFileDevice::NoError ? source.errorString()
                                                              : tr("It is not a plain file.");
        return false;
    }
    QByteArray data;
    if (!readBounded(source, &data, m_sizeLimit)) {
        *errorString = source.error() != QFileDevice::NoError ? source.errorString()
                                                              : tr("The file is too large.");
        return false;
    }
    source.close();
    if (!saveWhole(backupPath(), data, errorString))
        return false;
    m_backupKept = true;
    return true;
}

QString BookmarkFile::freeKeptName() const
{
    const QString base = m_path + QLatin1String(kKeptInfix)
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    for (int attempt = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++attempt)
        name = base + QLatin1Char('-') + QString::number(attempt);
    return name;
}

void BookmarkFile::guardUnreadableFile(const QString &reason)
{
    // The store starts empty; a save would put it in the file's place.
    m_backupKept = true;
    m_moveAsideTo = freeKeptName();
    m_damageMessage = tr("The bookmark file %1 cannot be read: %2").arg(native(m_path), reason)
        + QStringLiteral("\n\n") + tr("The console asks before it saves bookmarks in its place.");
    m_overwriteQuestion = tr("The bookmark file %1 could not be read whole when the console started.\n\n"
                             "Save anyway moves it to %2 and saves the bookmarks shown now in its place.")
                              .arg(native(m_path), native(m_moveAsideTo));
}

void BookmarkFile::guardDamagedFile(const QByteArray &data, bool headerLost)
{
    // The routine backup keeps the last good file, never this one.
    m_backupKept = true;

    QString error;
    const QString kept = keepDamagedCopy(data, &error);
    m_keptCopy = kept;
    const QString keptText = kept.isEmpty() ? tr("A copy of it could not be kept (%1).").arg(error)
                                            : tr("The file as it was has been kept as %1.").arg(native(kept));
    if (headerLost) {
        // Without its header nothing tells how to read the file: locked for
        // good, never rewritten as an empty plain file.
        m_encrypted = true;
        m_passphraseKnown = false;
        m_damageMessage = tr("The bookmark file %1 is damaged: its first line is missing, so its encrypted "
                             "bookmarks cannot be read. The console leaves it as it is.")
                              .arg(native(m_path))
            + QStringLiteral("\n\n") + keptText;
        return;
    }
    // One line has a text of its own: the built-in English has no plural
    // forms, and the translations choose theirs for every other number.
    m_damageMessage = (m_unreadableLines == 1
                           ? tr("The bookmark file %1 is damaged: one line could not be read, so some bookmarks may "
                                "be missing.")
                           : tr("The bookmark file %1 is damaged: %n lines could not be read, so some bookmarks may "
                                "be missing.",
                                nullptr, m_unreadableLines))
                          .arg(native(m_path))
        + QStringLiteral("\n\n") + keptText;
    if (kept.isEmpty()) {
        m_damageMessage += QLatin1Char(' ') + tr("The console asks before it saves bookmarks in its place.");
        m_moveAsideTo = freeKeptName();
        m_overwriteQuestion = tr("The bookmark file %1 could not be read whole when the console started.\n\n"
                                 "Save anyway moves it to %2 and saves the bookmarks shown now in its place.")
                                  .arg(native(m_path), native(m_moveAsideTo));
        return;
    }
    m_overwriteQuestion = tr("The bookmark file %1 was damaged when the console read it, so some bookmarks may be "
                             "missing. The file as it was is kept as %2.\n\nSave the bookmarks shown now in its "
                             "place?")
                              .arg(native(m_path), native(kept));
}

QString BookmarkFile::keepDamagedCopy(const QByteArray &data, QString *errorString)
{
    // The same damaged file met again in a later run is not kept twice.
    const QFileInfo file(m_path);
    const QString prefix = file.fileName() + QLatin1String(kKeptInfix);
    const QFileInfoList earlier = file.dir().entryInfoList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &copy : earlier) {
        if (copy.size() == data.size() && !copy.isSymLink() && readAll(copy.filePath(), m_sizeLimit) == data)
            return copy.filePath();
    }

    // Written whole under a temporary name first, then linked to its own
    // name, which never replaces a file that is there.
    QTemporaryFile temporary(m_path + QLatin1String(kPartInfix) + QStringLiteral("XXXXXX"));
    if (!temporary.open()) {
        *errorString = temporary.errorString();
        return QString();
    }
    if (!writeAll(temporary, data, errorString) || !temporary.flush() || ::fdatasync(temporary.handle()) != 0) {
        if (errorString->isEmpty())
            *errorString = temporary.errorString();
        return QString();
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = freeKeptName();
        if (::link(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(name).constData()) == 0)
            return name;
        if (errno != EEXIST)
            break;
    }
    *errorString = QString::fromLocal8Bit(std::strerror(errno));
    return QString();
}

int BookmarkFile::removeInterruptedSaves()
{
    // Only names no copy of the user's can have: "<name>.tovan-part.XXXXXX",
    // the console's own temporary files, owner only, and old enough that no
    // save of another console can still be writing them. (Saves themselves
    // write an unnamed file that is linked in when complete, where the file
    // system allows; where it does not, what a crash leaves has a name a
    // user's copy may have too, "_admin.bkm.backup", and is left alone.)
    const QFileInfo file(m_path);
    const QString name = file.fileName();
    const QRegularExpression pattern(QLatin1Char('^') + QRegularExpression::escape(name)
                                     + QStringLiteral("(\\.bak)?") + QRegularExpression::escape(QLatin1String(kPartInfix))
                                     + QStringLiteral("[A-Za-z0-9]{6}$"));
    const qint64 settled = QDateTime::currentSecsSinceEpoch() - kLeftoverAgeSeconds;
    int removed = 0;
    const QFileInfoList candidates =
        file.dir().entryInfoList({name + QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &candidate : candidates) {
        if (!pattern.match(candidate.fileName()).hasMatch() || candidate.isSymLink())
            continue;
        struct stat st{};
        if (::lstat(QFile::encodeName(candidate.filePath()).constData(), &st) != 0 || !S_ISREG(st.st_mode)
            || st.st_uid != ::getuid() || (st.st_mode & 07777) != 0600 || qint64(st.st_mtim.tv_sec) > settled)
            continue;
        if (QFile::remove(candidate.filePath()))
            ++removed;
    }
    return removed;
}

BookmarkFile::CheckResult BookmarkFile::checkPassphrase(const QByteArray &digest)
{
    QFile file;
    if (!openRegularFile(file, m_path))
        return FileNotFound;
    return checkPassphrase(file, digest);
}

BookmarkFile::CheckResult BookmarkFile::checkPassphrase(QIODevice &device, const QByteArray &digest)
{
    QByteArray data;
    if (!readBounded(device, &data, m_sizeLimit))
        return NoHeader;
    CheckResult result = NoHeader;
    forEachLine(data, [&](QByteArrayView line) {
        if (line.startsWith(kHeaderPlain)) {
            result = FileIsPlain;
            return false;
        }
        if (line.startsWith(kHeaderEncrypted)) {
            setCipherKey(digest);
            const QByteArray check = decodeLine(m_cipher, line.sliced(kHeaderLength));
            result = check == QByteArrayView(kBookmarkCheckText) ? PassphraseCorrect : PassphraseWrong;
            return false;
        }
        return true;
    });
    return result;
}
