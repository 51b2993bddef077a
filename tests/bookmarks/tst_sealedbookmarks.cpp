// The sealed form of the bookmark file: the codec, the file in every switch
// between forms, damaged, newer and hostile files, and the passphrase
// dialogs' side of it. Keys are derived at the cheapest cost here.
#include "bookmarkfile.h"
#include "encryptdlg.h"
#include "enterpassword.h"
#include "messagebox.h"
#include "sealedform.h"

#include "bookmarksample.h"
#include "modalscript.h"
#include "tovantest.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

const QByteArray kRecords = "folder:11\r\nname:Site\r\nparent:0\r\nitem:1\r\nname:Db\r\nparent:11\r\n"
                            "application:3\r\nhost:db.example.org\r\nusername:admin\r\npassword:1:c2VjcmV0\r\n";

SecureBytes fixedKey()
{
    const QByteArray bytes(SealedForm::kKeyBytes, 'k');
    return SecureBytes(bytes.constData(), std::size_t(bytes.size()));
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

void fill(BookmarkStore &store)
{
    const int folder = store.createFolder(QStringLiteral("Site"), nullptr, 0);
    store.order.append(folder);
    BookmarkSample::addWithPassword(store, QStringLiteral("Db"), folder, 3, QStringLiteral("secret-password"));
}

enum Form { Plain, Encrypted, Sealed };

// Puts file in form under passphrase (blank for plain).
void setForm(BookmarkFile &file, Form form, const QByteArray &passphrase)
{
    file.clearPassphrase();
    if (form == Encrypted) {
        file.setPassphrase(passphrase);
    } else if (form == Sealed) {
        file.setSealedPassphrase(passphrase);
    }
}

// A prompt that tries passphrase on the file, in whichever form it is.
BookmarkFile::PassphrasePrompt promptWith(BookmarkFile &file, const QByteArray &passphrase)
{
    return [&file, passphrase] {
        if (file.fileIsSealed())
            return file.checkSealedPassphrase(passphrase) == BookmarkFile::PassphraseCorrect;
        return file.unlock(QString::fromLocal8Bit(passphrase)) == BookmarkFile::PassphraseCorrect;
    };
}

QByteArray headerLine(const QByteArray &fields)
{
    return "sealed:" + fields + "\r\n";
}

QByteArray validFields(const QByteArray &ops = "1", const QByteArray &mem = "8")
{
    return "1:argon2id:ops=" + ops + ":mem=" + mem + ":salt=" + QByteArray(16, 's').toBase64()
        + ":nonce=" + QByteArray(24, 'n').toBase64();
}

} // namespace

class TestSealedBookmarks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void codecRoundTrip();
    void everyFlippedBitRefused();
    void headers_data();
    void headers();

    void formSwitches_data();
    void formSwitches();
    void secretsNeverInTheClear();
    void wrongPassphraseLeavesFileAlone();
    void damagedFileLeftAlone();
    void refusedHeadersLeaveFileAlone_data();
    void refusedHeadersLeaveFileAlone();
    void backupIsSealedToo();

    void dialogChoices();
    void strongProtectionThroughDialogs();
    void weakerFormOnlyWhenConfirmed_data();
    void weakerFormOnlyWhenConfirmed();

private:
    QString path() const { return m_dir->filePath(QStringLiteral("_admin.bkm")); }
    std::unique_ptr<BookmarkFile> newFile(BookmarkStore &store)
    {
        auto file = std::make_unique<BookmarkFile>(store, path());
        file->setSealedParameters(SealedForm::cheapestParameters());
        return file;
    }
    void writeSealedSample(const QByteArray &passphrase);

    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_messages;
    QWidget m_mainWindow;
};

