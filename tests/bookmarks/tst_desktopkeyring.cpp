// The bookmark passphrase in the desktop keyring, against a real Secret
// Service provider: a private session bus and a keyring daemon that this
// test starts, in its private home. Skipped, saying why, where none starts.
#include "bookmarkfile.h"
#include "desktopkeyring.h"
#include "encryptdlg.h"
#include "enterpassword.h"
#include "messagebox.h"

#include "modalscript.h"
#include "tovantest.h"

#include <QCheckBox>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <memory>

#include <signal.h>
#include <stdio.h>

namespace {

// A session bus of the test's own, reachable only through its address.
constexpr char kBusConfig[] =
    "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
    " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
    "<busconfig>\n"
    "  <type>session</type>\n"
    "  <listen>unix:tmpdir=%1</listen>\n"
    "  <auth>EXTERNAL</auth>\n"
    "  <policy context=\"default\">\n"
    "    <allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/>\n"
    "  </policy>\n"
    "</busconfig>\n";

// The private bus and keyring, started before the application object so
// that the process's first session-bus connection goes to them.
struct PrivateKeyring
{
    QString skipReason;   // empty once both run
    qint64 busPid = 0;

    void start()
    {
        const QString busProgram = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        const QString keyringProgram = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (busProgram.isEmpty() || keyringProgram.isEmpty()) {
            skipReason = QStringLiteral("dbus-daemon and gnome-keyring-daemon are needed (Debian packages "
                                        "dbus-daemon and gnome-keyring)");
            return;
        }
        const QString home = TovanTest::homeDir().path();
        const QString config = home + QStringLiteral("/session-bus.conf");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly) || file.write(QString::fromLatin1(kBusConfig).arg(home).toUtf8()) < 0) {
            skipReason = QStringLiteral("the bus configuration could not be written");
            return;
        }
        file.close();

        const QByteArray busCommand = QFile::encodeName(busProgram) + " --fork --print-address=1 --print-pid=1 "
            "--config-file=" + QFile::encodeName(config);
        FILE *bus = ::popen(busCommand.constData(), "r");
        char address[512] = {};
        char pid[64] = {};
        const bool started = bus && std::fgets(address, sizeof address, bus) && std::fgets(pid, sizeof pid, bus);
        if (bus)
            ::pclose(bus);
        busPid = QByteArray(pid).trimmed().toLongLong();
        if (!started || busPid <= 0) {
            skipReason = QStringLiteral("the private session bus did not start");
            return;
        }
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray(address).trimmed());

        // Unlocked with a password on its standard input, as at a login; it
        // goes into the background and ends with the bus.
        const QByteArray keyringCommand = QFile::encodeName(keyringProgram)
            + " --unlock --components=secrets >/dev/null 2>&1";
        FILE *keyring = ::popen(keyringCommand.constData(), "w");
        if (!keyring || std::fputs("keyring test password", keyring) < 0 || ::pclose(keyring) != 0)
            skipReason = QStringLiteral("gnome-keyring-daemon did not start");
    }

    void stop()
    {
        if (busPid > 0)
            ::kill(pid_t(busPid), SIGTERM);
        busPid = 0;
    }
};

PrivateKeyring &privateKeyring()
{
    static PrivateKeyring keyring;
    return keyring;
}

// A secret as the Secret Service passes it: session, parameters, value,
// content type.
struct ServiceSecret
{
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};

QDBusArgument &operator<<(QDBusArgument &argument, const ServiceSecret &secret)
{
    argument.beginStructure();
    argument << secret.session << secret.parameters << secret.value << secret.contentType;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, ServiceSecret &secret)
{
    argument.beginStructure();
    argument >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    argument.endStructure();
    return argument;
}

QDBusMessage serviceCall(const QString &path, const QString &interface, const QString &method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.secrets"), path, interface, method);
}

QString defaultCollection()
{
    QDBusMessage call = serviceCall(QStringLiteral("/org/freedesktop/secrets"),
                                    QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("ReadAlias"));
    call << QStringLiteral("default");
    const QDBusReply<QDBusObjectPath> reply = QDBusConnection::sessionBus().call(call);
    return reply.isValid() ? reply.value().path() : QString();
}

