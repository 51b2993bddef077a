#include "enterpassword.h"

#include "messagebox.h"
#include "encryptdlg.h"

#include <QCoreApplication>
#include <QLineEdit>

EnterPassword::EnterPassword(QWidget *mainWindow, BookmarkFile &bookmarks)
    : passwdedt(mainWindow, QStringLiteral("enter_password"), true)
    , m_bookmarks(bookmarks)
{
}

void EnterPassword::slotOk()
{
    const QString text = m_edtPassword->text();
    if (text.isEmpty())
        return;
    const QByteArray digest = md5Digest(text.toLocal8Bit());
    const int result = m_bookmarks.checkPassphrase(digest);
    if (result == BookmarkFile::PassphraseCorrect) {
        // The cipher stays keyed behind the check text: a running load reads
        // on from there.
        m_bookmarks.passphraseDigest = digest;
        m_bookmarks.passphraseKnown = true;
        accept();
        return;
    }
    if (result == BookmarkFile::FileNotFound)
        ConsoleMessage::warning(this, QCoreApplication::translate("WndAMain", "Bookmark file not found"));
    else if (result == BookmarkFile::NoHeader)
        ConsoleMessage::warning(this, QCoreApplication::translate("WndAMain", "Bad bookmark file"));
    ConsoleMessage::warning(this, tr("Incorrect password"));
    m_edtPassword->clear();
}

bool askBookmarkPassphrase(QWidget *mainWindow, BookmarkFile &bookmarks)
{
    EnterPassword dialog(mainWindow, bookmarks);
    dialog.m_edtPassword->setFocus();
    return dialog.exec() == QDialog::Accepted;
}

PassphraseChange changeBookmarkPassphrase(QWidget *mainWindow, BookmarkFile &bookmarks)
{
    PassphraseChange change;
    if (bookmarks.passphraseKnown) {
        // The passphrase cannot be changed without giving the current one.
        if (!askBookmarkPassphrase(mainWindow, bookmarks))
            return change;
    } else if (bookmarks.bookmarksEncrypted) {
        // Locked: the store is empty because the file was never read. Unlock
        // and read it first, or a new passphrase would save an empty store
        // over the user's bookmarks.
        if (!askBookmarkPassphrase(mainWindow, bookmarks))
            return change;
        bookmarks.setCipherKey(bookmarks.passphraseDigest);
        if (bookmarks.loadBookmarks(BookmarkFile::PassphrasePrompt()) != BookmarkFile::Loaded)
            return change;
        change.storeReloaded = true;
    }

    encryptdlg dialog(mainWindow, QStringLiteral("encryptdialog"), true);
    dialog.m_edtPassword->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return change;

    const QString passphrase = dialog.m_edtPassword->text();
    if (dialog.m_edtVerify->text() != passphrase) {
        ConsoleMessage::warning(mainWindow,
                                  QCoreApplication::translate("WndAMain", "Passwords don't match!"));
        return change;
    }
    change.changed = true;
    if (passphrase.isEmpty()) {
        // Plain from now on; the file follows at the next save.
        bookmarks.passphraseKnown = false;
        bookmarks.bookmarksEncrypted = false;
        bookmarks.passphraseDigest.clear();
        return change;
    }
    bookmarks.passphraseDigest = md5Digest(passphrase.toLocal8Bit());
    bookmarks.passphraseKnown = true;
    bookmarks.bookmarksEncrypted = true;
    bookmarks.setCipherKey(bookmarks.passphraseDigest);
    reportBookmarkSaveFailure(mainWindow, bookmarks.saveBookmarks());
    return change;
}

void reportBookmarkSaveFailure(QWidget *parent, const BookmarkFile::SaveResult &result)
{
    if (!result.failed())
        return;
    ConsoleMessage::warning(
        parent, QCoreApplication::translate("WndAMain", "The bookmarks were not saved.\n\n%1")
                    .arg(result.errorString));
}

void reportBookmarkDamage(QWidget *parent, const BookmarkFile &bookmarks)
{
    if (!bookmarks.damageMessage().isEmpty())
        ConsoleMessage::warning(parent, bookmarks.damageMessage());
}
