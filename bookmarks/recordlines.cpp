#include "recordlines.h"

#include "batchpipeline.h"

#include <QCoreApplication>
#include <QVarLengthArray>

#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using RecordLines::kLineEnd;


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
    LineWriter(Bytes &out, BookmarkCipher *cipher, const RecordLines::OutputSink &sink)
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
    const RecordLines::OutputSink &m_sink;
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



// Reads record lines into a store, one record after the other.
class RecordReader
{
public:
    explicit RecordReader(BookmarkStore &store);
    // False for a line that matches no key.
    bool parseLine(QByteArrayView line);
    int renumbered() const { return m_renumbered; }

private:
    // The id a record read as written gets in the store: its own, or a new
    // one when a record of the store or of this file has it already.
    int freeItemId(int written);
    int freeFolderId(int written);

    BookmarkStore &m_store;
    int m_currentId = 0;
    BookmarkItem *m_currentItem = nullptr;
    BookmarkFolder *m_currentFolder = nullptr;
    const QString m_noName;
    const QString m_failed;
    int m_renumbered = 0;
};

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

namespace RecordLines {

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

ReadResult read(QByteArrayView data, BookmarkStore &store, BookmarkCipher &cipher, bool keyed,
                bool startEncrypted, const std::function<bool()> &askPassphrase)
{
    ReadResult result;
    bool encrypted = startEncrypted;
    RecordReader reader(store);

    // Room for the records a file of this size holds at most, give or take,
    // so that they are not moved as the store grows.
    store.items.reserve(store.items.size() + data.size() / 100);

    bool sawHeader = false;
    int readLines = 0;
    bool unreadableLookEncrypted = true;
    const auto parse = [&](QByteArrayView line) {
        if (reader.parseLine(line)) {
            ++readLines;
        } else {
            ++result.unreadableLines;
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
                                       [&cipher](LineBatch &batch) {
                                           batch.transform([&cipher](std::uint8_t *bytes, int n) {
                                               cipher.decrypt(bytes, n);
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

    forEachLine(data, [&](QByteArrayView line) {
        if (line.isEmpty())
            return true;

        if (isHeader(line, kHeaderEncrypted)) {
            flush();
            sawHeader = true;
            encrypted = result.encrypted = true;
            if (keyed) {
                // Only moves the stream past the check text; the cipher was
                // keyed when the load began.
                decodeLine(cipher, line.sliced(kHeaderLength));
                return true;
            }
            if (!askPassphrase || !askPassphrase()) {
                result.cancelled = true;
                return false;
            }
            keyed = true;
            return true;
        }
        if (encrypted) {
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
    if (result.cancelled)
        return result;
    flush();
    result.renumbered = reader.renumbered();
    result.headerLost = !sawHeader && readLines == 0 && result.unreadableLines > 0 && unreadableLookEncrypted;
    return result;
}

QByteArray write(const BookmarkStore &store, BookmarkCipher *cipher, const QByteArray &digest,
                 const OutputSink &sink, qsizetype *streamed)
{
    const bool encrypted = cipher != nullptr;
    Bytes data;
    // About what the lines of a bookmark take, so that the buffer rarely grows.
    data.reserve(64 + store.order.size() * (encrypted ? 200 : 150));
    if (encrypted) {
        // Each save starts the stream afresh, so the header is the same for
        // the same passphrase and a reader can key once and read on.
        cipher->setKey(digest);
        data.append(kHeaderEncrypted);
        data.append(encodeLine(*cipher, QByteArray(kBookmarkCheckText), true));
    } else {
        data.append(kHeaderPlain);
    }
    data.append(kLineEnd);
    data.append(kLineEnd);

    LineWriter out(data, cipher, sink);
    // The records' texts lie scattered in memory. Looked up a few at a time
    // before any is written, their cache misses overlap instead of queueing.
    constexpr qsizetype kAhead = 32;
    const BookmarkItem *items[kAhead];
    const BookmarkFolder *folders[kAhead];
    const qsizetype count = store.order.size();
    for (qsizetype start = 0; start < count; start += kAhead) {
        const qsizetype end = qMin(count, start + kAhead);
        for (qsizetype i = start; i < end; ++i) {
            const int id = store.order.at(i);
            items[i - start] = nullptr;
            folders[i - start] = nullptr;
            if (id <= 0) {
                const auto it = store.items.constFind(id);
                if (it != store.items.cend()) {
                    items[i - start] = &*it;
                    __builtin_prefetch(it->name.constData());
                    __builtin_prefetch(it->host.constData());
                    __builtin_prefetch(it->username.constData());
                }
            } else if (BookmarkIds::isFolder(id)) {
                const auto it = store.folders.constFind(id);
                if (it != store.folders.cend())
                    folders[i - start] = &*it;
            }
        }
        for (qsizetype i = start; i < end; ++i)
            writeRecord(out, store.order.at(i), items[i - start], folders[i - start]);
    }
    out.flush();
    *streamed = out.streamed();
    return data.take();
}

void shortenTexts(BookmarkStore &store, bool encrypted)
{
    for (BookmarkItem &item : store.items) {
        item.name = fitRecordText(RecordText::Name, item.name, encrypted);
        item.host = fitRecordText(RecordText::Host, item.host, encrypted);
        item.username = fitRecordText(RecordText::Username, item.username, encrypted);
        if (item.savePassword)
            item.password = fitRecordText(RecordText::Password, item.password, encrypted);
    }
    for (BookmarkFolder &folder : store.folders)
        folder.name = fitRecordText(RecordText::Name, folder.name, encrypted);
}

QStringList recordsTooLong(const BookmarkStore &store, bool encrypted, int limit)
{
    // A text of n UTF-16 units takes at most 3n bytes in UTF-8 and 4n/3 more
    // as Base64: only texts long enough to come near a line's limit are
    // measured.
    const auto mayNotFit = [encrypted](RecordText field, const QString &text) {
        return qsizetype(text.size()) * 4 + 12 > BookmarkLineLimits::maxLineBytes(encrypted)
            && !recordTextFits(field, text, encrypted);
    };
    QStringList names;
    for (const int id : store.order) {
        if (names.size() >= limit)
            break;
        if (id <= 0) {
            const auto item = store.items.constFind(id);
            if (item != store.items.cend()
                && (mayNotFit(RecordText::Name, item->name) || mayNotFit(RecordText::Host, item->host)
                    || mayNotFit(RecordText::Username, item->username)
                    || (item->savePassword && mayNotFit(RecordText::Password, item->password))))
                names << item->name;
        } else if (BookmarkIds::isFolder(id)) {
            const auto folder = store.folders.constFind(id);
            if (folder != store.folders.cend() && mayNotFit(RecordText::Name, folder->name))
                names << folder->name;
        }
    }
    return names;
}

} // namespace RecordLines

RecordReader::RecordReader(BookmarkStore &store)
    : m_store(store)
    , m_noName(QCoreApplication::translate("WndAMain", "no name"))
    , m_failed(QCoreApplication::translate("WndAMain", "failed"))
{
}

bool RecordReader::parseLine(QByteArrayView line)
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
        m_currentId = freeFolderId(intAfter(line, 7));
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
        m_currentId = freeItemId(written == std::numeric_limits<int>::min() ? 0 : -written);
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

int RecordReader::freeItemId(int written)
{
    // Ids that are no bookmark's are left to the rules for unused ids.
    const int lowest = qMin(m_store.minItemId, written);
    if (written >= 0 || lowest == std::numeric_limits<int>::min() || !m_store.items.contains(written))
        return written;
    ++m_renumbered;
    return lowest - 1;
}

int RecordReader::freeFolderId(int written)
{
    const int highest = qMax(m_store.maxFolderId, written);
    if (!BookmarkIds::isFolder(written) || highest == std::numeric_limits<int>::max()
        || !m_store.folders.contains(written))
        return written;
    ++m_renumbered;
    return highest + 1;
}
