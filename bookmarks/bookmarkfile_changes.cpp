// The bookmark file beside other consoles and programs: what changed on disk
// since this run read or wrote it is merged in before a save and when the
// file watcher reports it; the protection the file had is remembered and
// never silently given up; copies beside the file follow its protection.
#include "bookmarkfile.h"

#include "safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <sys/prctl.h>
#include <sys/resource.h>

using namespace SafeFile;
using namespace RecordLines;
using Level = ProtectionMemory::Level;

Level BookmarkFile::levelOf(QByteArrayView data)
{
    if (SealedForm::looksSealed(data))
        return Level::Sealed;
    Level level = Level::Plain;
    forEachLine(data.first(qMin<qsizetype>(data.size(), 4096)), [&level](QByteArrayView line) {
        if (line.isEmpty())
            return true;
        // Base64 lines without a header are an encrypted file that lost it.
        if (isHeader(line, kHeaderEncrypted) || (!isHeader(line, kHeaderPlain) && looksEncrypted(line)))
            level = Level::Encrypted;
        return false;
    });
    return level;
}

Level BookmarkFile::levelOfFile(const QString &path)
{
    QFile file;
    if (!openRegularFile(file, path))
        return Level::Plain;
    return levelOf(file.read(4096));
}

QString BookmarkFile::levelText(Level level)
{
    switch (level) {
    case Level::Sealed: return tr("sealed under a passphrase");
    case Level::Encrypted: return tr("encrypted under a passphrase");
    case Level::Plain: break;
    }
    return tr("without a passphrase");
}

QString BookmarkFile::substitutionText(Level found, Level remembered) const
{
    return tr("The bookmark file %1 was %2 when this console last used it, but it is now %3. Someone may have "
              "put another file in its place, with servers of their choosing.\n\nOpen it only if you made this "
              "change yourself.")
        .arg(native(m_path), levelText(remembered), levelText(found));
}

void BookmarkFile::acceptWeakerFile()
{
    m_weakerFileAccepted = true;
}

void BookmarkFile::confirmOverwrite()
{
    if (!m_overwriteQuestion.isEmpty())
        m_overwriteQuestion.clear();
    else if (m_pending == Pending::Weaker)
        m_weakerConfirmed = true;
    else if (m_pending == Pending::Shortening)
        m_shorteningConfirmed = true;
    m_pending = Pending::None;
}

void BookmarkFile::faultPoint()
{
    if (m_faultHook)
        m_faultHook(++m_faultStep);
}

void BookmarkFile::keepSecretsOutOfCoreDumps()
{
    // Once a passphrase or the records of a protected file are in memory, a
    // core dump would hold them in the clear: none is written from now on,
    // for the rest of the run, as memory once used may still hold them.
    static bool done = false;
    if (done)
        return;
    done = true;
    const struct rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
#if !defined(__SANITIZE_ADDRESS__)
    // Also keeps other programs of the user from reading the process's
    // memory. Left out under the address sanitizer, whose leak check needs
    // to trace the process.
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
#endif
}

BookmarkForm::OtherRead BookmarkFile::readOther(const QByteArray &data, BookmarkStore *theirs, Level *level)
{
    *level = levelOf(data);
    switch (*level) {
    case Level::Sealed: return m_sealedForm.readOther(data, theirs);
    case Level::Encrypted: return m_encryptedForm.readOther(data, theirs);
    case Level::Plain: break;
    }
    return m_plainForm.readOther(data, theirs);
}

void BookmarkFile::followForm(Level level)
{
    if (level == Level::Sealed) {
        m_sealedForm.markUnlocked();
        m_form = &m_sealedForm;
    } else {
        m_encryptedForm.markUnlocked();
        m_form = &m_encryptedForm;
    }
}

BookmarkFile::DiskState BookmarkFile::readIfChanged(const QString &target, QByteArray *data, Fingerprint *print,
                                                   QString *errorString)
{
    const Fingerprint now = statOf(target);
    if (now.sameStat(m_disk))
        return DiskState::Unchanged;
    if (!now.exists) {
        m_disk = now;
        return DiskState::Gone;
    }
    QFile file;
    if (!openRegularFile(file, target) || !readBounded(file, data, m_sizeLimit)) {
        *errorString = file.errorString();
        return DiskState::CannotRead;
    }
    *print = fingerprintOf(file.handle(), *data);
    if (m_disk.exists && print->size == m_disk.size && print->hash == m_disk.hash) {
        // Touched or copied in place, the same bytes.
        m_disk = *print;
        return DiskState::Unchanged;
    }
    return DiskState::Changed;
}

