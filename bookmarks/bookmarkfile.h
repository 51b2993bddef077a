// Reads and writes the bookmark store as the file "_admin.bkm" in the user's
// home directory, plain or encrypted under a passphrase. The file object owns
// the path, the lock, backups, damaged copies and the check for changes made
// on disk; the form the file is in (bookmarkforms.h) reads and writes it.
#pragma once

#include "bookmarkcipher.h"
#include "bookmarkforms.h"
#include "bookmarkmerge.h"
#include "bookmarkstore.h"
#include "protectionmemory.h"
#include "recordlines.h"
#include "safefile.h"
#include "sealedform.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QIODevice;

class BookmarkFile
{
    Q_DECLARE_TR_FUNCTIONS(BookmarkFile)

public:
    enum LoadResult {
        Loaded = 0,        // read to its end
        CannotRead = 1,    // missing, unreadable or too large
        Cancelled = 2,     // encrypted, and the passphrase was not given
        // In a weaker form than this user's consoles last saw it in: nothing
        // read (substitutionMessage() says why) until acceptWeakerFile().
        Substituted = 3,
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
        enum Status {
            Written,
            SkippedLocked,
            // Nothing written: the file on disk was not read whole in this
            // run, and errorString holds the question for the user. Once
            // confirmOverwrite() records the yes, the next save writes.
            NeedsConfirmation,
            // Nothing written: another console saved the file under a
            // passphrase not known here (errorString says so). Once unlock()
            // takes it, the next save merges and writes in that form.
            NeedsPassphrase,
            // Nothing written: another console changed some of the records
            // changed here too (errorString asks which should stay); the
            // next save follows setMergePreference().
            NeedsMergeChoice,
            Failed,
        };
        Status status = Written;
        QString errorString;   // why it failed, or the question to ask
        QString warning;       // written, but something beside the file is amiss
        // The store was changed by the save: records another console saved
        // were merged in, or texts were shortened to fit; views show it anew.
        bool storeChanged = false;
        bool merged = false;   // another console's changes were merged in
        // Copies kept beside the file that stay weaker than it and could not
        // be sealed; the user may have them removed (removeCopies()).
        QStringList weakerCopies;
        bool failed() const { return status == Failed; }
    };

    // Asked when the reader meets an encrypted file whose passphrase is not
    // known yet; returns true once the passphrase was given, which leaves the
    // cipher keyed and positioned behind the check text (checkPassphrase).
    using PassphrasePrompt = std::function<bool()>;

    // The largest file read or written, both ways alike, so that the console
    // never writes a file it refuses to read. A million bookmarks of the
    // usual kind take about 180 MB encrypted; far larger files would only
    // exhaust memory.
    static constexpr qint64 kMaxFileBytes = qint64(512) * 1024 * 1024;

    explicit BookmarkFile(BookmarkStore &store, const QString &path = defaultPath());
    ~BookmarkFile();
    BookmarkFile(const BookmarkFile &) = delete;
    BookmarkFile &operator=(const BookmarkFile &) = delete;

    // How long a save waits for another console's save of the same file.
    static constexpr int kLockWaitMs = 10000;

    static QString defaultPath();
    QString path() const { return m_path; }
    // The routine backup: the path with ".bak" appended. The first save of a
    // run keeps the file as it was there, unless it is weaker than the file
    // being written or was found damaged.
    QString backupPath() const;
    BookmarkStore &store() { return m_store; }

    // Adds the file's records to the store (it does not empty it first). A
    // file without a header is read like any other and gets one when saved.
    // A file that cannot be read, or whose lines cannot all be read, gets a
    // damageMessage(), and the next save asks first. A damaged file is kept
    // as it was under a name of its own (keptCopyPath()); the backup stays
    // as it was.
    // A passphrase known before the load keys the cipher afresh.
    LoadResult loadBookmarks(const PassphrasePrompt &askPassphrase);
    LoadResult loadBookmarks(QIODevice &device, const PassphrasePrompt &askPassphrase);
    // Empties the store and reads the file into it again without asking:
    // what follows an unlock() of a file that was locked until then.
    LoadResult reloadBookmarks();

