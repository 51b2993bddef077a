// The passphrase dialogs with real widgets: EnterPassword's checks and
// retries, and the flow that sets, changes or clears the passphrase.
#include "messagebox.h"
#include "encryptdlg.h"
#include "enterpassword.h"
#include "sealedform.h"

#include "modalscript.h"
#include "tovantest.h"

#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void type(QLineEdit *edit, const QString &text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Answers an EnterPassword dialog with one passphrase after another.
ModalScript::Step enterPassphrase(const QStringList &attempts)
{
    return [attempts](QDialog *d) {
        auto *dialog = qobject_cast<EnterPassword *>(d);
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("enter_password"));
        for (const QString &text : attempts) {
            type(dialog->m_edtPassword, text);
            QTest::mouseClick(dialog->PushButton19, Qt::LeftButton);
        }
        if (dialog->isVisible())
            QTest::mouseClick(dialog->PushButton20, Qt::LeftButton);
    };
}

ModalScript::Step cancelPassphrase() { return enterPassphrase({}); }

enum class Form { Older, Sealed };

// Sets a passphrase in the encrypt dialog, in the older encrypted form
// unless told otherwise.
ModalScript::Step setPassphrase(const QString &passphrase, const QString &verify, Form form = Form::Older)
{
    return [passphrase, verify, form](QDialog *d) {
        auto *dialog = qobject_cast<encryptdlg *>(d);
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("encryptdialog"));
        type(dialog->m_edtPassword, passphrase);
        type(dialog->m_edtVerify, verify);
        dialog->m_chkStrong->setChecked(form == Form::Sealed);
        QTest::mouseClick(dialog->m_btnOk, Qt::LeftButton);
    };
}

bool isWeakQuestion(const QString &text)
{
    return text.startsWith(QLatin1String("This passphrase is weak"));
}

} // namespace

class TestPassphraseDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void forms();
    void emptyPassphraseDoesNothing();
    void wrongThenRightUnlocks();
    void entryRefusesOtherFiles_data();
    void entryRefusesOtherFiles();
    void warningBoxIsCaptioned();
    void setPassphraseThenReopen();
    void mismatchChangesNothing();
    void blankPassphraseSwitchesOff();
    void changeAsksCurrentPassphraseFirst();
    void changeWhileLockedReadsFileFirst();
    void failedSaveIsReported();
    void shorteningIsAskedFirst_data();
    void shorteningIsAskedFirst();
    void strongFormPreselected_data();
    void strongFormPreselected();
    void strengthMeter_data();
    void strengthMeter();
    void weakPassphraseIsAskedAbout();
    void reasonForAskingIsShown();

private:
    QString path() const { return m_dir->filePath(QStringLiteral("_admin.bkm")); }
    // Writes a file with one bookmark, encrypted under passphrase (plain if empty).
    void writeSample(const QString &passphrase);
    bool runScript(QList<ModalScript::Step> steps, const std::function<void()> &run);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<BookmarkStore> m_store;
    std::unique_ptr<BookmarkFile> m_file;
    QWidget m_mainWindow;
    QStringList m_messages;
    QStringList m_weakQuestions; // asked and answered yes
};

void TestPassphraseDialogs::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<BookmarkStore>();
    m_file = std::make_unique<BookmarkFile>(*m_store, path());
    m_messages.clear();
    m_weakQuestions.clear();
    ConsoleMessage::setHandler([this](QMessageBox::Icon, const QString &text) { m_messages << text; });
    // Most passphrases here are short: the encrypt dialog's question is
    // answered yes. Any other question fails the test that did not expect it.
    ConsoleMessage::setQuestionHandler([this](const QString &text, const QString &, const QString &) {
        if (isWeakQuestion(text)) {
            m_weakQuestions << text;
            return true;
        }
        [&] { QFAIL(qPrintable(text)); }();
        return false;
    });
}

void TestPassphraseDialogs::cleanup()
{
    ConsoleMessage::setHandler({});
    ConsoleMessage::setQuestionHandler({});
}

void TestPassphraseDialogs::writeSample(const QString &passphrase)
{
    BookmarkStore store;
    BookmarkItem item;
    item.name = QStringLiteral("sample");
    item.host = QStringLiteral("db.example.org");
    store.order.append(store.addItem(item));
    BookmarkFile file(store, path());
    if (!passphrase.isEmpty()) {
        file.setPassphrase(passphrase.toLocal8Bit());
    }
    QVERIFY(!file.saveBookmarks().failed());
}

