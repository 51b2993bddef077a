// The bookmark file's sealed form: entering and leaving it, and unlocking a
// sealed file on disk. The form itself reads and writes it (bookmarkforms.h).
#include "bookmarkfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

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

} // namespace

QString BookmarkFile::wrongPassphraseOrDamaged()
{
    return SealedFileForm::wrongPassphraseOrDamaged();
}

void BookmarkFile::setSealedPassphrase(QByteArrayView passphrase)
{
    chooseLevel(Level::Sealed);
    m_sealedForm.setPassphrase(passphrase);
    m_encryptedForm.forget();
    m_form = &m_sealedForm;
}

void BookmarkFile::leaveSealedForm()
{
    m_sealedForm.leave();
    if (m_form == &m_sealedForm)
        m_form = &m_encryptedForm;
}

bool BookmarkFile::fileIsSealed() const
{
    QFile file(m_path);
    return file.open(QIODevice::ReadOnly) && SealedForm::looksSealed(file.read(512));
}

BookmarkFile::CheckResult BookmarkFile::checkSealedPassphrase(QByteArrayView passphrase)
{
    QByteArray data;
    bool missing = false;
    if (!readFile(m_path, m_sizeLimit, &data, &missing)) {
        m_sealedForm.setError(missing ? QCoreApplication::translate("WndAMain", "Bookmark file not found")
                                      : QCoreApplication::translate("BookmarkFile", "The bookmark file %1 cannot be read.").arg(QDir::toNativeSeparators(m_path)));
        return missing ? FileNotFound : NoHeader;
    }
    switch (m_sealedForm.checkPassphrase(data, passphrase)) {
    case SealedFileForm::Check::Wrong:
        return PassphraseWrong;
    case SealedFileForm::Check::NoHeader:
        return NoHeader;
    case SealedFileForm::Check::Correct:
        break;
    }
    m_form = &m_sealedForm;
    keepSecretsOutOfCoreDumps();
    return PassphraseCorrect;
}

void BookmarkFile::refuseSealedFile(const QString &message)
{
    // Like any file this run could not read: a save asks first and then
    // moves it aside, never over it.
    guardUnreadableFile(message);
    m_damageMessage = message;
}
