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
    if (!passphrase.isEmpty() && !bookmarks.bookmarksEncrypted) {
        // An encrypted line holds less: say which records lose text, first.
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
        bookmarks.passphraseKnown = false;
        bookmarks.bookmarksEncrypted = false;
        bookmarks.passphraseDigest.clear();
        return change;
    }
    bookmarks.passphraseDigest = md5Digest(passphrase.toLocal8Bit());
    bookmarks.passphraseKnown = true;
    bookmarks.bookmarksEncrypted = true;
    bookmarks.setCipherKey(bookmarks.passphraseDigest);
    saveBookmarkFile(mainWindow, bookmarks);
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
    BookmarkFile::SaveResult result = bookmarks.saveBookmarks();
    if (result.status == BookmarkFile::SaveResult::NeedsConfirmation) {
        if (!ConsoleMessage::question(parent, result.errorString,
                                      QCoreApplication::translate("WndAMain", "Save anyway"),
                                      QCoreApplication::translate("WndAMain", "Cancel")))
            return result;
        bookmarks.confirmOverwrite();
        result = bookmarks.saveBookmarks();
    }
    reportBookmarkSaveFailure(parent, result);
    return result;
}

QStringList recordsThatWouldBeShortened(const BookmarkStore &store, bool encrypted)
{
    QStringList names;
    for (const int id : store.order) {
        if (id <= 0) {
            const auto item = store.items.constFind(id);
            if (item != store.items.cend() && !recordLinesFit(*item, encrypted))
                names << item->name;
        } else if (id >= 10) {
            const auto folder = store.folders.constFind(id);
            if (folder != store.folders.cend() && !recordLinesFit(*folder, encrypted))
                names << folder->name;
        }
    }
    return names;
}

void shortenRecords(BookmarkStore &store, bool encrypted)
{
    for (BookmarkItem &item : store.items) {
        item.name = fitRecordText(RecordText::Name, item.name, encrypted);
        item.host = fitRecordText(RecordText::Host, item.host, encrypted);
        item.username = fitRecordText(RecordText::Username, item.username, encrypted);
        if (item.savePassword)
            item.password = fitRecordText(RecordText::Password, item.password, encrypted);
    }
    for (BookmarkFolder &folder : store.folders)
        folder.name = fitRecordText(RecordText::Name, folder.name, encrypted);
}

void reportBookmarkDamage(QWidget *parent, const BookmarkFile &bookmarks)
{
    if (!bookmarks.damageMessage().isEmpty())
        ConsoleMessage::warning(parent, bookmarks.damageMessage());
}