bool TestPassphraseDialogs::runScript(QList<ModalScript::Step> steps, const std::function<void()> &run)
{
    ModalScript script(std::move(steps));
    run();
    return script.finished();
}

void TestPassphraseDialogs::forms()
{
    EnterPassword entry(&m_mainWindow, *m_file);
    QCOMPARE(entry.size(), QSize(209, 80));
    QCOMPARE(entry.windowTitle(), QStringLiteral("Passphrase"));
    QVERIFY(entry.isModal());
    QCOMPARE(entry.parentWidget(), &m_mainWindow);
    QCOMPARE(entry.m_edtPassword->echoMode(), QLineEdit::Password);
    QVERIFY(entry.PushButton19->isDefault());

    encryptdlg plainForm;
    QCOMPARE(plainForm.objectName(), QStringLiteral("encryptdlg"));
    // The form's 335 x 161, grown to hold the check boxes of the sealed form
    // and the keyring, whose texts do not wrap.
    QVERIFY(plainForm.width() >= 335 && plainForm.height() > 161);
    QVERIFY(plainForm.width() >= plainForm.minimumSizeHint().width());
    QCOMPARE(plainForm.windowTitle(), QStringLiteral("Encrypt bookmarks"));
    QCOMPARE(plainForm.m_edtVerify->echoMode(), QLineEdit::Password);
    passwdedt bare;
    QCOMPARE(bare.objectName(), QStringLiteral("passwdedt"));
    QTest::ignoreMessage(QtWarningMsg, "passwdedt::slotOk(): Not implemented yet!");
    bare.slotOk();
}

void TestPassphraseDialogs::emptyPassphraseDoesNothing()
{
    writeSample(QStringLiteral("right"));
    EnterPassword dialog(&m_mainWindow, *m_file);
    dialog.show();
    QTest::mouseClick(dialog.PushButton19, Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QVERIFY(m_messages.isEmpty());
    QVERIFY(!m_file->isPassphraseKnown());
    QVERIFY(!m_file->cipher().isKeyed()); // not even checked
}

void TestPassphraseDialogs::wrongThenRightUnlocks()
{
    writeSample(QStringLiteral("right"));
    bool accepted = false;
    QStringList seenAfterWrong;
    const bool done = runScript(
        {[&](QDialog *d) {
            auto *dialog = qobject_cast<EnterPassword *>(d);
            type(dialog->m_edtPassword, QStringLiteral("wrong"));
            QTest::mouseClick(dialog->PushButton19, Qt::LeftButton);
            seenAfterWrong = m_messages;
            QVERIFY(dialog->isVisible());
            QVERIFY(dialog->m_edtPassword->text().isEmpty());
            type(dialog->m_edtPassword, QStringLiteral("right"));
            QTest::mouseClick(dialog->PushButton19, Qt::LeftButton);
        }},
        [&] { accepted = askBookmarkPassphrase(&m_mainWindow, *m_file); });
    QVERIFY(done);
    QVERIFY(accepted);
    QCOMPARE(seenAfterWrong, QStringList{QStringLiteral("Incorrect password")});
    QVERIFY(m_file->isPassphraseKnown());
    QCOMPARE(m_file->passphraseDigest(), md5Digest("right"));
}

void TestPassphraseDialogs::entryRefusesOtherFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("plain file") << "plain" << QStringList{QStringLiteral("Incorrect password")};
    QTest::newRow("no header") << "noheader"
                               << QStringList{QStringLiteral("Bad bookmark file"), QStringLiteral("Incorrect password")};
    QTest::newRow("missing") << "missing"
                             << QStringList{QStringLiteral("Bookmark file not found"), QStringLiteral("Incorrect password")};
}

void TestPassphraseDialogs::entryRefusesOtherFiles()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, messages);
    if (kind == QLatin1String("plain")) {
        writeSample(QString());
    } else if (kind == QLatin1String("noheader")) {
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("item:1\r\nname:x\r\n");
    }
    bool accepted = true;
    QVERIFY(runScript({enterPassphrase({QStringLiteral("any")})},
                      [&] { accepted = askBookmarkPassphrase(&m_mainWindow, *m_file); }));
    QVERIFY(!accepted);
    QCOMPARE(m_messages, messages);
    QVERIFY(!m_file->isPassphraseKnown());
}