void TestSealedBookmarks::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_messages.clear();
    ConsoleMessage::setHandler([this](QMessageBox::Icon, const QString &text) { m_messages << text; });
    // The passphrases here are short: the encrypt dialog's question is answered yes.
    ConsoleMessage::setQuestionHandler([](const QString &text, const QString &, const QString &) {
        return text.startsWith(QLatin1String("This passphrase is weak"));
    });
}

void TestSealedBookmarks::cleanup()
{
    ConsoleMessage::setHandler({});
    ConsoleMessage::setQuestionHandler({});
}

void TestSealedBookmarks::writeSealedSample(const QByteArray &passphrase)
{
    BookmarkStore store;
    fill(store);
    auto file = newFile(store);
    file->setSealedPassphrase(passphrase);
    QVERIFY(!file->saveBookmarks().failed());
}

void TestSealedBookmarks::codecRoundTrip()
{
    const SecureBytes key = fixedKey();
    const QByteArray salt = SealedForm::newSalt();
    const SealedForm::Parameters cost{3, 4096};
    const QByteArray first = SealedForm::seal(kRecords, key, salt, cost);
    const QByteArray second = SealedForm::seal(kRecords, key, salt, cost);
    QVERIFY(first.startsWith("sealed:1:argon2id:ops=3:mem=4096:salt=" + salt.toBase64() + ":nonce="));
    QVERIFY(!first.contains("db.example.org"));
    QVERIFY(first != second); // a new nonce every time

    SealedForm::Header header;
    QCOMPARE(SealedForm::readHeader(first, &header), SealedForm::Status::Opened);
    QCOMPARE(header.parameters, cost);
    QCOMPARE(header.salt, salt);
    QByteArray records;
    QCOMPARE(SealedForm::open(first, header, key, &records), SealedForm::Status::Opened);
    QCOMPARE(records, kRecords);

    // A key derived from another passphrase does not open it.
    SecureBytes other;
    QVERIFY(SealedForm::deriveKey("other", salt, SealedForm::cheapestParameters(), &other));
    QCOMPARE(SealedForm::open(first, header, other, &records), SealedForm::Status::WrongKeyOrDamaged);
}

// Header included: the header is bound to the seal.
void TestSealedBookmarks::everyFlippedBitRefused()
{
    const SecureBytes key = fixedKey();
    const QByteArray sealed = SealedForm::seal(kRecords, key, SealedForm::newSalt(), SealedForm::cheapestParameters());
    for (qsizetype bit = 0; bit < sealed.size() * 8; ++bit) {
        QByteArray damaged = sealed;
        damaged[bit / 8] = char(damaged.at(bit / 8) ^ (1 << (bit % 8)));
        SealedForm::Header header;
        QByteArray records;
        const SealedForm::Status status = SealedForm::readHeader(damaged, &header);
        QVERIFY2(status != SealedForm::Status::NotSealed, qPrintable(QString::number(bit)));
        if (status == SealedForm::Status::Opened)
            QVERIFY2(SealedForm::open(damaged, header, key, &records) == SealedForm::Status::WrongKeyOrDamaged,
                     qPrintable(QString::number(bit)));
    }
    // Cut short, down to nothing behind the header.
    SealedForm::Header header;
    QCOMPARE(SealedForm::readHeader(sealed, &header), SealedForm::Status::Opened);
    QByteArray records;
    QCOMPARE(SealedForm::open(sealed.chopped(1), header, key, &records), SealedForm::Status::WrongKeyOrDamaged);
    QCOMPARE(SealedForm::open(sealed.first(header.size), header, key, &records),
             SealedForm::Status::WrongKeyOrDamaged);
}

