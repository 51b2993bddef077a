#include "enterpassword.h"

#include "bookmarksaving.h"
#include "desktopkeyring.h"
#include "encryptdlg.h"
#include "messagebox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>

#include <string.h>

namespace {

// Overwrites the characters of a string that held a passphrase. As with
// wipeBytes, a shared buffer is left alone: the other holder has to let go
// first.
void wipeString(QString &text)
{
    if (!text.isEmpty() && text.isDetached())
        ::explicit_bzero(text.data(), static_cast<std::size_t>(text.size()) * sizeof(QChar));
}

// The passphrase typed into field, which is emptied: the string returned
// is then the sole holder of the field's text, so wiping it wipes that.
QString takePassphrase(QLineEdit *field)
{
    QString text = field->text();
    field->clear();
    return text;
}

} // namespace

EnterPassword::EnterPassword(QWidget *mainWindow, BookmarkFile &bookmarks)
    : passwdedt(mainWindow, QStringLiteral("enter_password"), true)
    , m_bookmarks(bookmarks)
{
}

void EnterPassword::setReason(const QString &reason)
{
    m_lblReason->setText(reason);
    m_lblReason->setVisible(!reason.isEmpty());
    m_edtPassword->setAccessibleDescription(reason);
    if (reason.isEmpty())
        return;
    // The form is drawn for one short line; the reason wraps at a width a
    // sentence reads well in, and the dialog grows to hold it.
    const int width = qMax(this->width(), m_lblReason->fontMetrics().averageCharWidth() * 50);
    layout()->activate();
    resize(width, qMax(height(), layout()->totalHeightForWidth(width)));
}

void EnterPassword::slotOk()
{
    QString text = takePassphrase(m_edtPassword);
    const auto wipe = qScopeGuard([&text] { wipeString(text); });
    if (text.isEmpty())
        return;
    if (m_bookmarks.fileIsSealed()) {
        if (unlockSealedBookmarks(m_bookmarks, text)) {
            accept();
            return;
        }
        ConsoleMessage::warning(this, m_bookmarks.sealedError());
        return;
    }
    // The cipher stays keyed behind the check text: a running load reads on
    // from there.
    const BookmarkFile::CheckResult result = m_bookmarks.unlock(text);
    if (result == BookmarkFile::PassphraseCorrect) {
        accept();
        return;
    }
    if (result == BookmarkFile::FileNotFound)
        ConsoleMessage::warning(this, QCoreApplication::translate("WndAMain", "Bookmark file not found"));
    else if (result == BookmarkFile::NoHeader)
        ConsoleMessage::warning(this, QCoreApplication::translate("WndAMain", "Bad bookmark file"));
    ConsoleMessage::warning(this, tr("Incorrect password"));
}

bool unlockSealedBookmarks(BookmarkFile &bookmarks, const QString &passphrase)
{
    // The key takes about half a second to derive.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QByteArray bytes = passphrase.toUtf8();
    const BookmarkFile::CheckResult result = bookmarks.checkSealedPassphrase(bytes);
    wipeBytes(bytes);
    QApplication::restoreOverrideCursor();
    return result == BookmarkFile::PassphraseCorrect;
}

