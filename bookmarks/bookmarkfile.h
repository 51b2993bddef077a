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

// Other readers of the format hold a line in a 1000-byte buffer, so a record
// line should stay within 999 bytes, and within 747 bytes of plain text once
// encrypted (its Base64 form then fills 996). We write longer lines whole
// rather than cut them; the edit dialogs use these limits to keep texts short.
inline constexpr int kMaxRecordLineBytes = 747;
bool recordLinesFit(const BookmarkItem &item);
bool recordLinesFit(const BookmarkFolder &folder);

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
    BookmarkStore &store() { return m_store; }

    // Adds the file's records to the store (it does not empty it first).
    int loadBookmarks(const PassphrasePrompt &askPassphrase);
    int loadBookmarks(QIODevice &device, const PassphrasePrompt &askPassphrase);

    // Writes the whole store through a temporary file that replaces the old
    // one only once it is complete, readable by its owner only. Does nothing
    // while locked, and never replaces a file that exists but failed to load.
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
    void parseRecordLine(QByteArrayView line);

    BookmarkStore &m_store;
    QString m_path;
    bool m_protectFile = false;

    // Reader state for the file being loaded.
    int m_currentId = 0;
    bool m_currentIsFolder = false;
    QString m_noName;
    QString m_failed;
};