// Without the test hook a real box comes up, captioned and modal.
void TestPassphraseDialogs::warningBoxIsCaptioned()
{
    ConsoleMessage::setHandler({});
    QString caption, text;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        caption = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    ConsoleMessage::warning(&m_mainWindow, QStringLiteral("Incorrect password"));
    QCOMPARE(caption, QStringLiteral("Tovan Administration Console"));
    QCOMPARE(text, QStringLiteral("Incorrect password"));
}

// The digest of "pass14" holds a zero byte: all 16 bytes must be kept.
void TestPassphraseDialogs::setPassphraseThenReopen()
{
    writeSample(QString());
    QVERIFY(m_file->loadBookmarks({}) == BookmarkFile::Loaded);
    PassphraseChange change;
    QVERIFY(runScript({setPassphrase(QStringLiteral("pass14"), QStringLiteral("pass14"))},
                      [&] { change = changeBookmarkPassphrase(&m_mainWindow, *m_file); }));
    QVERIFY(change.changed);
    QVERIFY(m_file->isEncrypted() && m_file->isPassphraseKnown());
    QVERIFY(readFile(path()).startsWith("encrypted:"));
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(m_weakQuestions.size(), 1);

    // A later run: only the same passphrase opens it.
    BookmarkStore store;
    BookmarkFile later(store, path());
    int result = -1;
    QVERIFY(runScript({enterPassphrase({QStringLiteral("pass15"), QStringLiteral("pass14")})}, [&] {
        result = later.loadBookmarks([&] { return askBookmarkPassphrase(&m_mainWindow, later); });
    }));
    QCOMPARE(result, int(BookmarkFile::Loaded));
    QCOMPARE(m_messages, QStringList{QStringLiteral("Incorrect password")});
    QCOMPARE(store.items.size(), 1);
    QCOMPARE(store.items.begin()->name, QStringLiteral("sample"));
}

void TestPassphraseDialogs::mismatchChangesNothing()
{
    writeSample(QString());
    const QByteArray before = readFile(path());
    PassphraseChange change;
    QVERIFY(runScript({setPassphrase(QStringLiteral("one"), QStringLiteral("two"))},
                      [&] { change = changeBookmarkPassphrase(&m_mainWindow, *m_file); }));
    QVERIFY(!change.changed);
    QCOMPARE(m_messages, QStringList{QStringLiteral("Passwords don't match!")});
    QVERIFY(m_weakQuestions.isEmpty()); // the mismatch is told, not the strength
    QVERIFY(!m_file->isEncrypted() && !m_file->isPassphraseKnown());
    QCOMPARE(readFile(path()), before);
}

void TestPassphraseDialogs::blankPassphraseSwitchesOff()
{
    writeSample(QStringLiteral("right"));
    m_file->setPassphrase("right");
    QCOMPARE(m_file->loadBookmarks({}), int(BookmarkFile::Loaded));
    const QByteArray before = readFile(path());

    QVERIFY(runScript({enterPassphrase({QStringLiteral("right")}), setPassphrase(QString(), QString())},
                      [&] { changeBookmarkPassphrase(&m_mainWindow, *m_file); }));
    QVERIFY(!m_file->isEncrypted() && !m_file->isPassphraseKnown());
    QCOMPARE(readFile(path()), before); // not saved yet
    QVERIFY(!m_file->saveBookmarks().failed()); // as when the manager closes
    QVERIFY(readFile(path()).startsWith("decrypted:\r\n\r\nitem:1\r\nname:sample\r\n"));
}

void TestPassphraseDialogs::changeAsksCurrentPassphraseFirst()
{
    writeSample(QStringLiteral("right"));
    m_file->setPassphrase("right");
    const QByteArray before = readFile(path());
    PassphraseChange change;
    // Cancelling the question ends it: the encrypt dialog never comes up.
    QVERIFY(runScript({cancelPassphrase()},
                      [&] { change = changeBookmarkPassphrase(&m_mainWindow, *m_file); }));
    QVERIFY(!change.changed);
    QCOMPARE(m_file->passphraseDigest(), md5Digest("right"));
    QCOMPARE(readFile(path()), before);
}

