// The records of the bookmark file as lines of text: "key:value" lines under a
// header, in the plain form as they are, in the older encrypted form each
// line run through the stream cipher and written as Base64. The sealed form
// holds the plain form's lines too, sealed whole.
#pragma once

#include "bookmarkcipher.h"
#include "bookmarkstore.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstring>
#include <functional>

// The check text whose encrypted form makes up the header of an encrypted
// file; decrypting it back proves the passphrase. Fixed for all files.
inline constexpr char kBookmarkCheckText[] = "Tovan bookmarks";
static_assert(sizeof(kBookmarkCheckText) == 16, "the check text has 15 characters");

// Every reader of the format holds a line in a 1000-byte buffer: a plain line
// keeps at most 999 bytes, an encrypted one at most 996 Base64 characters,
// which carry 747 bytes of text. A longer line is split by such a reader, and
// in an encrypted file every later line then decrypts wrongly. The edit
// dialogs keep texts within the limit of the file's mode; the writer shortens
// what still does not fit, once the user has agreed (a long line read from a
// file, which is kept whole in memory, or a text typed before the file
// became encrypted).
namespace BookmarkLineLimits {
inline constexpr int kPlainLineBytes = 999;
inline constexpr int kEncodedLineChars = 996;
inline constexpr int kEncryptedLineBytes = kEncodedLineChars / 4 * 3;
constexpr int maxLineBytes(bool encrypted)
{
    return encrypted ? kEncryptedLineBytes : kPlainLineBytes;
}
} // namespace BookmarkLineLimits

// The texts of a record that have a line of their own and no fixed length.
enum class RecordText { Name, Host, Username, Password };

// Whether the text's line ("name:" + text, or "password:1:" + Base64 of the
// password) fits one line of a file in the given mode.
bool recordTextFits(RecordText field, const QString &text, bool encrypted);
// The longest start of text whose line fits, never ending inside a character.
QString fitRecordText(RecordText field, const QString &text, bool encrypted);
bool recordLinesFit(const BookmarkItem &item, bool encrypted);
bool recordLinesFit(const BookmarkFolder &folder, bool encrypted);

namespace RecordLines {

inline constexpr char kHeaderPlain[] = "decrypted:";
inline constexpr char kHeaderEncrypted[] = "encrypted:";
inline constexpr int kHeaderLength = 10;
inline constexpr char kLineEnd[] = "\r\n";

// Calls fn with each line of data, without its line end, until fn returns
// false. CR LF, LF and a lone CR all end a line (a file saved by an editor
// of another system), since no line the console writes holds either; a
// UTF-8 byte order mark before the first line is passed over.
template<typename Fn>
void forEachLine(QByteArrayView data, Fn &&fn)
{
    const char *const begin = data.data();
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

// Whether the line starts with the header; checked on every line of a file,
// so the first letter is looked at before anything is compared.
inline bool isHeader(QByteArrayView line, const char (&header)[kHeaderLength + 1])
{
    return line.size() >= kHeaderLength && line.front() == header[0]
        && std::memcmp(line.data(), header, kHeaderLength) == 0;
}

// A line of an encrypted file whose header is lost: nothing but Base64 text.
bool looksEncrypted(QByteArrayView line);

// Gets the bytes of a file being built, a part at a time, in order.
using OutputSink = std::function<void(QByteArrayView part)>;

struct ReadResult
{
    bool cancelled = false;      // encrypted, and the passphrase was not given
    bool encrypted = false;      // an "encrypted:" header was met
    int unreadableLines = 0;     // lines that match no key
    int renumbered = 0;          // records given a new id: theirs was taken
    bool headerLost = false;     // lines only, all of them Base64 text
};

// Adds the records of data to store. Lines after an "encrypted:" header, or
// every line when startEncrypted, are decrypted with cipher; keyed tells
// that cipher holds the passphrase's key already, and otherwise
// askPassphrase is called at the header and must leave it keyed and
// positioned behind the check text. A record whose id the store holds
// already gets a new one, so that joined files lose nothing.
ReadResult read(QByteArrayView data, BookmarkStore &store, BookmarkCipher &cipher, bool keyed,
                bool startEncrypted, const std::function<bool()> &askPassphrase);

// The plain (cipher null) or encrypted form of store, with its header; the
// cipher is keyed from digest first. Parts go to sink as they are finished;
// streamed tells how many did, from the start.
QByteArray write(const BookmarkStore &store, BookmarkCipher *cipher, const QByteArray &digest,
                 const OutputSink &sink, qsizetype *streamed);

// The records whose texts do not fit a line of a file in the given mode and
// would be shortened by write(), as "name" texts for the user; at most limit.
QStringList recordsTooLong(const BookmarkStore &store, bool encrypted, int limit);

// Shortens every record's texts to what a line of a file in the given mode
// holds, as write() would.
void shortenTexts(BookmarkStore &store, bool encrypted);

} // namespace RecordLines