void TestSealedBookmarks::headers_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<SealedForm::Status>("status");
    using S = SealedForm::Status;
    const QByteArray body(40, 'x');
    QTest::newRow("cheapest") << headerLine(validFields()) + body << S::Opened;
    QTest::newRow("default cost") << headerLine(validFields("3", "262144")) + body << S::Opened;
    QTest::newRow("no passes") << headerLine(validFields("0")) + body << S::CostRefused;
    QTest::newRow("17 passes") << headerLine(validFields("17")) + body << S::CostRefused;
    QTest::newRow("4 KiB") << headerLine(validFields("1", "4")) + body << S::CostRefused;
    QTest::newRow("2 GiB") << headerLine(validFields("1", "2097152")) + body << S::CostRefused;
    QTest::newRow("16 passes of 256 MiB") << headerLine(validFields("16", "262144")) + body << S::CostRefused;
    QTest::newRow("huge number") << headerLine(validFields("99999999999999999999")) + body << S::Damaged;
    QTest::newRow("negative") << headerLine(validFields("-1")) + body << S::Damaged;
    QTest::newRow("leading zero") << headerLine(validFields("02")) + body << S::Damaged;
    QTest::newRow("short salt")
        << headerLine("1:argon2id:ops=1:mem=8:salt=" + QByteArray(15, 's').toBase64() + ":nonce="
                      + QByteArray(24, 'n').toBase64()) + body
        << S::Damaged;
    QTest::newRow("field missing") << headerLine("1:argon2id:ops=1:mem=8:salt=" + QByteArray(16, 's').toBase64()) + body
                                   << S::Damaged;
    QTest::newRow("other algorithm") << headerLine(validFields().replace("argon2id", "argon2i")) + body << S::Damaged;
    QTest::newRow("no line end") << QByteArray("sealed:") + validFields() << S::Damaged;
    QTest::newRow("LF alone") << QByteArray("sealed:") + validFields() + "\n" + body << S::Damaged;
    QTest::newRow("prefix damaged") << QByteArray("sealeD:") + validFields() + "\r\n" + body << S::Damaged;
    QTest::newRow("version 0") << headerLine("0:argon2id") + body << S::Damaged;
    QTest::newRow("newer version") << headerLine("2:scrypt:whatever comes next") + body << S::NewerVersion;
    QTest::newRow("plain form") << QByteArray("decrypted:\r\n\r\n") << S::NotSealed;
    QTest::newRow("older encrypted form") << QByteArray("encrypted:AAAA\r\n\r\n") << S::NotSealed;
    QTest::newRow("empty") << QByteArray() << S::NotSealed;
}

void TestSealedBookmarks::headers()
{
    QFETCH(QByteArray, data);
    QFETCH(SealedForm::Status, status);
    SealedForm::Header header;
    QCOMPARE(SealedForm::readHeader(data, &header), status);
    QCOMPARE(SealedForm::looksSealed(data), status != SealedForm::Status::NotSealed);
}

void TestSealedBookmarks::formSwitches_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    const char *names[] = {"plain", "encrypted", "sealed"};
    for (int from = Plain; from <= Sealed; ++from) {
        for (int to = Plain; to <= Sealed; ++to)
            QTest::addRow("%s to %s", names[from], names[to]) << from << to;
    }
}

