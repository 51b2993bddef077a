// The bookmark file's sealed form: opening, unlocking and writing it. The
// records inside are exactly what the plain form writes after its header.
#include "bookmarkfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace {

constexpr char kPlainHeader[] = "decrypted:\r\n\r\n";

// Reads the whole file, within the size the reader accepts.
bool readFile(const QString &path, qint64 limit, QByteArray *data, bool *missing)
{
    QFile file(path);
    *missing = !file.exists();
    if (!file.open(QIODevice::ReadOnly) || file.size() > limit)
        return false;
    // Never read(limit): that sets aside the whole limit in memory first.
    *data = file.readAll();
    return data->size() <= limit && file.error() == QFileDevice::NoError;
}

QString noMemory()
{
    return QCoreApplication::translate("BookmarkFile",
                                       "There is not enough memory to derive the key of the bookmark file.");
}

// Why a sealed file cannot be opened.
QString openFailure(SealedForm::Status status, const SealedForm::Header &header, const QString &path)
{
    const QString file = QDir::toNativeSeparators(path);
    QString why;
    if (status == SealedForm::Status::NewerVersion) {
        why = QCoreApplication::translate("BookmarkFile", "The bookmark file %1 was written by a newer version of the console, in a form this "
                 "version cannot read.")
                  .arg(file);
    } else if (status == SealedForm::Status::CostRefused) {
        why = QCoreApplication::translate("BookmarkFile", "The bookmark file %1 asks for more work to unlock than the console allows (%2 passes "
                 "over %3 MiB), so it was not opened.")
                  .arg(file)
                  .arg(header.parameters.opsLimit)
                  .arg(header.parameters.memoryKiB / 1024);
    } else if (status == SealedForm::Status::LibraryFailed) {
        why = noMemory();
    } else {
        why = QCoreApplication::translate("BookmarkFile", "The bookmark file %1 could not be opened: %2.").arg(file, BookmarkFile::wrongPassphraseOrDamaged());
    }
    return why + QLatin1Char(' ') + QCoreApplication::translate("BookmarkFile", "The file was left as it is.");
}

} // namespace

QString BookmarkFile::wrongPassphraseOrDamaged()
{
    return QCoreApplication::translate("BookmarkFile", "wrong passphrase or damaged file");
}

void BookmarkFile::setSealedPassphrase(QByteArrayView passphrase)
{
    chooseLevel(Level::Sealed);
    m_sealedPassphrase = SecureBytes(passphrase.data(), static_cast<std::size_t>(passphrase.size()));
    m_sealedKey.clear();
    m_sealedKeySalt.clear();
    m_sealedSalts.clear();
    m_passphraseDigest.clear();
    m_sealed = m_encrypted = m_passphraseKnown = true;
}

void BookmarkFile::leaveSealedForm()
{
    m_sealedPassphrase.clear();
    m_sealedKey.clear();
    m_sealedKeySalt.clear();
    m_sealedSalts.clear();
    m_sealed = false;
}

bool BookmarkFile::fileIsSealed() const
{
    QFile file(m_path);
    return file.open(QIODevice::ReadOnly) && SealedForm::looksSealed(file.read(512));
}

const SecureBytes *BookmarkFile::sealedKey(const QByteArray &salt, const SealedForm::Parameters &parameters)
{
    if (m_sealedKey.isEmpty() || m_sealedKeySalt != salt || !(m_sealedKeyParameters == parameters)) {
        m_sealedKey.clear();
        m_sealedKeySalt.clear();
        SecureBytes key;
        if (m_sealedPassphrase.isEmpty()
            || !SealedForm::deriveKey(m_sealedPassphrase.view(), salt, parameters, &key))
            return nullptr;
        m_sealedKey = std::move(key);
        m_sealedKeySalt = salt;
        m_sealedKeyParameters = parameters;
    }
    return &m_sealedKey;
}

SealedForm::Status BookmarkFile::openSealedData(QByteArrayView data, const SealedForm::Header &header,
                                                QByteArray *records)
{
    const SecureBytes *key = sealedKey(header.salt, header.parameters);
    if (!key)
        return SealedForm::Status::LibraryFailed;
    return SealedForm::open(data, header, *key, records);
}