namespace {

// Unlocks the file with a passphrase that was not typed, in whichever form
// the file is; false leaves the state as it was.
bool unlockWithoutAsking(BookmarkFile &bookmarks, const QString &passphrase)
{
    if (bookmarks.fileIsSealed())
        return unlockSealedBookmarks(bookmarks, passphrase);
    return bookmarks.unlock(passphrase) == BookmarkFile::PassphraseCorrect;
}

// What the passphrase dialog and the encrypt dialog say when the keyring
// could not be asked.
QString keyringLockedText()
{
    return QCoreApplication::translate("DesktopKeyring",
                                       "The desktop keyring is locked, so the passphrase it may keep cannot be used.");
}

QString keyringUnreachableText(const QString &reason)
{
    return QCoreApplication::translate("DesktopKeyring", "The desktop keyring could not be reached: %1").arg(reason);
}

// Keeps the keyring entry in step with the user's choice; a failure is
// told, as the next start will then ask for the passphrase. Unless the user
// asks to keep it, an entry whose state was not known is left as it is.
void updateKeyring(QWidget *parent, BookmarkFile &bookmarks, const QString &passphrase, bool remember,
                   encryptdlg::KeyringEntry entry)
{
    if (!DesktopKeyring::unavailableReason().isEmpty()) {
        bookmarks.setPassphraseRemembered(false);
        return;
    }
    if (!remember && entry == encryptdlg::KeyringEntry::Unknown)
        return;
    const QString key = DesktopKeyring::passphraseKey(bookmarks.path());
    QString error;
    if (remember) {
        QByteArray bytes = passphrase.toUtf8();
        const auto wipe = qScopeGuard([&bytes] { wipeBytes(bytes); });
        bookmarks.setPassphraseRemembered(DesktopKeyring::write(key, bytes, &error) == DesktopKeyring::Result::Done);
        if (!bookmarks.isPassphraseRemembered()) {
            ConsoleMessage::warning(parent, QCoreApplication::translate(
                                                "WndAMain", "The passphrase could not be kept in the desktop keyring.\n\n%1")
                                                .arg(error));
        }
        return;
    }
    bookmarks.setPassphraseRemembered(false);
    if (DesktopKeyring::remove(key, &error) != DesktopKeyring::Result::Done) {
        ConsoleMessage::warning(parent, QCoreApplication::translate(
                                            "WndAMain", "The passphrase could not be removed from the desktop keyring.\n\n%1")
                                            .arg(error));
    }
}

// A sealed file goes back to a weaker form only when the user says so.
bool confirmWeakerForm(QWidget *parent)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("QObject", "Tovan Administration Console"),
                    QCoreApplication::translate("StrongProtection",
                                                "The bookmark file has strong protection. Without it, the file is "
                                                "written in a form that older versions of the console can read "
                                                "and that protects it far less.\n\nWrite the bookmark file "
                                                "without strong protection?"),
                    QMessageBox::NoButton, parent);
    QPushButton *weaker = box.addButton(QCoreApplication::translate("StrongProtection", "&Remove strong protection"),
                                        QMessageBox::AcceptRole);
    box.setDefaultButton(box.addButton(QMessageBox::Cancel));
    box.exec();
    return box.clickedButton() == weaker;
}

} // namespace

bool unlockBookmarksFromKeyring(BookmarkFile &bookmarks, QString *whyNot)
{
    QString reason;
    const auto tell = qScopeGuard([&] {
        if (whyNot)
            *whyNot = reason;
    });
    const QString unavailable = DesktopKeyring::unavailableReason();
    if (!unavailable.isEmpty()) {
        reason = keyringUnreachableText(unavailable);
        return false;
    }
    SecureBytes secret;
    QString error;
    switch (DesktopKeyring::read(DesktopKeyring::passphraseKey(bookmarks.path()), &secret, &error)) {
    case DesktopKeyring::Result::Done:
        break;
    case DesktopKeyring::Result::NotFound:
        return false;
    case DesktopKeyring::Result::Locked:
        reason = keyringLockedText();
        return false;
    case DesktopKeyring::Result::Failed:
        reason = keyringUnreachableText(error);
        return false;
    }
    QString passphrase = QString::fromUtf8(secret.view());
    bookmarks.setPassphraseRemembered(unlockWithoutAsking(bookmarks, passphrase));
    wipeString(passphrase);
    if (!bookmarks.isPassphraseRemembered()) {
        reason = QCoreApplication::translate("DesktopKeyring",
                                             "The passphrase the desktop keyring keeps no longer opens the "
                                             "bookmark file.");
    }
    return bookmarks.isPassphraseRemembered();
}

bool askBookmarkPassphraseAtStart(QWidget *mainWindow, BookmarkFile &bookmarks)
{
    QString reason;
    return unlockBookmarksFromKeyring(bookmarks, &reason) || askBookmarkPassphrase(mainWindow, bookmarks, reason);
}

