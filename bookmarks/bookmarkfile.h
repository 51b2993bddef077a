// Reads and writes the bookmark store as the file "_admin.bkm" in the user's
// home directory, plain or encrypted under a passphrase, and holds the
// passphrase state that decides which.
#pragma once

#include "bookmarkcipher.h"
#include "bookmarkstore.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// The check text whose encrypted form makes up the header of an encrypted
// file; decrypting it back proves the passphrase. Fixed for all files.
inline constexpr char kBookmarkCheckText[] = "Tovan bookmarks";
static_assert(sizeof(kBookmarkCheckText) == 16, "the check text has 15 characters");

// Every reader of the format holds a line in a 1000-byte buffer: a plain line
// keeps at most 999 bytes, an encrypted one at most 996 Base64 characters,
// which carry 747 bytes of text. A longer line is split by such a reader, and
// in an encrypted file every later line then decrypts wrongly. The edit
// dialogs keep texts within the limit of the file's mode; the writer shortens
// what still does not fit (a long line read from a file, which is kept whole
// in memory, or a text typed before the file became encrypted).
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

class BookmarkFile
{
public:
    enum LoadResult {
        Loaded = 0,        // read to its end
        CannotRead = 1,    // missing, unreadable or too large
        Cancelled = 2,     // encrypted, and the passphrase was not given
    };
    enum CheckResult {
        PassphraseCorrect = 0,
        FileIsPlain = 1,
        PassphraseWrong = 2,
        NoHeader = 3,
        FileNotFound = 4,
    };
    struct SaveResult
    {
        enum Status { Written, SkippedLocked, Failed };
        Status status = Written;
        QString errorString;   // set when status is Failed
        bool failed() const { return status == Failed; }
    };

    // Asked when the reader meets an encrypted file whose passphrase is not
    // known yet; returns true once the passphrase was given, which leaves the
    // cipher keyed and positioned behind the check text (checkPassphrase).
    using PassphrasePrompt = std::function<bool()>;

    // Larger files are refused unread: a real bookmark file is a few MB at
    // most, and a huge one must not exhaust memory.
    static constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

    explicit BookmarkFile(BookmarkStore &store, const QString &path = defaultPath());

    static QString defaultPath();
    QString path() const { return m_path; }
    // Where the file is kept as it was before this run first replaces it:
    // the path with ".bak" appended.
    QString backupPath() const;
    BookmarkStore &store() { return m_store; }

    // Adds the file's records to the store (it does not empty it first). A
    // file without a header is read like any other and gets one when saved.
    // When lines cannot be read, the file is kept as it was in backupPath()
    // at once and damageMessage() tells the user.
    int loadBookmarks(const PassphrasePrompt &askPassphrase);
    int loadBookmarks(QIODevice &device, const PassphrasePrompt &askPassphrase);

    // Lines of the last load that matched no key: a damaged file, or in an
    // encrypted one the lines after a cut that no longer decrypt.
    int unreadableLines() const { return m_unreadableLines; }
    // What to tell the user about the last load from the file, or "" when
    // every line could be read.
    QString damageMessage() const { return m_damageMessage; }

    // Writes the whole store through a temporary file that replaces the old
    // one only once it is complete, readable by its owner only. Before the
    // first save of a run replaces the file, the file is kept as it was in
    // backupPath(). Does nothing while locked, and never replaces a file that
    // exists but failed to load.
    SaveResult saveBookmarks();
    // The file's bytes; re-keys the cipher from passphraseDigest first when
    // encrypting.
    QByteArray serialize();
    // Writes serialize() to device; false with errorString on failure.
    bool writeBookmarks(QIODevice &device, QString *errorString);

    int checkPassphrase(const QByteArray &digest);
    int checkPassphrase(QIODevice &device, const QByteArray &digest);

    void setCipherKey(const QByteArray &digest);

    // True while the file on disk is one this run could not read whole (or
    // whose passphrase was refused): saving then leaves it untouched.
    bool isFileProtected() const { return m_protectFile; }

    BookmarkCipher bookmarkCipher;
    QByteArray passphraseDigest;      // valid while passphraseKnown
    bool bookmarksEncrypted = false;  // the file is, or is to be, encrypted
    bool passphraseKnown = false;     // the passphrase was given in this run

private:
    // False for a line that matches no key.
    bool parseRecordLine(QByteArrayView line);
    // Copies the file to backupPath(), owner only, unless that was done
    // already in this run.
    bool keepBackup(QString *errorString);

    BookmarkStore &m_store;
    QString m_path;
    bool m_protectFile = false;
    bool m_backupKept = false;   // the file as it was is in backupPath()
    int m_unreadableLines = 0;
    QString m_damageMessage;

    // Reader state for the file being loaded.
    int m_currentId = 0;
    bool m_currentIsFolder = false;
    QString m_noName;
    QString m_failed;
};