void TestSealedBookmarks::formSwitches()
{
    QFETCH(int, from);
    QFETCH(int, to);
    const QByteArray headers[] = {"decrypted:\r\n", "encrypted:", "sealed:1:argon2id:"};
    BookmarkStore original;
    fill(original);
    {
        auto file = newFile(original);
        setForm(*file, Form(from), "first");
        QVERIFY(!file->saveBookmarks().failed());
        QVERIFY(readFile(path()).startsWith(headers[from]));
    }
    // A backup from an earlier run, in the first form.
    QVERIFY(QFile::copy(path(), path() + QStringLiteral(".bak")));
    BookmarkStore store;
    auto file = newFile(store);
    QCOMPARE(file->loadBookmarks(promptWith(*file, "first")), int(BookmarkFile::Loaded));
    QVERIFY(store.sameContent(original));
    QCOMPARE(file->isSealed(), from == Sealed);

    setForm(*file, Form(to), "second");
    QVERIFY(!file->saveBookmarks().failed());
    QVERIFY(readFile(path()).startsWith(headers[to]));

    BookmarkStore reread;
    auto again = newFile(reread);
    QCOMPARE(again->loadBookmarks(promptWith(*again, "second")), int(BookmarkFile::Loaded));
    QVERIFY(reread.sameContent(original));
    QCOMPARE(again->isSealed(), to == Sealed);
    QVERIFY(again->damageMessage().isEmpty());

    // Nothing beside the file (backup, temporary files) is in another form,
    // and no password is left readable.
    const QFileInfoList files = QDir(m_dir->path()).entryInfoList(QDir::Files);
    for (const QFileInfo &info : files) {
        if (info.fileName().endsWith(QLatin1String(".lock")))
            continue;   // empty, held by saves
        const QByteArray bytes = readFile(info.filePath());
        QVERIFY2(bytes.startsWith(headers[to]), qPrintable(info.fileName()));
        if (to != Plain) {
            QVERIFY2(!bytes.contains("secret-password") && !bytes.contains(QByteArray("secret-password").toBase64()),
                     qPrintable(info.fileName()));
        }
    }
}

// Nothing of the records shows in the file, and each save takes a new salt
// and nonce.
void TestSealedBookmarks::secretsNeverInTheClear()
{
    writeSealedSample("pass");
    const QByteArray first = readFile(path());
    for (const QByteArray &text : {QByteArray("secret-password"), QByteArray("secret-password").toBase64(),
                                   QByteArray("db.example.org"), QByteArray("admin"), QByteArray("Site")})
        QVERIFY2(!first.contains(text), text.constData());
    writeSealedSample("pass");
    const QByteArray second = readFile(path());
    SealedForm::Header a, b;
    QCOMPARE(SealedForm::readHeader(first, &a), SealedForm::Status::Opened);
    QCOMPARE(SealedForm::readHeader(second, &b), SealedForm::Status::Opened);
    QVERIFY(a.salt != b.salt);
    QVERIFY(a.nonce != b.nonce);
}

void TestSealedBookmarks::wrongPassphraseLeavesFileAlone()
{
    writeSealedSample("right");
    const QByteArray before = readFile(path());
    BookmarkStore store;
    auto file = newFile(store);
    int tried = 0;
    const int result = file->loadBookmarks([&] {
        ++tried;
        return file->checkSealedPassphrase("wrong") == BookmarkFile::PassphraseCorrect;
    });
    QCOMPARE(tried, 1);
    QCOMPARE(result, int(BookmarkFile::Cancelled));
    QCOMPARE(file->sealedError(), QStringLiteral("wrong passphrase or damaged file"));
    QVERIFY(file->isSealed() && file->isEncrypted() && !file->isPassphraseKnown());
    QVERIFY(store.isEmpty());
    QVERIFY(file->saveBookmarks().status != BookmarkFile::SaveResult::Written);
    QCOMPARE(readFile(path()), before);
}

// One flipped bit anywhere: the right passphrase does not open it, the user
// is told, and no save touches the file.
void TestSealedBookmarks::damagedFileLeftAlone()
{
    writeSealedSample("right");
    const QByteArray good = readFile(path());
    for (qsizetype bit = 0; bit < good.size() * 8; bit += 3) {
        QByteArray damaged = good;
        damaged[bit / 8] = char(damaged.at(bit / 8) ^ (1 << (bit % 8)));
        QVERIFY(writeFile(path(), damaged));
        BookmarkStore store;
        auto file = newFile(store);
        file->loadBookmarks(promptWith(*file, "right"));
        const QString why = file->damageMessage() + file->sealedError();
        QVERIFY2(store.isEmpty(), qPrintable(QString::number(bit)));
        QVERIFY2(why.contains(QLatin1String("wrong passphrase or damaged file"))
                     || why.contains(QLatin1String("newer version")) || why.contains(QLatin1String("more work")),
                 qPrintable(QString::number(bit) + QLatin1Char(' ') + why));
        file->saveBookmarks();
        QVERIFY2(readFile(path()) == damaged, qPrintable(QString::number(bit)));
    }
}