BookmarkFile::CheckResult BookmarkFile::checkSealedPassphrase(QByteArrayView passphrase)
{
    m_sealedError.clear();
    QByteArray data;
    bool missing = false;
    if (!readFile(m_path, m_sizeLimit, &data, &missing)) {
        m_sealedError = missing ? QCoreApplication::translate("WndAMain", "Bookmark file not found")
                                : QCoreApplication::translate("BookmarkFile", "The bookmark file %1 cannot be read.").arg(QDir::toNativeSeparators(m_path));
        return missing ? FileNotFound : NoHeader;
    }
    SealedForm::Header header;
    const SealedForm::Status status = SealedForm::readHeader(data, &header);
    if (status == SealedForm::Status::NotSealed) {
        m_sealedError = wrongPassphraseOrDamaged();
        return PassphraseWrong;
    }
    if (status != SealedForm::Status::Opened) {
        // Nothing to try a passphrase on: say why the file cannot be opened.
        m_sealedError = openFailure(status, header, m_path);
        return NoHeader;
    }

    // A trial: the file's state changes only once the passphrase opens it.
    SecureBytes previous = std::move(m_sealedPassphrase);
    m_sealedPassphrase = SecureBytes(passphrase.data(), static_cast<std::size_t>(passphrase.size()));
    m_sealedKey.clear();
    QByteArray records;
    const SealedForm::Status opened = openSealedData(data, header, &records);
    wipeBytes(records);
    if (opened != SealedForm::Status::Opened) {
        m_sealedPassphrase = std::move(previous);
        m_sealedKey.clear();
        m_sealedError = opened == SealedForm::Status::LibraryFailed ? noMemory() : wrongPassphraseOrDamaged();
        return PassphraseWrong;
    }
    if (!(previous == m_sealedPassphrase))
        m_sealedSalts.clear();
    m_sealedSalts.append(header.salt);
    m_sealed = m_encrypted = m_passphraseKnown = true;
    keepSecretsOutOfCoreDumps();
    return PassphraseCorrect;
}

BookmarkFile::LoadResult BookmarkFile::openSealed(const QByteArray &data, const PassphrasePrompt &askPassphrase, QByteArray *records)
{
    // Locked until its records are in memory: no save touches it.
    m_sealed = m_encrypted = true;
    SealedForm::Header header;
    const SealedForm::Status status = SealedForm::readHeader(data, &header);
    if (status != SealedForm::Status::Opened) {
        refuseSealedFile(openFailure(status, header, m_path));
        return CannotRead;
    }

    if (!m_passphraseKnown || m_sealedPassphrase.isEmpty()) {
        m_passphraseKnown = false;
        if (!askPassphrase || !askPassphrase())
            return Cancelled;
    }
    const SealedForm::Status opened = openSealedData(data, header, records);
    if (opened != SealedForm::Status::Opened) {
        wipeBytes(*records);
        records->clear();
        m_passphraseKnown = false;
        refuseSealedFile(openFailure(opened, header, m_path));
        return CannotRead;
    }
    m_sealedSalts.append(header.salt);
    return Loaded;
}

void BookmarkFile::refuseSealedFile(const QString &message)
{
    // Like any file this run could not read: a save asks first and then
    // moves it aside, never over it.
    guardUnreadableFile(message);
    m_damageMessage = message;
}

std::optional<bool> BookmarkFile::sealedAsStrong(const QString &path) const
{
    QFile file(path);
    const QByteArray start = file.open(QIODevice::ReadOnly) ? file.read(512) : QByteArray();
    if (!m_sealed && !SealedForm::looksSealed(start))
        return std::nullopt;   // the older forms decide
    // A sealed file is as strong as the next sealed save when this run read
    // or wrote it under the current passphrase. Once the user has left the
    // sealed form, a sealed backup goes too: the backup follows the file.
    SealedForm::Header header;
    return m_sealed && SealedForm::readHeader(start, &header) == SealedForm::Status::Opened
        && m_sealedSalts.contains(header.salt);
}

QByteArray BookmarkFile::serializeSealed()
{
    m_sealedError.clear();
    QByteArray records;
    {
        const QScopedValueRollback<bool> notSealed(m_sealed, false);
        const QScopedValueRollback<bool> notEncrypted(m_encrypted, false);
        records = serialize();
    }
    const auto wipe = qScopeGuard([&records] { wipeBytes(records); });
    // A new salt, and so a new key, for every save.
    const QByteArray salt = SealedForm::newSalt();
    const SecureBytes *key = sealedKey(salt, m_sealedParameters);
    if (!key) {
        m_sealedError = noMemory();
        return QByteArray();
    }
    m_sealedSalts.append(salt);
    const qsizetype headerSize = qsizetype(sizeof kPlainHeader) - 1;
    return SealedForm::seal(QByteArrayView(records).sliced(headerSize), *key, salt, m_sealedParameters);
}
