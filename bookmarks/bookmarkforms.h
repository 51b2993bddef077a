// The forms the bookmark file is written in, each a reader and writer of its
// own behind one small interface: the plain form, the older encrypted form
// (every line run through the stream cipher under the passphrase's MD5
// digest) and the sealed form (sealedform.h). The file object (BookmarkFile)
// owns the file on disk and hands reading and writing to the form it is in;
// the forms hold the passphrases and keys.
#pragma once

#include "bookmarkcipher.h"
#include "bookmarkstore.h"
#include "protectionmemory.h"
#include "recordlines.h"
#include "sealedform.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>

class BookmarkForm
{
public:
    using Level = ProtectionMemory::Level;
    // Asked when a file needs a passphrase that is not known yet; true once
    // it was given (BookmarkFile::PassphrasePrompt).
    using PassphrasePrompt = std::function<bool()>;
    using OutputSink = RecordLines::OutputSink;

    struct ReadOutcome
    {
        RecordLines::ReadResult lines;
        // The file was not opened at all: why, for the user.
        QString refusal;
    };
    // What became of reading another console's version of the file.
    enum class OtherRead { Read, NeedsPassphrase, Unreadable };

    BookmarkForm() = default;
    virtual ~BookmarkForm();
    BookmarkForm(const BookmarkForm &) = delete;
    BookmarkForm &operator=(const BookmarkForm &) = delete;

    // How strongly the files this form writes are protected.
    virtual Level level() const = 0;
    // Whether the passphrase this form writes under is known in this run; a
    // form without one always is.
    virtual bool isUnlocked() const = 0;
    // Adds the records of data, a file this form reads, to store, asking for
    // the passphrase when the file needs one not known yet.
    virtual ReadOutcome read(QByteArrayView data, BookmarkStore &store, const PassphrasePrompt &askPassphrase) = 0;
    // The file's bytes for store; empty when they cannot be built. A form
    // that streams gives parts of them to sink as they are finished, and
    // streamed tells how many did, from the start.
    virtual QByteArray write(const BookmarkStore &store, const OutputSink &sink, qsizetype *streamed) = 0;
    virtual bool streams() const { return true; }
    // Whether the file at path holds what write() gives under the same
    // protection or a stronger one: a backup that is not goes.
    virtual bool asStrongAs(const QString &path) const = 0;
    // Reads data, a file in this form that another console saved, into
    // theirs with what is known here, never asking.
    virtual OtherRead readOther(QByteArrayView data, BookmarkStore *theirs) = 0;
};

// The older encrypted form, which holds the cipher and the passphrase's MD5
// digest. It also reads the plain form's files: both are lines under a
// header, and the header tells which.
class EncryptedForm final : public BookmarkForm
{
public:
    Level level() const override { return Level::Encrypted; }
    bool isUnlocked() const override { return m_known; }
    // Lines without a header are taken for encrypted ones in this form.
    ReadOutcome read(QByteArrayView data, BookmarkStore &store, const PassphrasePrompt &askPassphrase) override
    {
        return readLines(data, store, askPassphrase, true);
    }
    QByteArray write(const BookmarkStore &store, const OutputSink &sink, qsizetype *streamed) override;
    bool asStrongAs(const QString &path) const override;
    OtherRead readOther(QByteArrayView data, BookmarkStore *theirs) override;

    // The lines of either older form in data; the cipher starts at the
    // check text, keyed anew when the passphrase is known, and the prompt
    // must leave it keyed and positioned behind the check text (tryKey).
    ReadOutcome readLines(QByteArrayView data, BookmarkStore &store, const PassphrasePrompt &askPassphrase,
                          bool startEncrypted);

    // Keys the cipher with digest and reads checkText, the text after an
    // "encrypted:" header, with it: whether digest is the passphrase's. The
    // cipher stays positioned behind the check text, where a running read
    // goes on.
    bool tryKey(QByteArrayView checkText, const QByteArray &digest);
    // The passphrase chosen in this run: the cipher is keyed afresh.
    void setPassphrase(const QByteArray &digest);
    // The passphrase tryKey() took: the cipher stays where it is.
    void setKnownDigest(const QByteArray &digest);
    // The digest is known no more.
    void forget();
    // The file cannot be read with what is known; the digest stays.
    void lock() { m_known = false; }
    void markUnlocked() { m_known = true; }