    // Lines of the last load that matched no key: a damaged file, or in an
    // encrypted one the lines after a cut that no longer decrypt.
    int unreadableLines() const { return m_unreadableLines; }
    // What to tell the user about the last load from the file (damage, or a
    // file that cannot be read), or "" when every line could be read.
    QString damageMessage() const { return m_damageMessage; }
    // Where the last load kept a damaged file as it was found, for good:
    // "<file>.damaged-YYYYMMDD-hhmmss", owner only; "" when it kept none.
    QString keptCopyPath() const { return m_keptCopy; }

    // Whether the next save must ask the user first, and the question.
    bool needsOverwriteConfirmation() const { return !m_overwriteQuestion.isEmpty(); }
    QString overwriteQuestion() const { return m_overwriteQuestion; }
    // The user said yes to the question of the last save: the next save
    // replaces the file, or writes the weaker form or the shortened texts.
    void confirmOverwrite();

    // The last load found no file but its backup: the backup's path, which
    // restoreBackup() puts back in the file's place (the caller loads again).
    QString backupToRestore() const { return m_backupToRestore; }
    bool restoreBackup(QString *errorString);

    // Why the last load returned Substituted; the user may still open it.
    QString substitutionMessage() const { return m_substitutionMessage; }
    void acceptWeakerFile();

    // Records with an id that another record of the store or file had
    // already, read under a new id by the last load.
    int renumberedRecords() const { return m_renumbered; }

    // Brings in what another console or program saved since this run last
    // read or wrote the file (the file watcher's report), merged with what
    // is unsaved here. Taken leaves the store changed.
    // Busy: a load or save of this file is under way (the key derivation
    // runs the event loop meanwhile); ask again later.
    enum class OutsideChange { None, Taken, Unreadable, Busy };
    OutsideChange takeOutsideChanges();
    // Which version stays where both consoles changed a record.
    void setMergePreference(BookmarkMerge::Prefer prefer) { m_mergePreference = prefer; }

    // Copies kept beside the file as it was found damaged or moved aside.
    QStringList keptCopies() const;
    // Removes those of copies that are kept copies of this file.
    int removeCopies(const QStringList &copies);

    // Tests stop a save between its steps here: called with 1, 2, ... at
    // each point where the files on disk are in a state of their own.
    using FaultHook = std::function<void(int step)>;
    void setFaultHook(FaultHook hook) { m_faultHook = std::move(hook); m_faultStep = 0; }

    // The protection of data, a file's bytes, from its header.
    static ProtectionMemory::Level levelOf(QByteArrayView data);

    // Writes the whole store through a temporary file that replaces the old
    // one only once it is complete, readable by its owner only. Does nothing
    // while locked, asks first (NeedsConfirmation) while the file on disk was
    // not read whole, and refuses a file larger than the reader accepts. A
    // save that changes the protection leaves no backup in the old form.
    SaveResult saveBookmarks();
    // The file's bytes; re-keys the cipher from passphraseDigest first when
    // encrypting.
    QByteArray serialize();
    // Gets the bytes of a file being built, a part at a time, in order.
    using OutputSink = RecordLines::OutputSink;
    // Writes serialize() to device; false with errorString on failure.
    bool writeBookmarks(QIODevice &device, QString *errorString);

    // Whether digest opens the encrypted file; PassphraseCorrect leaves the
    // cipher keyed and positioned behind the check text, and the state as
    // it was.
    CheckResult checkPassphrase(const QByteArray &digest);
    CheckResult checkPassphrase(QIODevice &device, const QByteArray &digest);

    // Removes the console's own temporary files that a crash left beside the
    // file: "<file>.tovan-part.XXXXXX" and "<file>.bak.tovan-part.XXXXXX",
    // owner only and at least ten minutes old; never a copy the user made.
    // Returns how many.
    int removeInterruptedSaves();

    // The size limit both ways; kMaxFileBytes unless a test sets a smaller one.
    qint64 sizeLimit() const { return m_sizeLimit; }
    void setSizeLimit(qint64 bytes) { m_sizeLimit = bytes; }