bool askBookmarkPassphrase(QWidget *mainWindow, BookmarkFile &bookmarks, const QString &reason)
{
    EnterPassword dialog(mainWindow, bookmarks);
    dialog.setReason(reason);
    dialog.m_edtPassword->setFocus();
    return dialog.exec() == QDialog::Accepted;
}

BookmarkUnlock unlockBookmarkFile(QWidget *mainWindow, BookmarkFile &bookmarks)
{
    if (!bookmarks.isLocked())
        return BookmarkUnlock::NotLocked;
    // Locked: the store is empty because the file was never read.
    if (!askBookmarkPassphrase(mainWindow, bookmarks))
        return BookmarkUnlock::Refused;
    return bookmarks.reloadBookmarks() == BookmarkFile::Loaded ? BookmarkUnlock::Read : BookmarkUnlock::ReadFailed;
}

PassphraseChange changeBookmarkPassphrase(QWidget *mainWindow, BookmarkFile &bookmarks)
{
    PassphraseChange change;
    if (bookmarks.isPassphraseKnown()) {
        // The passphrase cannot be changed without giving the current one.
        if (!askBookmarkPassphrase(mainWindow, bookmarks))
            return change;
    } else {
        // Unlock and read a locked file first, or a new passphrase would
        // save an empty store over the user's bookmarks.
        switch (unlockBookmarkFile(mainWindow, bookmarks)) {
        case BookmarkUnlock::NotLocked:
            break;
        case BookmarkUnlock::Refused:
        case BookmarkUnlock::ReadFailed:
            return change;
        case BookmarkUnlock::Read:
            change.storeReloaded = true;
            break;
        }
    }

    encryptdlg dialog(mainWindow, QStringLiteral("encryptdialog"), true);
    // The sealed form unless the file keeps the older one, which is left
    // only by the user's choice.
    dialog.m_chkStrong->setChecked(!bookmarks.isEncrypted() || bookmarks.isSealed());
    const QString unavailable = DesktopKeyring::unavailableReason();
    dialog.setKeyringUnavailable(unavailable);
    if (unavailable.isEmpty()) {
        // The box shows what the keyring holds, which a locked keyring at
        // the start or another console may have left differing from this
        // run's idea of it.
        QString error;
        switch (DesktopKeyring::find(DesktopKeyring::passphraseKey(bookmarks.path()), &error)) {
        case DesktopKeyring::Result::Done:
            dialog.setKeyringEntry(encryptdlg::KeyringEntry::Kept);
            break;
        case DesktopKeyring::Result::NotFound:
            dialog.setKeyringEntry(encryptdlg::KeyringEntry::NotKept);
            break;
        case DesktopKeyring::Result::Locked:
            dialog.setKeyringEntry(encryptdlg::KeyringEntry::Unknown,
                                   QCoreApplication::translate("DesktopKeyring",
                                                               "The desktop keyring is locked, so whether it keeps "
                                                               "the passphrase is not known."));
            break;
        case DesktopKeyring::Result::Failed:
            dialog.setKeyringEntry(encryptdlg::KeyringEntry::Unknown, keyringUnreachableText(error));
            break;
        }
    }
    dialog.m_edtPassword->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return change;

    const bool remember = dialog.m_chkKeyring->isEnabled() && dialog.m_chkKeyring->isChecked();
    // The fields are emptied (which turns the boxes off): the strings are
    // then the last holders of their text and are wiped on the way out.
    QString passphrase = takePassphrase(dialog.m_edtPassword);
    QString verify = takePassphrase(dialog.m_edtVerify);
    const auto wipe = qScopeGuard([&] {
        wipeString(passphrase);
        wipeString(verify);
    });
    if (verify != passphrase) {
        ConsoleMessage::warning(mainWindow,
                                  QCoreApplication::translate("WndAMain", "Passwords don't match!"));
        return change;
    }
    const bool strong = !passphrase.isEmpty() && dialog.m_chkStrong->isChecked();
    if (bookmarks.isSealed() && !strong && !confirmWeakerForm(mainWindow))
        return change;
    if (!passphrase.isEmpty() && !strong && (!bookmarks.isEncrypted() || bookmarks.isSealed())) {
        // An encrypted line holds less: say which records lose text, first.
        // A sealed file holds the plain form's lines.
        const QStringList shortened = recordsThatWouldBeShortened(bookmarks.store(), true);
        if (!shortened.isEmpty()) {
            constexpr int kListed = 10;
            QStringList listed = shortened.mid(0, kListed);
            for (QString &name : listed)
                name = QStringLiteral("\u2022 ") + (name.size() > 60 ? name.left(57) + QStringLiteral("...") : name);
            if (shortened.size() > kListed)
                listed << QCoreApplication::translate("WndAMain", "and %n more", nullptr,
                                                      int(shortened.size() - kListed));
            const QString text =
                QCoreApplication::translate("WndAMain", "An encrypted bookmark file holds shorter texts. These "
                                                        "bookmarks will be shortened to fit:\n\n%1\n\nSet the "
                                                        "passphrase and shorten them?")
                    .arg(listed.join(QLatin1Char('\n')));
            if (!ConsoleMessage::question(mainWindow, text,
                                          QCoreApplication::translate("WndAMain", "Shorten and encrypt"),
                                          QCoreApplication::translate("WndAMain", "Cancel")))
                return change;
            shortenRecords(bookmarks.store(), true);
        }
    }
    change.changed = true;
    if (passphrase.isEmpty()) {
        // Plain from now on; the file follows at the next save.
        bookmarks.clearPassphrase();
        updateKeyring(mainWindow, bookmarks, QString(), false, dialog.keyringEntry());
        return change;
    }
    if (strong) {
        QByteArray bytes = passphrase.toUtf8();
        bookmarks.setSealedPassphrase(bytes);
        wipeBytes(bytes);
    } else {
        QByteArray bytes = passphrase.toLocal8Bit();
        bookmarks.setPassphrase(bytes);
        wipeBytes(bytes);
    }
    const BookmarkFile::SaveResult saved = saveBookmarkFile(mainWindow, bookmarks);
    if (saved.status == BookmarkFile::SaveResult::Written)
        updateKeyring(mainWindow, bookmarks, passphrase, remember, dialog.keyringEntry());
    return change;
}