// Locked (the passphrase was refused at start-up, the store is empty): a new
// passphrase must not save the empty store over the user's bookmarks.
void TestPassphraseDialogs::changeWhileLockedReadsFileFirst()
{
    writeSample(QStringLiteral("right"));
    QVERIFY(runScript({cancelPassphrase()}, [&] {
        QCOMPARE(m_file->loadBookmarks([&] { return askBookmarkPassphrase(&m_mainWindow, *m_file); }),
                 int(BookmarkFile::Cancelled));
    }));
    QVERIFY(m_store->isEmpty());

    PassphraseChange change;
    QVERIFY(runScript({enterPassphrase({QStringLiteral("right")}),
                       setPassphrase(QStringLiteral("new"), QStringLiteral("new"))},
                      [&] { change = changeBookmarkPassphrase(&m_mainWindow, *m_file); }));
    QVERIFY(change.changed && change.storeReloaded);
    QCOMPARE(m_store->items.size(), 1);

    BookmarkStore store;
    BookmarkFile reopened(store, path());
    QCOMPARE(reopened.checkPassphrase(md5Digest("new")), int(BookmarkFile::PassphraseCorrect));
    reopened.setPassphrase("new");
    QCOMPARE(reopened.loadBookmarks({}), int(BookmarkFile::Loaded));
    QCOMPARE(store.items.size(), 1);
}

void TestPassphraseDialogs::failedSaveIsReported()
{
    BookmarkStore store;
    BookmarkFile file(store, m_dir->filePath(QStringLiteral("missing-folder/_admin.bkm")));
    QVERIFY(runScript({setPassphrase(QStringLiteral("p"), QStringLiteral("p"))},
                      [&] { changeBookmarkPassphrase(&m_mainWindow, file); }));
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages.first().startsWith(QStringLiteral("The bookmarks were not saved.")));
}

void TestPassphraseDialogs::shorteningIsAskedFirst_data()
{
    QTest::addColumn<bool>("agree");
    QTest::newRow("cancelled") << false;
    QTest::newRow("agreed") << true;
}

// A name that fits a plain line but not an encrypted one: the question names
// the bookmark before anything changes; a yes shortens the store itself, so
// what the console shows is what the file holds.
void TestPassphraseDialogs::shorteningIsAskedFirst()
{
    QFETCH(bool, agree);
    const QString longName = QString(994, QLatin1Char('n'));
    BookmarkItem item;
    item.name = longName;
    item.host = QStringLiteral("db.example.org");
    m_store->order.append(m_store->addItem(item));
    BookmarkItem fits;
    fits.name = QStringLiteral("short one");
    m_store->order.append(m_store->addItem(fits));
    QVERIFY(!m_file->saveBookmarks().failed());
    const QByteArray before = readFile(path());

    QStringList questions;
    ConsoleMessage::setQuestionHandler([&](const QString &text, const QString &, const QString &) {
        if (isWeakQuestion(text))
            return true;
        questions << text;
        return agree;
    });
    PassphraseChange change;
    QVERIFY(runScript({setPassphrase(QStringLiteral("p"), QStringLiteral("p"))},
                      [&] { change = changeBookmarkPassphrase(&m_mainWindow, *m_file); }));
    ConsoleMessage::setQuestionHandler({});
    QCOMPARE(questions.size(), 1);
    QVERIFY(questions.at(0).contains(longName.left(57)));
    QVERIFY(!questions.at(0).contains(QStringLiteral("short one")));
    QCOMPARE(change.changed, agree);
    if (!agree) {
        QCOMPARE(m_store->items.value(-1).name, longName);
        QVERIFY(!m_file->isEncrypted());
        QCOMPARE(readFile(path()), before);
        return;
    }
    QCOMPARE(m_store->items.value(-1).name, longName.left(742));
    BookmarkStore store;
    BookmarkFile reread(store, path());
    reread.setPassphrase("p");
    QCOMPARE(reread.loadBookmarks({}), int(BookmarkFile::Loaded));
    QVERIFY(store.sameContent(*m_store));
}

void TestPassphraseDialogs::strongFormPreselected_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("preselected");
    QTest::newRow("first passphrase") << "plain" << true;
    QTest::newRow("older encrypted form") << "older" << false;
    QTest::newRow("sealed form") << "sealed" << true;
}