    // The lock. The file is encrypted (or is to be) and its passphrase may
    // be known in this run; while it is not, the file is locked: the store
    // holds none of its records and nothing is saved over it.
    bool isEncrypted() const { return m_form->level() != ProtectionMemory::Level::Plain; }
    bool isPassphraseKnown() const;
    bool isLocked() const { return !m_form->isUnlocked(); }
    // The digest of the encrypted form's passphrase; empty unless it is
    // known in that form.
    QByteArray passphraseDigest() const { return m_encryptedForm.digest(); }
    const BookmarkCipher &cipher() const { return m_encryptedForm.cipher(); }

    // Opens the file on disk with passphrase, in whichever form it is.
    // PassphraseCorrect leaves the passphrase known (reading on: see
    // checkPassphrase); otherwise the state stays as it was, and for the
    // sealed form sealedError() says why.
    CheckResult unlock(const QString &passphrase);
    // The encrypted form read from device.
    CheckResult unlock(QIODevice &device, const QString &passphrase);
    // Encrypts the file from now on under the passphrase given as bytes
    // (the console gives the local 8-bit form), leaving the sealed form;
    // the caller saves.
    void setPassphrase(const QByteArray &passphrase);
    // Plain from now on: every passphrase and key is wiped; the caller saves.
    void clearPassphrase();

    // The sealed form (sealedform.h), which only the user's choice leaves.
    // While it is set, the file is encrypted too, and a known passphrase is
    // held by sealedPassphrase(): every save derives a new key for a new
    // salt. Defined in bookmarkfile_sealed.cpp.
    bool isSealed() const { return m_form == &m_sealedForm; }
    // The desktop keyring holds the passphrase (kept by the dialogs).
    bool isPassphraseRemembered() const { return m_passphraseRemembered; }
    void setPassphraseRemembered(bool remembered) { m_passphraseRemembered = remembered; }
    // The Argon2id cost the next sealed save uses.
    SealedForm::Parameters sealedParameters() const { return m_sealedForm.parameters(); }
    void setSealedParameters(const SealedForm::Parameters &parameters) { m_sealedForm.setParameters(parameters); }
    // Seals the file from now on under passphrase, leaving the encrypted
    // form's digest; the caller saves.
    void setSealedPassphrase(QByteArrayView passphrase);
    // Back to the other forms: the passphrase and keys are wiped.
    void leaveSealedForm();
    const SecureBytes &sealedPassphrase() const { return m_sealedForm.passphrase(); }
    // Whether the file on disk is in the sealed form, damaged or not.
    bool fileIsSealed() const;
    // Opens the sealed file with passphrase. PassphraseCorrect unlocks;
    // otherwise sealedError() says why, for the user.
    CheckResult checkSealedPassphrase(QByteArrayView passphrase);
    QString sealedError() const { return m_sealedForm.error(); }
    // The text for a seal that does not open, whichever the cause.
    static QString wrongPassphraseOrDamaged();

private:
    using Level = ProtectionMemory::Level;
    // What confirmOverwrite() answers.
    enum class Pending { None, Weaker, Shortening };

    // The protection the next save writes, and the user's choice of it.
    Level writtenLevel() const { return m_form->level(); }
    void chooseLevel(Level level);
    static Level levelOfFile(const QString &path);
    static QString levelText(Level level);
    QString substitutionText(Level found, Level remembered) const;
    // The form that reads data: the sealed form a sealed file; the older
    // forms each other's files.
    BookmarkForm &readerFor(QByteArrayView data);
    // Another console's stronger form stays: the passphrase that read its
    // file is known here.
    void followForm(Level level);
    // Reads another console's version of the file into theirs with the
    // passphrase known here.
    BookmarkForm::OtherRead readOther(const QByteArray &data, BookmarkStore *theirs, Level *level);
    // Merges what changed on disk since this run read or wrote target;
    // false with the result for the caller when the save must stop.
    enum class DiskState { Unchanged, Gone, CannotRead, Changed };
    // Reads target into data when it is no longer what this run last read
    // or wrote (same bytes touched in place count as unchanged).
    DiskState readIfChanged(const QString &target, QByteArray *data, SafeFile::Fingerprint *print,
                            QString *errorString);
    // Follows a stronger form another console wrote, unless the user here
    // chose a weaker one.
    void takeStrongerForm(Level theirLevel);
    bool takeChangesOnDisk(const QString &target, SaveResult *result);
    void refuseChangedFile(SaveResult *result, const QString &reason);
    // The questions a save asks before it writes; false with the question.
    bool confirmedBeforeWriting(SaveResult *result);
    bool writeFile(const QString &target, SaveResult *result);
    bool settleWeakerBackup(const QByteArray &data, QString *warning);
    bool replaceMovingAside(const QString &target, const QByteArray &data, QString *errorString);
    void afterWriting(const QString &target, SaveResult *result);
    QStringList protectCopies();
    void faultPoint();
    static void keepSecretsOutOfCoreDumps();
    // Reads the lines of data into the store.
    LoadResult parseData(const QByteArray &data, const PassphrasePrompt &askPassphrase);
    // A sealed file that cannot be opened: message for the user, and no
    // save over it without asking.
    void refuseSealedFile(const QString &message);