void TestSealedBookmarks::refusedHeadersLeaveFileAlone_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("message");
    const QByteArray body(64, '\x7f');
    QTest::newRow("newer version") << headerLine("2:future-kdf:p=1") + body
                                   << QStringLiteral("was written by a newer version of the console");
    // Refused before any work: at 16 passes over 1 GiB this test would take
    // minutes and a gigabyte.
    QTest::newRow("hostile cost") << headerLine(validFields("16", "1048576")) + body
                                  << QStringLiteral("(16 passes over 1024 MiB)");
    QTest::newRow("damaged header") << headerLine(validFields("1", "x")) + body
                                    << QStringLiteral("could not be opened: wrong passphrase or damaged file");
}

void TestSealedBookmarks::refusedHeadersLeaveFileAlone()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, message);
    QVERIFY(writeFile(path(), data));
    BookmarkStore store;
    auto file = newFile(store);
    bool asked = false;
    QCOMPARE(file->loadBookmarks([&] { return asked = true; }), int(BookmarkFile::CannotRead));
    QVERIFY(!asked);
    QVERIFY2(file->damageMessage().contains(message), qPrintable(file->damageMessage()));
    QVERIFY(file->damageMessage().endsWith(QLatin1String("The file was left as it is.")));
    // Even a user who then sets a new passphrase is asked first.
    file->setSealedPassphrase("new");
    QVERIFY(file->needsOverwriteConfirmation());
    QCOMPARE(file->saveBookmarks().status, BookmarkFile::SaveResult::NeedsConfirmation);
    QCOMPARE(readFile(path()), data);
    // A yes moves it aside, kept for good, and never writes over it.
    file->confirmOverwrite();
    QCOMPARE(file->saveBookmarks().status, BookmarkFile::SaveResult::Written);
    QVERIFY(file->keptCopyPath().contains(QLatin1String("_admin.bkm.damaged-")));
    QCOMPARE(readFile(file->keptCopyPath()), data);
    QVERIFY(readFile(path()).startsWith("sealed:1:"));
}

// A backup of a sealed file is the sealed file, owner only.
void TestSealedBookmarks::backupIsSealedToo()
{
    writeSealedSample("right");
    const QByteArray first = readFile(path());
    BookmarkStore store;
    auto file = newFile(store);
    QCOMPARE(file->loadBookmarks(promptWith(*file, "right")), int(BookmarkFile::Loaded));
    QVERIFY(!file->saveBookmarks().failed());
    QCOMPARE(readFile(file->backupPath()), first);
    const auto ownerOnly = QFileDevice::ReadUser | QFileDevice::WriteUser;
    QCOMPARE(QFile::permissions(file->backupPath()) & 0x0fff, ownerOnly);
    QCOMPARE(QFile::permissions(path()) & 0x0fff, ownerOnly);
    QVERIFY(readFile(path()).startsWith("sealed:1:"));
    // No temporary file stays behind; the lock file stays for the next save.
    QStringList left = QDir(m_dir->path()).entryList(QDir::Files);
    left.removeAll(QStringLiteral("_admin.bkm.lock"));
    QCOMPARE(left, QStringList({QStringLiteral("_admin.bkm"), QStringLiteral("_admin.bkm.bak")}));
}

