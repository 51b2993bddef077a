// The passphrase dialogs' logic: EnterPassword accepts only the passphrase of
// the encrypted bookmark file; changeBookmarkPassphrase() sets a new one or
// switches encryption off.
#pragma once

#include "bookmarkfile.h"
#include "passwdedt.h"

class EnterPassword : public passwdedt
{
    Q_OBJECT

public:
    // mainWindow is the parent; bookmarks is the main window's bookmark state,
    // which an accepted dialog leaves unlocked with the entered digest.
    EnterPassword(QWidget *mainWindow, BookmarkFile &bookmarks);

    // Says above the field why the passphrase is asked (the keyring that
    // would have given it is locked or out of reach); empty hides it.
    void setReason(const QString &reason);

public Q_SLOTS:
    void slotOk() override;

private:
    BookmarkFile &m_bookmarks;
};

// Runs EnterPassword modally with the focus in its field, saying why it asks
// when reason is given; true when the right passphrase was given.
bool askBookmarkPassphrase(QWidget *mainWindow, BookmarkFile &bookmarks, const QString &reason = QString());

enum class BookmarkUnlock {
    NotLocked,   // nothing to do: plain, or the passphrase is known
    Refused,     // the passphrase was not given
    Read,        // unlocked, and the store emptied and read again
    ReadFailed,  // unlocked, but the file could not be read
};
// The one unlock sequence: asks for the passphrase of a locked file and
// reads the file into the emptied store.
BookmarkUnlock unlockBookmarkFile(QWidget *mainWindow, BookmarkFile &bookmarks);

// Opens the sealed file with passphrase (with a wait cursor: the key takes a
// while); false leaves the state as it was, with the reason in sealedError().
bool unlockSealedBookmarks(BookmarkFile &bookmarks, const QString &passphrase);
// Unlocks the file with the passphrase the desktop keyring keeps for it, if
// the user chose so; false when there is none or it no longer fits. Then
// whyNot, if given, tells the user why the keyring did not give it: locked,
// out of reach, or a passphrase that no longer fits; empty where the keyring
// keeps none.
bool unlockBookmarksFromKeyring(BookmarkFile &bookmarks, QString *whyNot = nullptr);
// What the start-up load asks with: the keyring first, then the user, told
// why the keyring did not do.
bool askBookmarkPassphraseAtStart(QWidget *mainWindow, BookmarkFile &bookmarks);

struct PassphraseChange
{
    bool changed = false;        // the protection state changed
    bool storeReloaded = false;  // a locked file was unlocked and read into the store
};

// The main window's "set passphrase" flow: confirm the current passphrase
// (also while the file is locked), then ask for the new one twice, in the
// sealed form unless the file is in the older encrypted one, with the
// keyring box showing what the keyring holds. A new passphrase is saved at
// once; a blank one switches encryption off at the next save. An entry the
// keyring could not be asked about is left alone unless the box is ticked.
PassphraseChange changeBookmarkPassphrase(QWidget *mainWindow, BookmarkFile &bookmarks);

// Tells the user that the bookmarks were not saved, and why, or what went
// wrong beside a save that succeeded; nothing otherwise.
void reportBookmarkSaveFailure(QWidget *parent, const BookmarkFile::SaveResult &result);

// Saves the file as every caller in the console does: asks first where the
// file was not read whole ("Save anyway" / "Cancel"), and reports failures.
BookmarkFile::SaveResult saveBookmarkFile(QWidget *parent, BookmarkFile &bookmarks);

// The records whose texts a file in the given mode holds shortened.
QStringList recordsThatWouldBeShortened(const BookmarkStore &store, bool encrypted);
// Shortens every record's texts to what a file in the given mode holds, as
// the writer does.
void shortenRecords(BookmarkStore &store, bool encrypted);

// Tells the user that the last load met lines it could not read, and where
// the file as it was is kept; nothing after a clean load.
void reportBookmarkDamage(QWidget *parent, const BookmarkFile &bookmarks);