    // The forms; m_form is the one the file is in, or is to be written in.
    // The encrypted form's key stays while the file is in another: a plain
    // file object reads an encrypted file with it, and another console may
    // save the file in that form.
    EncryptedForm m_encryptedForm;
    PlainForm m_plainForm{m_encryptedForm};
    SealedFileForm m_sealedForm;
    BookmarkForm *m_form = &m_plainForm;
    bool m_passphraseRemembered = false;

    // After a load that met unreadable lines: keeps the file, says so, and
    // makes the next save ask first.
    void guardDamagedFile(const QByteArray &data, bool headerLost);
    // After a file that is there could not be read at all.
    void guardUnreadableFile(const QString &reason);
    // Copies the file to backupPath(), owner only, unless that was done
    // already in this run.
    bool keepBackup(const QString &target, QString *errorString);
    // keepBackup() where the first save of a run keeps one; false with the
    // message for the user when that fails.
    bool keepBackupIfDue(const QString &target, QString *errorString);
    // Keeps data, the damaged file as it was read, under a free name of its
    // own, or finds the copy an earlier run kept; "" with errorString when
    // it cannot.
    QString keepDamagedCopy(const QByteArray &data, QString *errorString);
    // A free "<file>.damaged-YYYYMMDD-hhmmss" name.
    QString freeKeptName() const;

    BookmarkStore &m_store;
    QString m_path;
    qint64 m_sizeLimit = kMaxFileBytes;
    bool m_backupKept = false;   // the routine backup is settled for this run
    int m_unreadableLines = 0;
    QString m_damageMessage;
    QString m_keptCopy;
    QString m_overwriteQuestion;
    QString m_moveAsideTo;       // where a confirmed save first moves the file

    bool m_headerLost = false;   // lines only, all of them Base64 text
    int m_renumbered = 0;
    QString m_backupToRestore;
    QString m_substitutionMessage;
    bool m_weakerFileAccepted = false;

    // The file as this run last read or wrote it, and its records then: what
    // a save compares the disk with, and merges from.
    SafeFile::Fingerprint m_disk;
    std::unique_ptr<BookmarkStore> m_base;
    bool m_loadAttempted = false; // compared with the disk only after a load
    bool m_loadedEmpty = false;   // the file read held no record
    // The weakest protection a save writes without asking: what the file
    // had, or was remembered to have, unless the user chose less here.
    Level m_floor = Level::Plain;
    bool m_weakeningChosen = false;
    bool m_weakerConfirmed = false;
    bool m_shorteningConfirmed = false;
    Pending m_pending = Pending::None;
    std::optional<BookmarkMerge::Prefer> m_mergePreference;
    bool m_copiesDue = false;     // a new passphrase or form: copies follow
    FaultHook m_faultHook;
    int m_faultStep = 0;
    // Loads and saves under way: the key derivation lets timers run, and
    // nothing may change the store or the state under them.
    int m_busy = 0;
    struct BusyGuard
    {
        explicit BusyGuard(int &busy) : m_busy(busy) { ++m_busy; }
        ~BusyGuard() { --m_busy; }
        int &m_busy;
    };
};
