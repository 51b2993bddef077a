#include "bookmarkfile.h"

#include "safefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace SafeFile;
using namespace RecordLines;

namespace {

constexpr char kKeptInfix[] = ".damaged-";
// The console's own temporary files beside the bookmark file carry this
// between the file's name and six random letters; a start removes those a
// crash left once they are older than kLeftoverAgeSeconds.
constexpr char kPartInfix[] = ".tovan-part.";
constexpr qint64 kLeftoverAgeSeconds = 10 * 60;

QString sizeInMegabytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', bytes < 10 * 1024 * 1024 ? 1 : 0);
}

} // namespace

BookmarkFile::BookmarkFile(BookmarkStore &store, const QString &path)
    : m_sealedForm(path)
    , m_store(store)
    , m_path(path)
{
    // A write past the user's file size limit (ulimit -f) would kill the
    // console with SIGXFSZ; ignored, the write fails and the save says so.
    static const bool ignored = [] {
        struct sigaction action{};
        if (::sigaction(SIGXFSZ, nullptr, &action) == 0 && action.sa_handler == SIG_DFL)
            ::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    Q_UNUSED(ignored);
}

BookmarkFile::~BookmarkFile() = default;

QString BookmarkFile::defaultPath()
{
    return QDir::homePath() + QStringLiteral("/_admin.bkm");
}

QString BookmarkFile::backupPath() const
{
    return m_path + QStringLiteral(".bak");
}

BookmarkFile::LoadResult BookmarkFile::loadBookmarks(const PassphrasePrompt &askPassphrase)
{
    const BusyGuard busy(m_busy);
    m_damageMessage.clear();
    m_keptCopy.clear();
    m_overwriteQuestion.clear();
    m_moveAsideTo.clear();
    m_backupToRestore.clear();
    m_substitutionMessage.clear();
    m_pending = Pending::None;
    m_unreadableLines = 0;
    m_renumbered = 0;
    // Nothing read yet: a save must not take what is there for ours.
    m_loadAttempted = true;
    m_disk = Fingerprint();
    m_base.reset();

    QString target;
    QString linkError;
    if (!resolveOwnFile(m_path, &target, &linkError)) {
        guardUnreadableFile(linkError);
        return CannotRead;
    }
    const QFileInfo info(target);
    if (!info.exists()) {
        // Nothing there to guard; a backup without its file is offered back.
        m_base = std::make_unique<BookmarkStore>(m_store);
        const QFileInfo backup(backupPath());
        if (backup.isFile() && !backup.isSymLink() && backup.size() > 0)
            m_backupToRestore = backup.filePath();
        return CannotRead;
    }
    QByteArray data;
    if (info.isDir()) {
        guardUnreadableFile(tr("there is a folder in its place."));
        return CannotRead;
    }
    QFile file;
    if (!openRegularFile(file, target)) {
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
    // What a save compares the file on disk with, damaged or not.
    m_disk = fingerprintOf(file.handle(), data);
    file.close();

    // A file weaker than this user's consoles last knew it may have been put
    // in its place by someone else: nothing of it is read until the user
    // says so, and no save goes over it without asking.
    const Level found = levelOf(data);
    const Level remembered = ProtectionMemory::recorded(m_path);
    m_floor = qMax(found, remembered);
    if (found < remembered && !m_weakerFileAccepted) {
        m_substitutionMessage = substitutionText(found, remembered);
        m_moveAsideTo = freeKeptName();
        m_backupKept = true;
        m_overwriteQuestion = tr("The bookmark file %1 is in a weaker form than it was.\n\n"
                                 "Save anyway moves it to %2 and saves the bookmarks shown now in its place.")
                                  .arg(native(m_path), native(m_moveAsideTo));
        return Substituted;
    }

    const qsizetype recordsBefore = m_store.order.size();
    const LoadResult result = parseData(data, askPassphrase);
    if (result != Loaded)
        return result;
    m_loadedEmpty = m_store.order.size() == recordsBefore;
    if (m_unreadableLines == 0) {
        m_base = std::make_unique<BookmarkStore>(m_store);
        if (found > remembered) {
            QString ignored;
            ProtectionMemory::record(m_path, found, &ignored);
        }
        if (isPassphraseKnown())
            keepSecretsOutOfCoreDumps();
        return result;
    }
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
        // The cipher stays keyed behind the check text: a running load
        // reads on from there.
        m_encryptedForm.setKnownDigest(digest);
        keepSecretsOutOfCoreDumps();
    }
    return result;
}

void BookmarkFile::chooseLevel(Level level)
{
    // The user's choice in this console: a weaker form than before is
    // written without asking again, and the copies beside the file follow.
    if (level < m_floor)
        m_weakeningChosen = true;
    m_floor = level;
    m_copiesDue = level != Level::Plain;
    if (level != Level::Plain)
        keepSecretsOutOfCoreDumps();
}

void BookmarkFile::setPassphrase(const QByteArray &passphrase)
{
    chooseLevel(Level::Encrypted);
    leaveSealedForm();
    m_encryptedForm.setPassphrase(md5Digest(passphrase));
    m_form = &m_encryptedForm;
}

void BookmarkFile::clearPassphrase()
{
    chooseLevel(Level::Plain);
    leaveSealedForm();
    m_encryptedForm.forget();
    m_form = &m_plainForm;
}

bool BookmarkFile::isPassphraseKnown() const
{
    // A plain file object knows the encrypted form's passphrase once it was
    // given for a file that turned out encrypted, before that file is read.
    return m_form == &m_plainForm ? m_encryptedForm.isUnlocked() : m_form->isUnlocked();
}

BookmarkForm &BookmarkFile::readerFor(QByteArrayView data)
{
    if (SealedForm::looksSealed(data))
        return m_sealedForm;
    // Lines without a header are taken for encrypted ones only while the
    // file is in the encrypted form.
    if (m_form == &m_encryptedForm)
        return m_encryptedForm;
    return m_plainForm;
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
    m_renumbered = 0;
    m_headerLost = false;
    BookmarkForm &reader = readerFor(fileData);
    // Locked until its records are in memory: no save touches it.
    if (&reader == &m_sealedForm)
        m_form = &m_sealedForm;
    const BookmarkForm::ReadOutcome outcome = reader.read(fileData, m_store, askPassphrase);
    if (!outcome.refusal.isEmpty()) {
        refuseSealedFile(outcome.refusal);
        return CannotRead;
    }
    const ReadResult &read = outcome.lines;
    if (read.encrypted && m_form == &m_plainForm)
        m_form = &m_encryptedForm;
    if (read.cancelled)
        return Cancelled;
    m_unreadableLines = read.unreadableLines;
    m_renumbered = read.renumbered;
    m_headerLost = read.headerLost;
    return Loaded;
}

QByteArray BookmarkFile::serialize()
{
    qsizetype streamed = 0;
    return m_form->write(m_store, OutputSink(), &streamed);
}

bool BookmarkFile::writeBookmarks(QIODevice &device, QString *errorString)
{
    QByteArray data = serialize();
    const auto wipe = qScopeGuard([&data] { wipeBytes(data); });
    if (data.isEmpty()) {
        // Only the sealed form can fail to build: its key needs memory.
        if (errorString)
            *errorString = m_sealedForm.error();
        return false;
    }
    return writeAll(device, data, errorString);
}

BookmarkFile::SaveResult BookmarkFile::saveBookmarks()
{
    const BusyGuard busy(m_busy);
    SaveResult result;
    if (isLocked()) {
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

    // A file the user agreed to replace is moved aside, a link included;
    // otherwise a link is written through only to a file of the user's.
    QString target = m_path;
    if (m_moveAsideTo.isEmpty() && !resolveOwnFile(m_path, &target, &result.errorString))
        return result;
    // One save at a time, among all consoles of this user: what another one
    // saved is merged in first, and nothing it writes meanwhile is lost.
    FileLock lock;
    if (!lock.lock(m_path, kLockWaitMs, &result.errorString))
        return result;
    if (!takeChangesOnDisk(target, &result))
        return result;
    if (!confirmedBeforeWriting(&result))
        return result;
    if (!writeFile(target, &result))
        return result;
    result.status = SaveResult::Written;
    result.errorString.clear();
    afterWriting(target, &result);
    return result;
}

bool BookmarkFile::confirmedBeforeWriting(SaveResult *result)
{
    if (writtenLevel() < m_floor && !m_weakerConfirmed) {
        m_pending = Pending::Weaker;
        result->status = SaveResult::NeedsConfirmation;
        result->errorString =
            tr("The bookmark file %1 was %2, and this save would write it %3, a weaker form.\n\n"
               "Save it in the weaker form anyway?")
                .arg(native(m_path), levelText(m_floor), levelText(writtenLevel()));
        return false;
    }
    const bool lineLimits = writtenLevel() == Level::Encrypted;
    const QStringList tooLong = recordsTooLong(m_store, lineLimits, 6);
    if (!tooLong.isEmpty() && !m_shorteningConfirmed) {
        m_pending = Pending::Shortening;
        QStringList names;
        for (const QString &name : tooLong)
            names << QStringLiteral("\u2022 ") + fitRecordText(RecordText::Name, name, false).left(60);
        result->status = SaveResult::NeedsConfirmation;
        result->errorString = tr("Some texts are longer than a line of the bookmark file can hold and would be "
                                 "shortened:\n\n%1\n\nSave them shortened?")
                                  .arg(names.join(QLatin1Char('\n')));
        return false;
    }
    if (!tooLong.isEmpty()) {
        // What the file holds from now on; the store shows the same.
        shortenTexts(m_store, lineLimits);
        result->storeChanged = true;
    }
    m_shorteningConfirmed = false;
    return true;
}

bool BookmarkFile::writeFile(const QString &target, SaveResult *result)
{
    // A plain or encrypted file goes to the disk part by part while it is
    // being built, so that the disk's work overlaps the cipher's. The
    // sealed form is built whole first, and so is a file that replaces one
    // this run could not read: that one is moved aside only once the new
    // one is complete.
    const bool streaming = m_form->streams() && m_moveAsideTo.isEmpty();
    // The backup is never weaker than the file on disk: when the new file is
    // at least as strong as the old one, a weaker backup is dealt with before
    // the new file is in place; when the user chose a weaker form, after.
    const bool backupFirst = writtenLevel() >= levelOfFile(target);
    QSaveFile file(target);
    if (streaming && (!keepBackupIfDue(target, &result->errorString) || !openSaveFile(file, &result->errorString)))
        return false;
    faultPoint();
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
        writeFailed = !writeAll(file, part, &result->errorString);
        // Starts the disk on these pages now rather than at the final sync.
        if (!writeFailed)
            ::sync_file_range(file.handle(), streamed, part.size(), SYNC_FILE_RANGE_WRITE);
        streamed += part.size();
    };
    qsizetype built = 0;
    QByteArray data = streaming ? m_form->write(m_store, sink, &built) : serialize();
    const auto wipe = qScopeGuard([&data] { wipeBytes(data); });
    if (data.isEmpty()) {
        // Only the sealed form can fail to build: its key needs memory.
        result->errorString = m_sealedForm.error();
        return false;
    }
    if (tooLarge || data.size() > m_sizeLimit) {
        result->errorString = tr("The bookmark file would take %1 MB, more than the %2 MB the console reads back, "
                                 "so it was left as it is.")
                                  .arg(sizeInMegabytes(data.size()), sizeInMegabytes(m_sizeLimit));
        return false;
    }
    if (streaming && !writeFailed)
        sink(QByteArrayView(data).sliced(built));
    if (writeFailed)
        return false;
    faultPoint();
    if (backupFirst && !settleWeakerBackup(data, &result->warning))
        return false;
    faultPoint();
    if (streaming) {
        if (!commitSaveFile(file, &result->errorString))
            return false;
    } else if (!m_moveAsideTo.isEmpty()) {
        if (!replaceMovingAside(target, data, &result->errorString))
            return false;
    } else if (!keepBackupIfDue(target, &result->errorString) || !saveWhole(target, data, &result->errorString)) {
        return false;
    }
    faultPoint();
    // From now on the file holds what this run wrote.
    m_backupKept = true;
    m_disk = statOf(target);
    m_disk.hash = contentHash(data);
    if (!backupFirst)
        settleWeakerBackup(data, &result->warning);
    faultPoint();
    return true;
}

bool BookmarkFile::settleWeakerBackup(const QByteArray &data, QString *warning)
{
    // A backup weaker than the new file becomes a copy of it, or goes.
    const QString backup = backupPath();
    if (!(QFileInfo::exists(backup) || QFileInfo(backup).isSymLink()) || m_form->asStrongAs(backup))
        return true;
    QString error;
    if (!QFileInfo(backup).isSymLink() && saveWhole(backup, data, &error))
        return true;
    if (QFile::remove(backup))
        return true;
    *warning = tr("The backup %1 keeps the bookmarks in their earlier form: it could be neither "
                  "replaced nor removed (%2). Remove it yourself.")
                   .arg(native(backup), error);
    return true;
}

bool BookmarkFile::replaceMovingAside(const QString &target, const QByteArray &data, QString *errorString)
{
    // The user said yes to replacing a file this run could not read. The new
    // file is written whole under the name the old one is to keep, then the
    // two names are exchanged in one step: at every moment the file is there,
    // old or new, and the old one is never overwritten.
    QString kept = m_moveAsideTo;
    for (int attempt = 2; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++attempt)
        kept = m_moveAsideTo + QLatin1Char('-') + QString::number(attempt);
    if (!saveWhole(kept, data, errorString))
        return false;
    faultPoint();
    const bool present = QFileInfo::exists(target) || QFileInfo(target).isSymLink();
    bool done = present ? exchangeNames(kept, target) : false;
    if (!done && present && errno == EINVAL) {
        // A file system without the exchange: the old file first takes a
        // name of its own, then the new one takes the file's.
        const QString old = kept + QStringLiteral("-old");
        done = ::renameat2(AT_FDCWD, QFile::encodeName(target).constData(), AT_FDCWD,
                           QFile::encodeName(old).constData(), RENAME_NOREPLACE)
                == 0
            && ::rename(QFile::encodeName(kept).constData(), QFile::encodeName(target).constData()) == 0;
        kept = old;
    } else if (!present) {
        done = ::rename(QFile::encodeName(kept).constData(), QFile::encodeName(target).constData()) == 0;
        kept.clear();
    }
    if (!done) {
        const int error = errno;
        QFile::remove(kept);
        *errorString = tr("The bookmark file %1 could not be moved to %2 (%3), so it was left as it is.")
                           .arg(native(target), native(m_moveAsideTo), QString::fromLocal8Bit(std::strerror(error)));
        return false;
    }
    m_keptCopy = kept;
    m_moveAsideTo.clear();
    return true;
}

void BookmarkFile::afterWriting(const QString &target, SaveResult *result)
{
    Q_UNUSED(target);
    m_base = std::make_unique<BookmarkStore>(m_store);
    m_loadAttempted = true;
    m_loadedEmpty = m_store.order.isEmpty();
    m_floor = writtenLevel();
    m_weakerConfirmed = false;
    m_weakerFileAccepted = false;
    QString error;
    if (!ProtectionMemory::record(m_path, writtenLevel(), &error) && result->warning.isEmpty())
        result->warning = tr("The console could not note how the bookmark file is protected (%1).").arg(error);
    faultPoint();
    if (m_copiesDue) {
        m_copiesDue = false;
        result->weakerCopies = protectCopies();
    }
}

bool BookmarkFile::keepBackupIfDue(const QString &target, QString *errorString)
{
    if (m_backupKept || !QFileInfo::exists(target) || !m_form->asStrongAs(target))
        return true;
    // A file that held no record does not replace a backup that may.
    if (m_loadedEmpty && QFileInfo::exists(backupPath())) {
        m_backupKept = true;
        return true;
    }
    QString error;
    if (keepBackup(target, &error))
        return true;
    *errorString = tr("A copy of the bookmark file could not be kept as %1 (%2), so the file was "
                      "left as it is.")
                       .arg(native(backupPath()), error);
    return false;
}

bool BookmarkFile::keepBackup(const QString &target, QString *errorString)
{
    if (m_backupKept)
        return true;
    QFile source;
    if (!openRegularFile(source, target)) {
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
        if (m_form == &m_plainForm)
            m_form = &m_encryptedForm;
        m_encryptedForm.lock();
        m_sealedForm.lock();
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
            result = m_encryptedForm.tryKey(line.sliced(kHeaderLength), digest) ? PassphraseCorrect : PassphraseWrong;
            return false;
        }
        return true;
    });
    return result;
}