void TestSealedBookmarks::dialogChoices()
{
    encryptdlg dialog;
    QVERIFY(!dialog.m_chkStrong->isChecked()); // off by default
    QCOMPARE(dialog.m_chkStrong->text(), QStringLiteral("Strong protection (not readable by older versions of the console)"));
    QCOMPARE(dialog.m_chkKeyring->text(), QStringLiteral("Remember the passphrase in the desktop keyring"));
    // They apply to a passphrase.
    QVERIFY(!dialog.m_chkStrong->isEnabled() && !dialog.m_chkKeyring->isEnabled());
    QTest::keyClicks(dialog.m_edtPassword, QStringLiteral("p"));
    QVERIFY(dialog.m_chkStrong->isEnabled() && dialog.m_chkKeyring->isEnabled());

    dialog.setKeyringUnavailable(QStringLiteral("No desktop keyring service is running."));
    QVERIFY(!dialog.m_chkKeyring->isEnabled() && dialog.m_chkStrong->isEnabled());
    QVERIFY(!dialog.m_lblKeyring->isHidden());
    QCOMPARE(dialog.m_lblKeyring->text(), QStringLiteral("No desktop keyring service is running."));
    QTest::keyClicks(dialog.m_edtPassword, QStringLiteral("q"));
    QVERIFY(!dialog.m_chkKeyring->isEnabled());
    // Everything fits: the boxes' texts do not wrap.
    QVERIFY(dialog.width() >= dialog.minimumSizeHint().width());
    QVERIFY(dialog.height() >= dialog.layout()->totalHeightForWidth(dialog.width()) - dialog.fontMetrics().descent());
}

void TestSealedBookmarks::strongProtectionThroughDialogs()
{
    BookmarkStore store;
    fill(store);
    auto file = newFile(store);
    QVERIFY(!file->saveBookmarks().failed());
    {
    ModalScript set({[](QDialog *d) {
        auto *dialog = qobject_cast<encryptdlg *>(d);
        QVERIFY(dialog);
        QVERIFY(dialog->m_chkStrong->isChecked()); // the first passphrase gets the sealed form
        QTest::keyClicks(dialog->m_edtPassword, QStringLiteral("strong one"));
        QTest::keyClicks(dialog->m_edtVerify, QStringLiteral("strong one"));
        // Tests run without a session bus: no keyring, and the dialog says so.
        QVERIFY(!dialog->m_chkKeyring->isEnabled());
        QCOMPARE(dialog->m_lblKeyring->text(), QStringLiteral("No desktop session bus is running."));
        dialog->m_chkStrong->setChecked(true);
        QTest::mouseClick(dialog->m_btnOk, Qt::LeftButton);
    }});
    const PassphraseChange change = changeBookmarkPassphrase(&m_mainWindow, *file);
    QVERIFY(set.finished());
    QVERIFY(change.changed);
    }
    QVERIFY(file->isSealed() && file->isPassphraseKnown());
    QVERIFY(readFile(path()).startsWith("sealed:1:argon2id:"));

    // A later run: a wrong passphrase is told as such, the right one opens.
    BookmarkStore later;
    auto reopened = newFile(later);
    QStringList seenAfterWrong;
    {
    ModalScript ask({[&](QDialog *d) {
        auto *dialog = qobject_cast<EnterPassword *>(d);
        QVERIFY(dialog);
        QTest::keyClicks(dialog->m_edtPassword, QStringLiteral("strong two"));
        QTest::mouseClick(dialog->PushButton19, Qt::LeftButton);
        seenAfterWrong = m_messages;
        QVERIFY(dialog->isVisible() && dialog->m_edtPassword->text().isEmpty());
        QTest::keyClicks(dialog->m_edtPassword, QStringLiteral("strong one"));
        QTest::mouseClick(dialog->PushButton19, Qt::LeftButton);
    }});
    QCOMPARE(reopened->loadBookmarks([&] { return askBookmarkPassphrase(&m_mainWindow, *reopened); }),
             int(BookmarkFile::Loaded));
    QVERIFY(ask.finished());
    }
    QCOMPARE(seenAfterWrong, QStringList{QStringLiteral("wrong passphrase or damaged file")});
    QVERIFY(later.sameContent(store));
    QVERIFY(reopened->isSealed());

    // Changing the passphrase keeps the strong form: the box starts checked.
    ModalScript change2({[](QDialog *d) {
                             auto *dialog = qobject_cast<EnterPassword *>(d);
                             QVERIFY(dialog);
                             QTest::keyClicks(dialog->m_edtPassword, QStringLiteral("strong one"));
                             QTest::mouseClick(dialog->PushButton19, Qt::LeftButton);
                         },
                         [](QDialog *d) {
                             auto *dialog = qobject_cast<encryptdlg *>(d);
                             QVERIFY(dialog);
                             QVERIFY(dialog->m_chkStrong->isChecked());
                             QTest::keyClicks(dialog->m_edtPassword, QStringLiteral("strong three"));
                             QTest::keyClicks(dialog->m_edtVerify, QStringLiteral("strong three"));
                             QTest::mouseClick(dialog->m_btnOk, Qt::LeftButton);
                         }});
    QVERIFY(changeBookmarkPassphrase(&m_mainWindow, *reopened).changed);
    QVERIFY(change2.finished());
    BookmarkStore third;
    auto check = newFile(third);
    QCOMPARE(check->checkSealedPassphrase("strong three"), int(BookmarkFile::PassphraseCorrect));
}