// Locks the keyring as the desktop does when the screen locks. Unlocking
// it again would ask the user; on the private bus no prompt can come up, so
// a job that needs it unlocked finds it as if the user dismissed the prompt.
bool lockKeyring()
{
    QDBusMessage call = serviceCall(QStringLiteral("/org/freedesktop/secrets"),
                                    QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("Lock"));
    call << QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(defaultCollection())});
    return QDBusConnection::sessionBus().call(call).type() == QDBusMessage::ReplyMessage;
}

// Unlocks it with the password the daemon was started with, through the
// daemon's own interface, which needs no prompt.
bool unlockKeyring()
{
    QDBusMessage open = serviceCall(QStringLiteral("/org/freedesktop/secrets"),
                                    QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("OpenSession"));
    open << QStringLiteral("plain") << QVariant::fromValue(QDBusVariant(QString()));
    const QDBusMessage session = QDBusConnection::sessionBus().call(open);
    if (session.type() != QDBusMessage::ReplyMessage || session.arguments().size() != 2)
        return false;
    ServiceSecret master{session.arguments().at(1).value<QDBusObjectPath>(), QByteArray(),
                         QByteArray("keyring test password"), QStringLiteral("text/plain")};
    QDBusMessage unlock = serviceCall(QStringLiteral("/org/freedesktop/secrets"),
                                      QStringLiteral("org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface"),
                                      QStringLiteral("UnlockWithMasterPassword"));
    unlock << QVariant::fromValue(QDBusObjectPath(defaultCollection())) << QVariant::fromValue(master);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(unlock);
    if (reply.type() != QDBusMessage::ReplyMessage)
        qWarning() << reply.errorMessage();
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace

Q_DECLARE_METATYPE(ServiceSecret)

class TestDesktopKeyring : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void entryRoundTrip();
    void buffersAreWipedAfterTheJob();
    void rememberedPassphraseUnlocksAtStart_data();
    void rememberedPassphraseUnlocksAtStart();
    void boxShowsTheEntry_data();
    void boxShowsTheEntry();
    void lockedKeyringIsTold();

private:
    QString path() const { return m_dir->filePath(QStringLiteral("_admin.bkm")); }
    // Sets passphrase through the dialogs, strong or not, remembered or not.
    void setPassphrase(BookmarkFile &file, const QString &passphrase, bool strong, bool remember,
                       bool confirmWeaker = false);
    DesktopKeyring::Result readEntry(QByteArray *secret);
    // Answers the passphrase dialog with passphrase, noting whether it said
    // why it asked, and what.
    ModalScript::Step answerPassphrase(const QString &passphrase, QString *reason = nullptr);

    std::unique_ptr<QTemporaryDir> m_dir;
    QWidget m_mainWindow;
    QString m_current;   // the passphrase the file has now
};

void TestDesktopKeyring::initTestCase()
{
    if (!privateKeyring().skipReason.isEmpty())
        QSKIP(qPrintable(QStringLiteral("No keyring to test against: ") + privateKeyring().skipReason));
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    QVERIFY(bus);
    const QDeadlineTimer ready(10000);
    while (!bus->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value() && !ready.hasExpired())
        QTest::qWait(50);
    if (!DesktopKeyring::unavailableReason().isEmpty())
        QSKIP("No keyring to test against: gnome-keyring-daemon did not come up on the private bus.");
    qDBusRegisterMetaType<ServiceSecret>();
}

void TestDesktopKeyring::cleanupTestCase()
{
    privateKeyring().stop();
}

void TestDesktopKeyring::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_current.clear();
    ConsoleMessage::setHandler([](QMessageBox::Icon, const QString &text) { QFAIL(qPrintable(text)); });
    // The passphrases here are short: the encrypt dialog's question is
    // answered yes.
    ConsoleMessage::setQuestionHandler([](const QString &text, const QString &, const QString &) {
        return text.startsWith(QLatin1String("This passphrase is weak"));
    });
}

void TestDesktopKeyring::cleanup()
{
    ConsoleMessage::setHandler({});
    ConsoleMessage::setQuestionHandler({});
    DesktopKeyring::setBufferProbe({});
}

