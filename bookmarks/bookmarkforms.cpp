#include "bookmarkforms.h"

#include "safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>

using namespace RecordLines;

namespace {

constexpr char kPlainHeader[] = "decrypted:\r\n\r\n";

// How a file on disk is protected, from its header.
enum class Protection { Unknown, Plain, Encrypted };

// The first header among the first lines of the file at path, and the text
// after an "encrypted:" header.
Protection headerOf(const QString &path, QByteArray *checkText)
{
    QFile file;
    if (!SafeFile::openRegularFile(file, path))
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

// The start of the file at path, enough for a sealed file's header.
QByteArray sealedStart(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(512) : QByteArray();
}

// Whether digest opens the encrypted file held in data.
bool digestOpens(QByteArrayView data, const QByteArray &digest)
{
    bool opens = false;
    forEachLine(data, [&](QByteArrayView line) {
        if (line.isEmpty())
            return true;
        if (isHeader(line, kHeaderEncrypted)) {
            BookmarkCipher cipher;
            cipher.setKey(digest);
            opens = decodeLine(cipher, line.sliced(kHeaderLength)) == QByteArrayView(kBookmarkCheckText);
        }
        return false;
    });
    return opens;
}

// Another console's lines, with cipher keyed when keyed; never asks.
BookmarkForm::OtherRead readOtherLines(QByteArrayView lines, BookmarkStore *theirs, BookmarkCipher &cipher, bool keyed)
{
    const ReadResult read = RecordLines::read(lines, *theirs, cipher, keyed, false, {});
    if (read.cancelled || read.unreadableLines > 0)
        return BookmarkForm::OtherRead::Unreadable;
    return BookmarkForm::OtherRead::Read;
}

QString noMemory()
{
    return QCoreApplication::translate("BookmarkFile",
                                       "There is not enough memory to derive the key of the bookmark file.");
}

} // namespace

BookmarkForm::~BookmarkForm() = default;

// The older forms.

BookmarkForm::ReadOutcome EncryptedForm::readLines(QByteArrayView data, BookmarkStore &store,
                                                   const PassphrasePrompt &askPassphrase, bool startEncrypted)
{
    // The stream starts at the check text.
    if (m_known && !m_digest.isEmpty())
        m_cipher.setKey(m_digest);
    ReadOutcome outcome;
    outcome.lines = RecordLines::read(data, store, m_cipher, m_known, startEncrypted, askPassphrase);
    return outcome;
}

QByteArray EncryptedForm::write(const BookmarkStore &store, const OutputSink &sink, qsizetype *streamed)
{
    return RecordLines::write(store, &m_cipher, m_digest, sink, streamed);
}

bool EncryptedForm::asStrongAs(const QString &path) const
{
    // Once the user has left the sealed form, a sealed backup goes too: the
    // backup follows the file.
    if (SealedForm::looksSealed(sealedStart(path)))
        return false;
    QByteArray checkText;
    if (headerOf(path, &checkText) != Protection::Encrypted)
        return false;
    BookmarkCipher cipher;
    cipher.setKey(m_digest);
    return decodeLine(cipher, checkText) == QByteArrayView(kBookmarkCheckText);
}

BookmarkForm::OtherRead EncryptedForm::readOther(QByteArrayView data, BookmarkStore *theirs)
{
    if (m_digest.isEmpty() || !digestOpens(data, m_digest))
        return OtherRead::NeedsPassphrase;
    BookmarkCipher cipher;
    cipher.setKey(m_digest);
    return readOtherLines(data, theirs, cipher, true);
}

bool EncryptedForm::tryKey(QByteArrayView checkText, const QByteArray &digest)
{
    m_cipher.setKey(digest);
    return decodeLine(m_cipher, checkText) == QByteArrayView(kBookmarkCheckText);
}

void EncryptedForm::setPassphrase(const QByteArray &digest)
{
    m_digest = digest;
    m_known = true;
    m_cipher.setKey(m_digest);
}

void EncryptedForm::setKnownDigest(const QByteArray &digest)
{
    m_digest = digest;
    m_known = true;
}

void EncryptedForm::forget()
{
    m_digest.clear();
    m_known = false;
}

QByteArray PlainForm::write(const BookmarkStore &store, const OutputSink &sink, qsizetype *streamed)
{
    return RecordLines::write(store, nullptr, QByteArray(), sink, streamed);
}

bool PlainForm::asStrongAs(const QString &path) const
{
    if (SealedForm::looksSealed(sealedStart(path)))
        return false;
    // Any form is as strong as a plain file; a backup in an encrypted form
    // goes once the user has switched encryption off.
    QByteArray checkText;
    return headerOf(path, &checkText) != Protection::Encrypted;
}

BookmarkForm::OtherRead PlainForm::readOther(QByteArrayView data, BookmarkStore *theirs)
{
    BookmarkCipher cipher;
    return readOtherLines(data, theirs, cipher, false);
}

// The sealed form.

QString SealedFileForm::wrongPassphraseOrDamaged()
{
    return QCoreApplication::translate("BookmarkFile", "wrong passphrase or damaged file");
}

QString SealedFileForm::openFailure(SealedForm::Status status, const SealedForm::Header &header) const
{
    const QString file = QDir::toNativeSeparators(m_path);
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
        why = QCoreApplication::translate("BookmarkFile", "The bookmark file %1 could not be opened: %2.").arg(file, wrongPassphraseOrDamaged());
    }
    return why + QLatin1Char(' ') + QCoreApplication::translate("BookmarkFile", "The file was left as it is.");
}