void reportBookmarkSaveFailure(QWidget *parent, const BookmarkFile::SaveResult &result)
{
    if (result.failed()) {
        ConsoleMessage::warning(
            parent, QCoreApplication::translate("WndAMain", "The bookmarks were not saved.\n\n%1")
                        .arg(result.errorString));
    } else if (!result.warning.isEmpty()) {
        ConsoleMessage::warning(parent, result.warning);
    }
}

BookmarkFile::SaveResult saveBookmarkFile(QWidget *parent, BookmarkFile &bookmarks)
{
    return BookmarkSaving::save(parent, bookmarks);
}

QStringList recordsThatWouldBeShortened(const BookmarkStore &store, bool encrypted)
{
    QStringList names;
    for (const int id : store.order) {
        if (id <= 0) {
            const auto item = store.items.constFind(id);
            if (item != store.items.cend() && !recordLinesFit(*item, encrypted))
                names << item->name;
        } else if (BookmarkIds::isFolder(id)) {
            const auto folder = store.folders.constFind(id);
            if (folder != store.folders.cend() && !recordLinesFit(*folder, encrypted))
                names << folder->name;
        }
    }
    return names;
}

void shortenRecords(BookmarkStore &store, bool encrypted)
{
    RecordLines::shortenTexts(store, encrypted);
}

void reportBookmarkDamage(QWidget *parent, const BookmarkFile &bookmarks)
{
    if (!bookmarks.damageMessage().isEmpty())
        ConsoleMessage::warning(parent, bookmarks.damageMessage());
}