ModalScript::Step TestDesktopKeyring::answerPassphrase(const QString &passphrase, QString *reason)
{
    return [passphrase, reason](QDialog *d) {
        auto *dialog = qobject_cast<EnterPassword *>(d);
        QVERIFY(dialog);
        if (reason)
            *reason = dialog->m_lblReason->isHidden() ? QString() : dialog->m_lblReason->text();
        QTest::keyClicks(dialog->m_edtPassword, passphrase);
        QTest::mouseClick(dialog->PushButton19, Qt::LeftButton);
    };
}

DesktopKeyring::Result TestDesktopKeyring::readEntry(QByteArray *secret)
{
    SecureBytes bytes;
    QString error;
    const DesktopKeyring::Result result = DesktopKeyring::read(DesktopKeyring::passphraseKey(path()), &bytes, &error);
    *secret = bytes.view().toByteArray();
    return result;
}

void TestDesktopKeyring::entryRoundTrip()
{
    const QString key = DesktopKeyring::passphraseKey(path());
    QVERIFY(key.contains(path()));
    QString error;
    const QByteArray passphrase = QStringLiteral("pä55 phrase ✓").toUtf8();
    QCOMPARE(DesktopKeyring::write(key, passphrase, &error), DesktopKeyring::Result::Done);
    QByteArray read;
    QCOMPARE(readEntry(&read), DesktopKeyring::Result::Done);
    QCOMPARE(read, passphrase);
    QCOMPARE(DesktopKeyring::remove(key, &error), DesktopKeyring::Result::Done);
    QCOMPARE(readEntry(&read), DesktopKeyring::Result::NotFound);
    QCOMPARE(DesktopKeyring::remove(key, &error), DesktopKeyring::Result::Done); // already gone
}

// What carried the passphrase to and from the keyring's jobs is wiped once
// the job has let go of it: wiping a buffer the job still shares does
// nothing, and the job frees its copy unwiped.
void TestDesktopKeyring::buffersAreWipedAfterTheJob()
{
    QList<QByteArray> seen;
    DesktopKeyring::setBufferProbe([&seen](QByteArrayView buffer) { seen << buffer.toByteArray(); });
    const QString key = DesktopKeyring::passphraseKey(path());
    const QByteArray passphrase("buffer test passphrase");
    QString error;
    QCOMPARE(DesktopKeyring::write(key, passphrase, &error), DesktopKeyring::Result::Done);
    SecureBytes secret;
    QCOMPARE(DesktopKeyring::read(key, &secret, &error), DesktopKeyring::Result::Done);
    QCOMPARE(secret.view(), passphrase);
    QCOMPARE(DesktopKeyring::find(key, &error), DesktopKeyring::Result::Done);
    QCOMPARE(seen.size(), 3);
    for (const QByteArray &buffer : std::as_const(seen))
        QCOMPARE(buffer, QByteArray(passphrase.size(), '\0'));
    QCOMPARE(DesktopKeyring::remove(key, &error), DesktopKeyring::Result::Done);
}

void TestDesktopKeyring::setPassphrase(BookmarkFile &file, const QString &passphrase, bool strong, bool remember,
                                       bool confirmWeaker)
{
    QList<ModalScript::Step> steps;
    if (file.isPassphraseKnown()) {
        steps << [current = m_current](QDialog *d) {
            auto *dialog = qobject_cast<EnterPassword *>(d);
            QVERIFY(dialog);
            QTest::keyClicks(dialog->m_edtPassword, current);
            QTest::mouseClick(dialog->PushButton19, Qt::LeftButton);
        };
    }
    steps << [=](QDialog *d) {
        auto *dialog = qobject_cast<encryptdlg *>(d);
        QVERIFY(dialog);
        QTest::keyClicks(dialog->m_edtPassword, passphrase);
        QTest::keyClicks(dialog->m_edtVerify, passphrase);
        QCOMPARE(dialog->m_chkKeyring->isEnabled(), !passphrase.isEmpty());
        dialog->m_chkStrong->setChecked(strong);
        dialog->m_chkKeyring->setChecked(remember);
        QTest::mouseClick(dialog->m_btnOk, Qt::LeftButton);
    };
    if (confirmWeaker) {
        steps << [](QDialog *d) {
            auto *box = qobject_cast<QMessageBox *>(d);
            QVERIFY(box);
            for (QAbstractButton *button : box->buttons()) {
                if (box->buttonRole(button) == QMessageBox::AcceptRole)
                    button->click();
            }
        };
    }
    ModalScript script(steps);
    QVERIFY(changeBookmarkPassphrase(&m_mainWindow, file).changed);
    QVERIFY(script.finished());
    m_current = passphrase;
}