// A first passphrase gets the sealed form unless the user unticks it; a file
// in the older form keeps it unless the user ticks the box. OK with the box
// as shown writes that form.
void TestPassphraseDialogs::strongFormPreselected()
{
    QFETCH(QString, kind);
    QFETCH(bool, preselected);
    m_file->setSealedParameters(SealedForm::cheapestParameters());
    QList<ModalScript::Step> steps;
    if (kind == QLatin1String("older")) {
        writeSample(QStringLiteral("right"));
        m_file->setPassphrase("right");
    } else {
        writeSample(QString());
    }
    QCOMPARE(m_file->loadBookmarks({}), int(BookmarkFile::Loaded));
    if (kind == QLatin1String("sealed")) {
        m_file->setSealedPassphrase("right");
        QVERIFY(!m_file->saveBookmarks().failed());
    }
    if (kind != QLatin1String("plain"))
        steps << enterPassphrase({QStringLiteral("right")});
    bool checked = !preselected;
    QString explanation;
    steps << [&](QDialog *d) {
        auto *dialog = qobject_cast<encryptdlg *>(d);
        QVERIFY(dialog);
        checked = dialog->m_chkStrong->isChecked();
        explanation = dialog->m_lblStrong->text();
        type(dialog->m_edtPassword, QStringLiteral("correct horse battery staple"));
        type(dialog->m_edtVerify, QStringLiteral("correct horse battery staple"));
        QTest::mouseClick(dialog->m_btnOk, Qt::LeftButton);
    };
    PassphraseChange change;
    QVERIFY(runScript(steps, [&] { change = changeBookmarkPassphrase(&m_mainWindow, *m_file); }));
    QVERIFY(change.changed);
    QCOMPARE(checked, preselected);
    QVERIFY(explanation.contains(QLatin1String("older consoles")));
    const QByteArray written = readFile(path());
    QVERIFY2(written.startsWith(preselected ? "sealed:1:" : "encrypted:"), written.first(20).constData());
    QVERIFY(m_weakQuestions.isEmpty());
}

void TestPassphraseDialogs::strengthMeter_data()
{
    QTest::addColumn<QString>("passphrase");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("words");
    QTest::newRow("empty") << QString() << -1 << "No passphrase";
    QTest::newRow("one letter") << "a" << 0 << "Very weak, fewer than a thousand guesses";
    QTest::newRow("common password") << "password" << 0 << "Very weak, fewer than a thousand guesses";
    QTest::newRow("one word made over") << "Tr0ub4dor&3" << 1 << "Weak, about 10\u00b9\u2074 guesses";
    QTest::newRow("four short words") << "my dog has fleas" << 2 << "Fair, about 10\u00b9\u2076 guesses";
    QTest::newRow("four random words") << "correct horse battery staple" << 3 << "Strong, about 10\u00b2\u00b9 guesses";
    QTest::newRow("random 20 characters") << "kX9#mQ2$vL7@pR4!wZ8n" << 4 << "Very strong, about 10\u00b3\u2075 guesses";
}

// The meter follows the first field as the user types: the bar, the words
// beside it, and what a screen reader is given.
void TestPassphraseDialogs::strengthMeter()
{
    QFETCH(QString, passphrase);
    QFETCH(int, level);
    QFETCH(QString, words);
    encryptdlg dialog;
    QTest::keyClicks(dialog.m_edtPassword, passphrase);
    QCOMPARE(dialog.m_barStrength->value(), level + 1);
    QVERIFY2(dialog.m_lblStrength->text().startsWith(words), qPrintable(dialog.m_lblStrength->text()));
    QCOMPARE(dialog.m_barStrength->accessibleName(), QStringLiteral("Passphrase strength"));
    const QString spoken = dialog.m_barStrength->accessibleDescription();
    QVERIFY2(spoken.startsWith(level < 0 ? words : encryptdlg::levelName(level), Qt::CaseInsensitive),
             qPrintable(spoken));
    QVERIFY(dialog.m_edtPassword->accessibleDescription().contains(spoken));
    // Nothing to operate: Tab passes it by.
    QCOMPARE(dialog.m_barStrength->focusPolicy(), Qt::NoFocus);
    if (level >= 0) {
        QCOMPARE(encryptdlg::estimateStrength(passphrase).level, level);
        QCOMPARE(encryptdlg::estimateStrength(passphrase).bits < encryptdlg::kWeakBits, level < 2);
        QVERIFY(!spoken.contains(QChar(0x2070)) && !spoken.contains(QChar(0xb9)));
        dialog.m_edtPassword->clear();
        QCOMPARE(dialog.m_barStrength->value(), 0);
    }
}