void SealedFileForm::setPassphrase(QByteArrayView passphrase)
{
    m_passphrase = SecureBytes(passphrase.data(), static_cast<std::size_t>(passphrase.size()));
    m_key.clear();
    m_keySalt.clear();
    m_salts.clear();
    m_known = true;
}

void SealedFileForm::leave()
{
    m_passphrase.clear();
    m_key.clear();
    m_keySalt.clear();
    m_salts.clear();
    m_known = false;
}

const SecureBytes *SealedFileForm::key(const QByteArray &salt, const SealedForm::Parameters &parameters)
{
    if (m_key.isEmpty() || m_keySalt != salt || !(m_keyParameters == parameters)) {
        m_key.clear();
        m_keySalt.clear();
        SecureBytes key;
        if (m_passphrase.isEmpty() || !SealedForm::deriveKey(m_passphrase.view(), salt, parameters, &key))
            return nullptr;
        m_key = std::move(key);
        m_keySalt = salt;
        m_keyParameters = parameters;
    }
    return &m_key;
}

SealedForm::Status SealedFileForm::open(QByteArrayView data, const SealedForm::Header &header, QByteArray *records)
{
    const SecureBytes *key = this->key(header.salt, header.parameters);
    if (!key)
        return SealedForm::Status::LibraryFailed;
    return SealedForm::open(data, header, *key, records);
}

SealedFileForm::Check SealedFileForm::checkPassphrase(QByteArrayView data, QByteArrayView passphrase)
{
    m_error.clear();
    SealedForm::Header header;
    const SealedForm::Status status = SealedForm::readHeader(data, &header);
    if (status == SealedForm::Status::NotSealed) {
        m_error = wrongPassphraseOrDamaged();
        return Check::Wrong;
    }
    if (status != SealedForm::Status::Opened) {
        // Nothing to try a passphrase on: say why the file cannot be opened.
        m_error = openFailure(status, header);
        return Check::NoHeader;
    }

    // A trial: the state changes only once the passphrase opens the file.
    SecureBytes previous = std::move(m_passphrase);
    m_passphrase = SecureBytes(passphrase.data(), static_cast<std::size_t>(passphrase.size()));
    m_key.clear();
    QByteArray records;
    const SealedForm::Status opened = open(data, header, &records);
    wipeBytes(records);
    if (opened != SealedForm::Status::Opened) {
        m_passphrase = std::move(previous);
        m_key.clear();
        m_error = opened == SealedForm::Status::LibraryFailed ? noMemory() : wrongPassphraseOrDamaged();
        return Check::Wrong;
    }
    if (!(previous == m_passphrase))
        m_salts.clear();
    m_salts.append(header.salt);
    m_known = true;
    return Check::Correct;
}