void TestDesktopKeyring::rememberedPassphraseUnlocksAtStart_data()
{
    QTest::addColumn<bool>("strong");
    QTest::newRow("older encrypted form") << false;
    QTest::newRow("sealed form") << true;
}

void TestDesktopKeyring::rememberedPassphraseUnlocksAtStart()
{
    QFETCH(bool, strong);
    BookmarkStore store;
    BookmarkItem item;
    item.name = QStringLiteral("kept");
    store.order.append(store.addItem(item));
    BookmarkFile file(store, path());
    file.setSealedParameters(SealedForm::cheapestParameters());
    setPassphrase(file, QStringLiteral("first"), strong, true);
    QVERIFY(file.isPassphraseRemembered());
    QByteArray secret;
    QCOMPARE(readEntry(&secret), DesktopKeyring::Result::Done);
    QCOMPARE(secret, QByteArray("first"));

    // The next start: no question.
    {
        BookmarkStore later;
        BookmarkFile reopened(later, path());
        ModalScript none({});
        QCOMPARE(reopened.loadBookmarks([&] { return askBookmarkPassphraseAtStart(&m_mainWindow, reopened); }),
                 int(BookmarkFile::Loaded));
        QCOMPARE(none.unexpected(), 0);
        QVERIFY(later.sameContent(store));
        QVERIFY(reopened.isPassphraseRemembered());
        QCOMPARE(reopened.isSealed(), strong);
    }

    // Switching the box off forgets it: the box starts checked, is unchecked.
    setPassphrase(file, QStringLiteral("second"), strong, false);
    QVERIFY(!file.isPassphraseRemembered());
    QCOMPARE(readEntry(&secret), DesktopKeyring::Result::NotFound);
    {
        BookmarkStore later;
        BookmarkFile reopened(later, path());
        ModalScript cancel({[](QDialog *d) {
            QVERIFY(qobject_cast<EnterPassword *>(d));
            d->reject();
        }});
        QCOMPARE(reopened.loadBookmarks([&] { return askBookmarkPassphraseAtStart(&m_mainWindow, reopened); }),
                 int(BookmarkFile::Cancelled));
        QVERIFY(cancel.finished());
    }

    // Removing the passphrase forgets it too.
    setPassphrase(file, QStringLiteral("third"), strong, true);
    QCOMPARE(readEntry(&secret), DesktopKeyring::Result::Done);
    setPassphrase(file, QString(), false, false, strong);
    QCOMPARE(readEntry(&secret), DesktopKeyring::Result::NotFound);
}

void TestDesktopKeyring::boxShowsTheEntry_data()
{
    QTest::addColumn<bool>("kept");
    QTest::newRow("kept") << true;
    QTest::newRow("not kept") << false;
}

// The box shows what the keyring holds, not what this run last did: another
// console may have kept the passphrase, or the keyring was locked when this
// one started. OK with the box as shown keeps the entry in step.
void TestDesktopKeyring::boxShowsTheEntry()
{
    QFETCH(bool, kept);
    BookmarkStore store;
    BookmarkFile file(store, path());
    file.setSealedParameters(SealedForm::cheapestParameters());
    setPassphrase(file, QStringLiteral("first"), true, false);
    QString error;
    if (kept)
        QCOMPARE(DesktopKeyring::write(DesktopKeyring::passphraseKey(path()), "first", &error),
                 DesktopKeyring::Result::Done);
    QVERIFY(!file.isPassphraseRemembered());

    bool ticked = !kept;
    ModalScript script({answerPassphrase(QStringLiteral("first")), [&ticked](QDialog *d) {
                            auto *dialog = qobject_cast<encryptdlg *>(d);
                            QVERIFY(dialog);
                            ticked = dialog->m_chkKeyring->isChecked();
                            QVERIFY(dialog->m_lblKeyring->isHidden());
                            QTest::keyClicks(dialog->m_edtPassword, QStringLiteral("second"));
                            QTest::keyClicks(dialog->m_edtVerify, QStringLiteral("second"));
                            QTest::mouseClick(dialog->m_btnOk, Qt::LeftButton);
                        }});
    QVERIFY(changeBookmarkPassphrase(&m_mainWindow, file).changed);
    QVERIFY(script.finished());
    QCOMPARE(ticked, kept);
    QCOMPARE(file.isPassphraseRemembered(), kept);
    QByteArray secret;
    QCOMPARE(readEntry(&secret), kept ? DesktopKeyring::Result::Done : DesktopKeyring::Result::NotFound);
    if (kept)
        QCOMPARE(secret, QByteArray("second"));
}