// Below the threshold OK asks first, No being the default: the dialog stays
// open with the passphrase selected; a stronger one goes through unasked.
void TestPassphraseDialogs::weakPassphraseIsAskedAbout()
{
    writeSample(QString());
    QCOMPARE(m_file->loadBookmarks({}), int(BookmarkFile::Loaded));
    m_file->setSealedParameters(SealedForm::cheapestParameters());
    ConsoleMessage::setQuestionHandler({}); // a real box
    const QByteArray before = readFile(path());
    QString question;
    QString defaultButton;
    bool stayedOpen = false;
    QByteArray afterNo;
    PassphraseChange change;
    QVERIFY(runScript({[&](QDialog *d) {
                           auto *dialog = qobject_cast<encryptdlg *>(d);
                           QVERIFY(dialog);
                           type(dialog->m_edtPassword, QStringLiteral("a"));
                           type(dialog->m_edtVerify, QStringLiteral("a"));
                           // Clicked once this step is over, so that the
                           // script answers the box it brings up.
                           QTimer::singleShot(0, dialog, [dialog] {
                               QTest::mouseClick(dialog->m_btnOk, Qt::LeftButton);
                           });
                       },
                       [&](QDialog *d) {
                           auto *box = qobject_cast<QMessageBox *>(d);
                           QVERIFY(box);
                           question = box->text();
                           QVERIFY(box->defaultButton());
                           defaultButton = box->defaultButton()->text();
                           QTest::keyClick(box, Qt::Key_Return);
                       },
                       [&](QDialog *d) {
                           // The encrypt dialog again, still open.
                           auto *dialog = qobject_cast<encryptdlg *>(d);
                           QVERIFY(dialog);
                           stayedOpen = dialog->isVisible() && dialog->m_edtPassword->hasSelectedText();
                           afterNo = readFile(path());
                           type(dialog->m_edtPassword, QStringLiteral("correct horse battery staple"));
                           type(dialog->m_edtVerify, QStringLiteral("correct horse battery staple"));
                           QTest::mouseClick(dialog->m_btnOk, Qt::LeftButton);
                       }},
                      [&] { change = changeBookmarkPassphrase(&m_mainWindow, *m_file); }));
    QCOMPARE(question, QStringLiteral("This passphrase is weak: it could be found in fewer than a thousand "
                                      "guesses.\n\nUse it anyway?"));
    QCOMPARE(defaultButton, QStringLiteral("&Choose another"));
    QVERIFY(stayedOpen);
    QCOMPARE(afterNo, before);
    QVERIFY(change.changed);
    QVERIFY(readFile(path()).startsWith("sealed:1:"));
    BookmarkStore store;
    BookmarkFile reopened(store, path());
    QCOMPARE(reopened.checkSealedPassphrase("correct horse battery staple"), int(BookmarkFile::PassphraseCorrect));
}

// The passphrase asked at the start, when the keyring could have given it,
// says why; asked for a change, it says nothing. These tests run without a
// session bus.
void TestPassphraseDialogs::reasonForAskingIsShown()
{
    writeSample(QStringLiteral("right"));
    QString reason;
    QString described;
    bool fits = false;
    QVERIFY(runScript({[&](QDialog *d) {
                          auto *dialog = qobject_cast<EnterPassword *>(d);
                          QVERIFY(dialog);
                          reason = dialog->m_lblReason->isHidden() ? QString() : dialog->m_lblReason->text();
                          described = dialog->m_edtPassword->accessibleDescription();
                          fits = dialog->height() >= dialog->layout()->totalHeightForWidth(dialog->width())
                              && dialog->width() >= dialog->minimumSizeHint().width();
                          type(dialog->m_edtPassword, QStringLiteral("right"));
                          QTest::mouseClick(dialog->PushButton19, Qt::LeftButton);
                      }},
                      [&] {
                          QCOMPARE(m_file->loadBookmarks([&] { return askBookmarkPassphraseAtStart(&m_mainWindow, *m_file); }),
                                   int(BookmarkFile::Loaded));
                      }));
    QCOMPARE(reason, QStringLiteral("The desktop keyring could not be reached: No desktop session bus is running."));
    QCOMPARE(described, reason);
    QVERIFY(fits);

    bool hidden = false;
    QVERIFY(runScript({[&](QDialog *d) {
                          auto *dialog = qobject_cast<EnterPassword *>(d);
                          QVERIFY(dialog);
                          hidden = dialog->m_lblReason->isHidden();
                          dialog->reject();
                      }},
                      [&] { changeBookmarkPassphrase(&m_mainWindow, *m_file); }));
    QVERIFY(hidden);
}

TOVAN_TEST_MAIN(TestPassphraseDialogs)
#include "tst_passphrasedialogs.moc"
