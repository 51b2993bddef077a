#include "bookmarksaving.h"

#include "desktopkeyring.h"
#include "enterpassword.h"
#include "messagebox.h"

#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>

namespace BookmarkSaving {

namespace {

// The callers mark their texts with QT_TRANSLATE_NOOP: lupdate cannot see a
// text passed through a variable.
QString text(const char *source)
{
    return QCoreApplication::translate("BookmarkSaving", source);
}

// The passphrase the desktop keyring keeps for file, if any.
SecureBytes keyringPassphrase(const BookmarkFile &file)
{
    SecureBytes secret;
    if (!DesktopKeyring::unavailableReason().isEmpty())
        return secret;
    QString error;
    if (DesktopKeyring::read(DesktopKeyring::passphraseKey(file.path()), &secret, &error)
        != DesktopKeyring::Result::Done)
        secret.clear();
    return secret;
}

} // namespace

BookmarkFile::SaveResult save(QWidget *parent, BookmarkFile &file)
{
    BookmarkFile::SaveResult result;
    bool storeChanged = false;
    // Each answer settles one question; a few rounds cover them all, and
    // another console saving again meanwhile only asks once more.
    for (int round = 0; round < 8; ++round) {
        result = file.saveBookmarks();
        storeChanged = storeChanged || result.storeChanged;
        bool again = false;
        switch (result.status) {
        case BookmarkFile::SaveResult::NeedsConfirmation:
            again = ConsoleMessage::question(parent, result.errorString,
                                             QCoreApplication::translate("WndAMain", "Save anyway"),
                                             QCoreApplication::translate("WndAMain", "Cancel"));
            if (again)
                file.confirmOverwrite();
            break;
        case BookmarkFile::SaveResult::NeedsMergeChoice:
            file.setMergePreference(
                ConsoleMessage::question(parent, result.errorString,
                                         text(QT_TRANSLATE_NOOP("BookmarkSaving", "Keep the version of this console")),
                                         text(QT_TRANSLATE_NOOP("BookmarkSaving", "Keep the other console's")))
                    ? BookmarkMerge::Prefer::Mine
                    : BookmarkMerge::Prefer::Theirs);
            again = true;
            break;
        case BookmarkFile::SaveResult::NeedsPassphrase:
            again = askBookmarkPassphrase(parent, file, result.errorString);
            break;
        default:
            break;
        }
        if (!again)
            break;
    }
    result.storeChanged = storeChanged;

    if (result.status == BookmarkFile::SaveResult::Written && !result.weakerCopies.isEmpty()) {
        QStringList names;
        for (const QString &copy : std::as_const(result.weakerCopies))
            names << QStringLiteral("\u2022 ") + QDir::toNativeSeparators(copy);
        const QString question =
            text(QT_TRANSLATE_NOOP("BookmarkSaving",
                                   "These copies of the bookmark file, kept when it was found damaged, are not "
                                   "protected by the new passphrase:\n\n%1\n\nRemove them?"))
                .arg(names.join(QLatin1Char('\n')));
        if (ConsoleMessage::question(parent, question, text(QT_TRANSLATE_NOOP("BookmarkSaving", "Remove")),
                                     text(QT_TRANSLATE_NOOP("BookmarkSaving", "Keep them"))))
            file.removeCopies(result.weakerCopies);
    }
    reportBookmarkSaveFailure(parent, result);
    return result;
}

bool settleLoad(QWidget *parent, BookmarkFile &file, BookmarkFile::LoadResult result,
                const std::function<BookmarkFile::LoadResult()> &loadAgain)
{
    if (result == BookmarkFile::CannotRead && !file.backupToRestore().isEmpty()) {
        const QString question =
            text(QT_TRANSLATE_NOOP("BookmarkSaving", "The bookmark file %1 is missing, but its backup %2 is "
                                                     "there.\n\nRestore the bookmarks from the backup?"))
                .arg(QDir::toNativeSeparators(file.path()), QDir::toNativeSeparators(file.backupToRestore()));
        if (!ConsoleMessage::question(parent, question, text(QT_TRANSLATE_NOOP("BookmarkSaving", "Restore")),
                                      text(QT_TRANSLATE_NOOP("BookmarkSaving", "Start without bookmarks"))))
            return false;
        QString error;
        if (!file.restoreBackup(&error)) {
            ConsoleMessage::warning(parent, error);
            return false;
        }
        loadAgain();
        return true;
    }
    if (result != BookmarkFile::Substituted)
        return false;

    SecureBytes remembered = keyringPassphrase(file);
    QString question = file.substitutionMessage();
    if (!remembered.isEmpty())
        question += QStringLiteral("\n\n")
            + text(QT_TRANSLATE_NOOP("BookmarkSaving", "If you open it, the passphrase kept in the desktop keyring "
                                                       "seals it again at the next save."));
    if (!ConsoleMessage::question(parent, question, text(QT_TRANSLATE_NOOP("BookmarkSaving", "Open it anyway")),
                                  text(QT_TRANSLATE_NOOP("BookmarkSaving", "Leave it closed"))))
        return false;
    file.acceptWeakerFile();
    if (loadAgain() != BookmarkFile::Loaded)
        return true;
    if (!remembered.isEmpty())
        file.setSealedPassphrase(remembered.view());
    return true;
}

} // namespace BookmarkSaving