// A keyring left locked (the user dismissed its unlock prompt; here no
// prompt can come up) is told as such: the passphrase dialog says why it
// asks, and the encrypt dialog says it cannot tell whether the keyring
// keeps the passphrase and leaves the entry alone.
void TestDesktopKeyring::lockedKeyringIsTold()
{
    BookmarkStore store;
    BookmarkItem item;
    item.name = QStringLiteral("kept");
    store.order.append(store.addItem(item));
    BookmarkFile file(store, path());
    file.setSealedParameters(SealedForm::cheapestParameters());
    setPassphrase(file, QStringLiteral("first"), true, true);
    QVERIFY(lockKeyring());
    auto unlock = qScopeGuard([] { unlockKeyring(); });

    const QString key = DesktopKeyring::passphraseKey(path());
    SecureBytes secret;
    QString error;
    QCOMPARE(DesktopKeyring::read(key, &secret, &error), DesktopKeyring::Result::Locked);
    QCOMPARE(DesktopKeyring::find(key, &error), DesktopKeyring::Result::Locked);
    QCOMPARE(DesktopKeyring::write(key, "other", &error), DesktopKeyring::Result::Locked);

    BookmarkStore later;
    BookmarkFile reopened(later, path());
    QString reason;
    {
        ModalScript ask({answerPassphrase(QStringLiteral("first"), &reason)});
        QCOMPARE(reopened.loadBookmarks([&] { return askBookmarkPassphraseAtStart(&m_mainWindow, reopened); }),
                 int(BookmarkFile::Loaded));
        QVERIFY(ask.finished());
    }
    QCOMPARE(reason, QStringLiteral("The desktop keyring is locked, so the passphrase it may keep cannot be used."));
    QVERIFY(later.sameContent(store));
    QVERIFY(!reopened.isPassphraseRemembered());

    QString note;
    bool ticked = true;
    ModalScript change({answerPassphrase(QStringLiteral("first")), [&](QDialog *d) {
                            auto *dialog = qobject_cast<encryptdlg *>(d);
                            QVERIFY(dialog);
                            ticked = dialog->m_chkKeyring->isChecked();
                            note = dialog->m_lblKeyring->isHidden() ? QString() : dialog->m_lblKeyring->text();
                            // Unlocked meanwhile (from another program, say):
                            // what was not known is still not known.
                            QVERIFY(unlockKeyring());
                            QTest::keyClicks(dialog->m_edtPassword, QStringLiteral("second"));
                            QTest::keyClicks(dialog->m_edtVerify, QStringLiteral("second"));
                            QTest::mouseClick(dialog->m_btnOk, Qt::LeftButton);
                        }});
    QVERIFY(changeBookmarkPassphrase(&m_mainWindow, reopened).changed);
    QVERIFY(change.finished());
    QVERIFY(!ticked);
    QVERIFY2(note.startsWith(QLatin1String("The desktop keyring is locked, so whether it keeps the passphrase is "
                                           "not known.")),
             qPrintable(note));

    unlock.dismiss();
    QByteArray kept;
    QCOMPARE(readEntry(&kept), DesktopKeyring::Result::Done);
    QCOMPARE(kept, QByteArray("first")); // left as it was
}

int main(int argc, char **argv)
{
    TovanTest::isolate();
    privateKeyring().start();
    QApplication app(argc, argv);
    TestDesktopKeyring test;
    QTEST_SET_MAIN_SOURCE_PATH
    const int result = QTest::qExec(&test, argc, argv);
    privateKeyring().stop();
    return result;
}
#include "tst_desktopkeyring.moc"