    // Valid while known, and may stay after the file took another form.
    const QByteArray &digest() const { return m_digest; }
    const BookmarkCipher &cipher() const { return m_cipher; }

private:
    BookmarkCipher m_cipher;
    QByteArray m_digest;
    bool m_known = false;
};

// The plain form. A plain file object may still meet an encrypted file: the
// encrypted form's key, which the prompt sets, reads it on.
class PlainForm final : public BookmarkForm
{
public:
    explicit PlainForm(EncryptedForm &encrypted) : m_encrypted(encrypted) {}
    Level level() const override { return Level::Plain; }
    bool isUnlocked() const override { return true; }
    ReadOutcome read(QByteArrayView data, BookmarkStore &store, const PassphrasePrompt &askPassphrase) override
    {
        return m_encrypted.readLines(data, store, askPassphrase, false);
    }
    QByteArray write(const BookmarkStore &store, const OutputSink &sink, qsizetype *streamed) override;
    bool asStrongAs(const QString &path) const override;
    OtherRead readOther(QByteArrayView data, BookmarkStore *theirs) override;

private:
    EncryptedForm &m_encrypted;
};

// The sealed form: the passphrase, the key derived last and the salt it
// belongs to, the salts of the sealed files this run opened or wrote under
// the passphrase, and the cost new files are written with. The passphrase is
// held only while the file object is in this form; leave() wipes it.
class SealedFileForm final : public BookmarkForm
{
public:
    // path names the file in the messages.
    explicit SealedFileForm(const QString &path) : m_path(path) {}
    Level level() const override { return Level::Sealed; }
    bool isUnlocked() const override { return m_known; }
    ReadOutcome read(QByteArrayView data, BookmarkStore &store, const PassphrasePrompt &askPassphrase) override;
    // Built whole, under a new salt and so a new key for every save.
    QByteArray write(const BookmarkStore &store, const OutputSink &sink, qsizetype *streamed) override;
    bool streams() const override { return false; }
    bool asStrongAs(const QString &path) const override;
    OtherRead readOther(QByteArrayView data, BookmarkStore *theirs) override;

    enum class Check { Correct, Wrong, NoHeader };
    // Whether passphrase opens data, a sealed file; Correct takes it,
    // otherwise all stays as it was and error() says why.
    Check checkPassphrase(QByteArrayView data, QByteArrayView passphrase);
    // The passphrase chosen in this run.
    void setPassphrase(QByteArrayView passphrase);
    // The passphrase and keys are wiped.
    void leave();
    void lock() { m_known = false; }
    void markUnlocked() { m_known = true; }
    const SecureBytes &passphrase() const { return m_passphrase; }

    // Seals data, a copy kept beside the file, with the key for salt; empty
    // when the key cannot be derived.
    QByteArray sealCopy(QByteArrayView data, const QByteArray &salt);
    // A file sealed under salt holds what this run wrote.
    void rememberSalt(const QByteArray &salt);

    SealedForm::Parameters parameters() const { return m_parameters; }
    void setParameters(const SealedForm::Parameters &parameters) { m_parameters = parameters; }

    // Why the last check, read or write failed, for the user.
    QString error() const { return m_error; }
    void setError(const QString &error) { m_error = error; }

    // The text for a seal that does not open, whichever the cause.
    static QString wrongPassphraseOrDamaged();

private:
    // The key for salt, derived once and kept for the salt it belongs to.
    const SecureBytes *key(const QByteArray &salt, const SealedForm::Parameters &parameters);
    SealedForm::Status open(QByteArrayView data, const SealedForm::Header &header, QByteArray *records);
    // Why a sealed file cannot be opened.
    QString openFailure(SealedForm::Status status, const SealedForm::Header &header) const;

    QString m_path;
    bool m_known = false;
    SealedForm::Parameters m_parameters = SealedForm::defaultParameters();
    SecureBytes m_passphrase;
    SecureBytes m_key;
    QByteArray m_keySalt;
    SealedForm::Parameters m_keyParameters;
    QList<QByteArray> m_salts;
    QString m_error;
};