void TestSealedBookmarks::weakerFormOnlyWhenConfirmed_data()
{
    QTest::addColumn<QString>("passphrase");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("older encrypted form, cancelled") << QStringLiteral("weaker") << false << QByteArray("sealed:1:");
    QTest::newRow("older encrypted form, confirmed") << QStringLiteral("weaker") << true << QByteArray("encrypted:");
    QTest::newRow("plain, cancelled") << QString() << false << QByteArray("sealed:1:");
    QTest::newRow("plain, confirmed") << QString() << true << QByteArray("decrypted:");
}

void TestSealedBookmarks::weakerFormOnlyWhenConfirmed()
{
    QFETCH(QString, passphrase);
    QFETCH(bool, confirm);
    QFETCH(QByteArray, header);
    writeSealedSample("strong");
    BookmarkStore store;
    auto file = newFile(store);
    QCOMPARE(file->loadBookmarks(promptWith(*file, "strong")), int(BookmarkFile::Loaded));
    QString question;
    ModalScript script({[](QDialog *d) {
                            auto *dialog = qobject_cast<EnterPassword *>(d);
                            QVERIFY(dialog);
                            QTest::keyClicks(dialog->m_edtPassword, QStringLiteral("strong"));
                            QTest::mouseClick(dialog->PushButton19, Qt::LeftButton);
                        },
                        [passphrase](QDialog *d) {
                            auto *dialog = qobject_cast<encryptdlg *>(d);
                            QVERIFY(dialog);
                            QTest::keyClicks(dialog->m_edtPassword, passphrase);
                            QTest::keyClicks(dialog->m_edtVerify, passphrase);
                            dialog->m_chkStrong->setChecked(false);
                            QTest::mouseClick(dialog->m_btnOk, Qt::LeftButton);
                        },
                        [&](QDialog *d) {
                            auto *box = qobject_cast<QMessageBox *>(d);
                            QVERIFY(box);
                            question = box->text();
                            for (QAbstractButton *button : box->buttons()) {
                                if ((box->buttonRole(button) == QMessageBox::AcceptRole) == confirm)
                                    button->click();
                            }
                        }});
    const PassphraseChange change = changeBookmarkPassphrase(&m_mainWindow, *file);
    QVERIFY(script.finished());
    QVERIFY(question.contains(QLatin1String("strong protection")));
    QCOMPARE(change.changed, confirm);
    QCOMPARE(file->isSealed(), !confirm);
    // As when the manager closes.
    QVERIFY(!file->saveBookmarks().failed());
    QVERIFY2(readFile(path()).startsWith(header), readFile(path()).first(20).constData());
}

TOVAN_TEST_MAIN(TestSealedBookmarks)
#include "tst_sealedbookmarks.moc"