BookmarkForm::ReadOutcome SealedFileForm::read(QByteArrayView data, BookmarkStore &store,
                                               const PassphrasePrompt &askPassphrase)
{
    ReadOutcome outcome;
    SealedForm::Header header;
    const SealedForm::Status status = SealedForm::readHeader(data, &header);
    if (status != SealedForm::Status::Opened) {
        outcome.refusal = openFailure(status, header);
        return outcome;
    }

    if (!m_known || m_passphrase.isEmpty()) {
        m_known = false;
        if (!askPassphrase || !askPassphrase()) {
            outcome.lines.cancelled = true;
            return outcome;
        }
    }
    // The records are read on as the plain form's lines and wiped from
    // memory once parsed.
    QByteArray records;
    const auto wipeRecords = qScopeGuard([&records] { wipeBytes(records); });
    const SealedForm::Status opened = open(data, header, &records);
    if (opened != SealedForm::Status::Opened) {
        m_known = false;
        outcome.refusal = openFailure(opened, header);
        return outcome;
    }
    m_salts.append(header.salt);
    BookmarkCipher cipher;
    outcome.lines = RecordLines::read(records, store, cipher, true, false, askPassphrase);
    return outcome;
}

QByteArray SealedFileForm::write(const BookmarkStore &store, const OutputSink &sink, qsizetype *streamed)
{
    Q_UNUSED(sink);
    *streamed = 0;
    m_error.clear();
    qsizetype built = 0;
    QByteArray records = RecordLines::write(store, nullptr, QByteArray(), OutputSink(), &built);
    const auto wipe = qScopeGuard([&records] { wipeBytes(records); });
    // A new salt, and so a new key, for every save.
    const QByteArray salt = SealedForm::newSalt();
    const SecureBytes *key = this->key(salt, m_parameters);
    if (!key) {
        m_error = noMemory();
        return QByteArray();
    }
    m_salts.append(salt);
    const qsizetype headerSize = qsizetype(sizeof kPlainHeader) - 1;
    return SealedForm::seal(QByteArrayView(records).sliced(headerSize), *key, salt, m_parameters);
}

bool SealedFileForm::asStrongAs(const QString &path) const
{
    // A sealed file is as strong as the next sealed save when this run read
    // or wrote it under the current passphrase.
    SealedForm::Header header;
    return SealedForm::readHeader(sealedStart(path), &header) == SealedForm::Status::Opened
        && m_salts.contains(header.salt);
}

BookmarkForm::OtherRead SealedFileForm::readOther(QByteArrayView data, BookmarkStore *theirs)
{
    if (m_passphrase.isEmpty())
        return OtherRead::NeedsPassphrase;
    SealedForm::Header header;
    if (SealedForm::readHeader(data, &header) != SealedForm::Status::Opened)
        return OtherRead::Unreadable;
    QByteArray records;
    const auto wipe = qScopeGuard([&records] { wipeBytes(records); });
    const SealedForm::Status opened = open(data, header, &records);
    if (opened == SealedForm::Status::WrongKeyOrDamaged)
        return OtherRead::NeedsPassphrase;
    if (opened != SealedForm::Status::Opened)
        return OtherRead::Unreadable;
    rememberSalt(header.salt);
    BookmarkCipher cipher;
    return readOtherLines(records, theirs, cipher, false);
}

QByteArray SealedFileForm::sealCopy(QByteArrayView data, const QByteArray &salt)
{
    const SecureBytes *key = this->key(salt, m_parameters);
    return key ? SealedForm::seal(data, *key, salt, m_parameters) : QByteArray();
}

void SealedFileForm::rememberSalt(const QByteArray &salt)
{
    if (!m_salts.contains(salt))
        m_salts.append(salt);
}