void BookmarkFile::takeStrongerForm(Level theirLevel)
{
    // A stronger form another console chose stays, unless the user here
    // chose a weaker one after this run read the file.
    if (theirLevel > writtenLevel() && !m_weakeningChosen)
        followForm(theirLevel);
    m_floor = qMax(m_floor, m_weakeningChosen ? writtenLevel() : theirLevel);
}

bool BookmarkFile::takeChangesOnDisk(const QString &target, SaveResult *result)
{
    // A file object that never read the file writes as told; and a file the
    // user agreed to replace is moved aside whatever it holds by then.
    if (!m_loadAttempted || !m_moveAsideTo.isEmpty())
        return true;
    QByteArray data;
    const auto wipe = qScopeGuard([&data] { wipeBytes(data); });
    Fingerprint print;
    QString error;
    switch (readIfChanged(target, &data, &print, &error)) {
    case DiskState::Unchanged:
    case DiskState::Gone:   // removed since: written anew
        return true;
    case DiskState::CannotRead:
        refuseChangedFile(result, error);
        return false;
    case DiskState::Changed:
        break;
    }
    if (!m_base) {
        // This run never read the file whole: nothing to merge with.
        refuseChangedFile(result, QString());
        return false;
    }

    BookmarkStore theirs;
    Level theirLevel = Level::Plain;
    switch (readOther(data, &theirs, &theirLevel)) {
    case BookmarkForm::OtherRead::Read:
        break;
    case BookmarkForm::OtherRead::NeedsPassphrase:
        result->status = SaveResult::NeedsPassphrase;
        result->errorString = tr("Another console saved the bookmark file %1 %2 since this one read it. Enter "
                                 "its passphrase to save your changes together with theirs.")
                                  .arg(native(m_path), levelText(theirLevel));
        return false;
    case BookmarkForm::OtherRead::Unreadable:
        refuseChangedFile(result, QString());
        return false;
    }

    takeStrongerForm(theirLevel);

    BookmarkMerge::Result merged =
        BookmarkMerge::merge(*m_base, m_store, theirs, m_mergePreference.value_or(BookmarkMerge::Prefer::Mine));
    if (!merged.conflicts.isEmpty() && !m_mergePreference) {
        QStringList names;
        for (const BookmarkMerge::Conflict &conflict : std::as_const(merged.conflicts)) {
            if (names.size() == 6) {
                names << QStringLiteral("\u2026");
                break;
            }
            const auto item = m_base->items.constFind(conflict.id);
            const auto folder = m_base->folders.constFind(conflict.id);
            const QString name = item != m_base->items.cend() ? item->name
                : folder != m_base->folders.cend()            ? folder->name
                                                              : QString::number(conflict.id);
            names << QStringLiteral("\u2022 ") + name.left(60);
        }
        result->status = SaveResult::NeedsMergeChoice;
        result->errorString = tr("Another console saved the bookmark file %1 since this one read it, and changed "
                                 "some of the same bookmarks as you did here:\n\n%2\n\nTheir other changes and "
                                 "yours are both kept. Which version of these should stay?")
                                  .arg(native(m_path), names.join(QLatin1Char('\n')));
        return false;
    }
    m_mergePreference.reset();
    m_store = std::move(merged.store);
    m_base = std::make_unique<BookmarkStore>(std::move(theirs));
    m_disk = print;
    m_backupKept = true;   // the backup keeps what this run first found
    result->storeChanged = true;
    result->merged = true;
    return true;
}

void BookmarkFile::refuseChangedFile(SaveResult *result, const QString &reason)
{
    m_moveAsideTo = freeKeptName();
    m_backupKept = true;
    m_overwriteQuestion =
        tr("The bookmark file %1 was changed by another program since this console read it, and the console "
           "cannot bring the changes together with yours%2.\n\nSave anyway moves that file to %3 and saves the "
           "bookmarks shown now in its place.")
            .arg(native(m_path), reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason),
                 native(m_moveAsideTo));
    result->status = SaveResult::NeedsConfirmation;
    result->errorString = m_overwriteQuestion;
}

BookmarkFile::OutsideChange BookmarkFile::takeOutsideChanges()
{
    if (m_busy)
        return OutsideChange::Busy;
    const BusyGuard busy(m_busy);
    if (isLocked() || !m_base || !m_overwriteQuestion.isEmpty())
        return OutsideChange::None;
    QString target;
    QString error;
    if (!resolveOwnFile(m_path, &target, &error))
        return OutsideChange::None;
    QByteArray data;
    const auto wipe = qScopeGuard([&data] { wipeBytes(data); });
    Fingerprint print;
    switch (readIfChanged(target, &data, &print, &error)) {
    case DiskState::Unchanged:
    case DiskState::Gone:
        return OutsideChange::None;
    case DiskState::CannotRead:
        return OutsideChange::Unreadable;
    case DiskState::Changed:
        break;
    }
    BookmarkStore theirs;
    Level theirLevel = Level::Plain;
    if (readOther(data, &theirs, &theirLevel) != BookmarkForm::OtherRead::Read)
        return OutsideChange::Unreadable;
    takeStrongerForm(theirLevel);
    // Unsaved changes here (none, unless a save failed) stay; where both
    // touched a record, this console's version waits for its next save,
    // which asks.
    BookmarkMerge::Result merged = BookmarkMerge::merge(*m_base, m_store, theirs, BookmarkMerge::Prefer::Mine);
    if (!merged.conflicts.isEmpty())
        return OutsideChange::Unreadable;
    m_store = std::move(merged.store);
    m_base = std::make_unique<BookmarkStore>(std::move(theirs));
    m_disk = print;
    return OutsideChange::Taken;
}

bool BookmarkFile::restoreBackup(QString *errorString)
{
    const QString backup = m_backupToRestore;
    if (backup.isEmpty())
        return false;
    const QByteArray data = readAll(backup, m_sizeLimit);
    if (data.isEmpty()) {
        *errorString = tr("The backup %1 cannot be read.").arg(native(backup));
        return false;
    }
    FileLock lock;
    if (!lock.lock(m_path, kLockWaitMs, errorString))
        return false;
    if (QFileInfo::exists(m_path) || QFileInfo(m_path).isSymLink()) {
        *errorString = tr("A bookmark file %1 has appeared meanwhile; the backup was left as it is.")
                           .arg(native(m_path));
        return false;
    }
    if (!saveWhole(m_path, data, errorString))
        return false;
    m_backupToRestore.clear();
    return true;
}

QStringList BookmarkFile::keptCopies() const
{
    const QFileInfo file(m_path);
    const QString prefix = file.fileName() + QStringLiteral(".damaged-");
    QStringList copies;
    const QFileInfoList found = file.dir().entryInfoList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &copy : found) {
        if (!copy.isSymLink())
            copies << copy.filePath();
    }
    return copies;
}

QStringList BookmarkFile::protectCopies()
{
    // The copies kept beside the file hold the bookmarks as they were found:
    // after a change to a stronger form or a new passphrase they are sealed
    // under it too. What cannot be sealed so (the older form cannot hold a
    // damaged file) is returned, for the user to remove.
    QStringList weaker;
    const Level level = writtenLevel();
    QByteArray salt;
    for (const QString &copy : keptCopies()) {
        QByteArray data = readAll(copy, m_sizeLimit);
        const auto wipe = qScopeGuard([&data] { wipeBytes(data); });
        const Level copyLevel = levelOf(data);
        if (copyLevel == Level::Sealed || (copyLevel >= level && level != Level::Sealed))
            continue;
        if (level != Level::Sealed) {
            weaker << copy;
            continue;
        }
        // One new salt, and so one key, for all copies.
        if (salt.isEmpty())
            salt = SealedForm::newSalt();
        QString error;
        const QByteArray sealed = m_sealedForm.sealCopy(data, salt);
        if (sealed.isEmpty() || !saveWhole(copy, sealed, &error))
            weaker << copy;
        else
            m_sealedForm.rememberSalt(salt);
        faultPoint();
    }
    return weaker;
}

int BookmarkFile::removeCopies(const QStringList &copies)
{
    const QStringList ours = keptCopies();
    int removed = 0;
    for (const QString &copy : copies) {
        if (ours.contains(copy) && QFile::remove(copy))
            ++removed;
    }
    return removed;
}
