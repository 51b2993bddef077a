// The bookmark and folder dialogs as the manager runs them: their forms and
// initial states, what OK stores (the password placeholder, the chosen
// plug-in), Cancel, and fields that keep texts within one line of the file.
#include "bookmarkfile.h"
#include "bookmarks.h"
#include "editbookmark.h"
#include "editdlg.h"
#include "managerfixture.h"

#include "modalscript.h"
#include "tovantest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace ManagerFixture;

namespace {

// Types text key by key; letters beyond ASCII arrive as key events that
// carry only their text.
void typeKeys(QLineEdit *edit, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(edit, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void type(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    typeKeys(edit, text);
}

// Runs one dialog of the manager: starts it with start, checks and fills it
// in with fill, then presses OK or Cancel.
template <typename Dialog>
bool runDialog(const std::function<void()> &start, const std::function<void(Dialog *)> &fill, bool ok = true)
{
    ModalScript script({[&](QDialog *d) {
        auto *dialog = qobject_cast<Dialog *>(d);
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isActiveWindow());
        fill(dialog);
        QTest::mouseClick(ok ? dialog->m_btnOk : dialog->m_btnCancel, Qt::LeftButton);
    }});
    start();
    return script.finished();
}

} // namespace

class TestBookmarkEditDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void forms();
    void newBookmarkDefaults();
    void newBookmarkStores_data();
    void newBookmarkStores();
    void editShowsRecord_data();
    void editShowsRecord();
    void passwordPlaceholder_data();
    void passwordPlaceholder();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void folderNames();
    void fieldsKeepLineLimits_data();
    void fieldsKeepLineLimits();
    void longTextFromFileIsShortenedToFit();

private:
    // A manager over the nested store, shown, with the file's mode answered
    // by m_encrypted.
    std::unique_ptr<Bookmarks> openManager();
    void clickNew(Bookmarks &manager, bool folder, int selected);
    void clickEdit(Bookmarks &manager, int id);

    std::unique_ptr<KontContainer> m_container;
    BookmarkStore m_store;
    bool m_encrypted = false;
};

void TestBookmarkEditDialogs::init()
{
    m_container = std::make_unique<KontContainer>();
    addPlugins(*m_container);
    m_store.clear();
    fillNested(m_store);
    m_encrypted = false;
}

std::unique_ptr<Bookmarks> TestBookmarkEditDialogs::openManager()
{
    auto manager = std::make_unique<Bookmarks>(m_store, *m_container);
    manager->setEncryptedQuery([this] { return m_encrypted; });
    manager->show();
    return manager;
}

void TestBookmarkEditDialogs::clickNew(Bookmarks &manager, bool folder, int selected)
{
    select(manager, selected == 2 ? nullptr : entryOf(manager, m_store, selected));
    QTest::mouseClick(folder ? manager.m_btnNewFolder : manager.m_btnNewItem, Qt::LeftButton);
}

void TestBookmarkEditDialogs::clickEdit(Bookmarks &manager, int id)
{
    select(manager, entryOf(manager, m_store, id));
    QTest::mouseClick(manager.m_btnEdit, Qt::LeftButton);
}

void TestBookmarkEditDialogs::forms()
{
    editdlg folderForm;
    QCOMPARE(folderForm.objectName(), QStringLiteral("editdlg"));
    QCOMPARE(folderForm.size(), QSize(274, 81));
    QCOMPARE(folderForm.windowTitle(), QStringLiteral("Folder name"));
    QVERIFY(!folderForm.acceptDrops());
    QVERIFY(folderForm.m_btnOk->isDefault());

    editbookmark form;
    QCOMPARE(form.objectName(), QStringLiteral("editbookmark"));
    QCOMPARE(form.size(), QSize(303, 325));
    form.show();
    QCOMPARE(form.windowTitle(), QStringLiteral("Bookmark"));
    QVERIFY(form.m_comboApp->maximumWidth() <= 200);
    QVERIFY(!form.m_comboApp->isEditable());
    QCOMPARE(form.m_editPass->echoMode(), QLineEdit::Password);
    QVERIFY(form.m_labelHost->alignment() & Qt::AlignRight);
    // The host can be typed only for a remote server, the password only
    // while it is to be saved.
    QVERIFY(!form.m_editHost->isEnabled() && !form.m_labelHost->isEnabled());
    QTest::mouseClick(form.m_radioRemote, Qt::LeftButton);
    QVERIFY(form.m_editHost->isEnabled() && form.m_labelHost->isEnabled());
    QVERIFY(!form.m_radioLocal->isChecked());
    QTest::mouseClick(form.m_chbPasswd, Qt::LeftButton);
    QVERIFY(!form.m_editPass->isEnabled() && !form.m_txtPasswd->isEnabled());
    QTest::mouseClick(form.m_chbPasswd, Qt::LeftButton);
    QVERIFY(form.m_editPass->isEnabled() && form.m_txtPasswd->isEnabled());
}

void TestBookmarkEditDialogs::newBookmarkDefaults()
{
    auto manager = openManager();
    QVERIFY(runDialog<editbookmark>([&] { clickNew(*manager, false, 2); }, [](editbookmark *d) {
        QCOMPARE(d->objectName(), QStringLiteral("new_bookmark"));
        QVERIFY(qobject_cast<Bookmarks *>(d->parentWidget()));
        QCOMPARE(d->m_editName->text(), QStringLiteral("New connection"));
        QCOMPARE(d->m_editName->selectedText(), QStringLiteral("New connection"));
        QTRY_COMPARE(QApplication::focusWidget(), d->m_editName);
        QCOMPARE(d->m_editUser->text(), QStringLiteral("Admin"));
        QVERIFY(d->m_radioLocal->isChecked());
        QVERIFY(d->m_editHost->text().isEmpty());
        QVERIFY(!d->m_editHost->isEnabled());
        QVERIFY(d->m_chbPasswd->isChecked());
        QVERIFY(d->m_editPass->text().isEmpty());
        QVERIFY(d->m_editPass->isEnabled());
        QCOMPARE(d->m_comboApp->count(), 3);
        QCOMPARE(d->m_comboApp->currentIndex(), 0);
        QCOMPARE(d->m_comboApp->itemText(1), QStringLiteral("Beta"));
        QVERIFY(!d->m_comboApp->itemIcon(0).isNull());
        QVERIFY(d->m_comboApp->itemIcon(1).isNull());
    }));
    BookmarkItem &item = m_store.items[-7];
    QCOMPARE(item.name, QStringLiteral("New connection"));
    QCOMPARE(item.host, QStringLiteral("localhost"));
    QVERIFY(item.local);
    QCOMPARE(item.username, QStringLiteral("Admin"));
    QVERIFY(item.savePassword);
    QVERIFY(item.password.isEmpty());
    QCOMPARE(entryOf(*manager, m_store, -7)->text(2), QStringLiteral("localhost"));
}

void TestBookmarkEditDialogs::newBookmarkStores_data()
{
    QTest::addColumn<bool>("remote");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("keepPassword");
    QTest::addColumn<int>("plugin");   // combo entry; -1: no plug-in installed
    QTest::addColumn<QString>("storedHost");
    QTest::addColumn<QString>("storedPassword");
    QTest::addColumn<int>("application");
    QTest::addColumn<QString>("applicationColumn");
    QTest::addColumn<bool>("defaultIcon");

    QTest::newRow("remote") << true << "db.example.org" << true << 1 << "db.example.org" << "secret" << 7
                            << "Beta" << true;
    QTest::newRow("local ignores a typed host") << false << "db.example.org" << true << 1 << "localhost"
                                                << "secret" << 7 << "Beta" << true;
    QTest::newRow("password not kept") << true << "h" << false << 1 << "h" << "" << 7 << "Beta" << true;
    QTest::newRow("empty host is stored") << true << "" << true << 1 << "" << "secret" << 7 << "Beta" << true;
    // Plug-ins that share a name are told apart by the later one.
    QTest::newRow("first of two with one name") << false << "" << true << 0 << "localhost" << "secret" << 9
                                                << "Alpha" << false;
    QTest::newRow("no plug-in installed") << false << "" << true << -1 << "localhost" << "secret" << 0 << ""
                                          << true;
}

void TestBookmarkEditDialogs::newBookmarkStores()
{
    QFETCH(bool, remote);
    QFETCH(QString, host);
    QFETCH(bool, keepPassword);
    QFETCH(int, plugin);
    QFETCH(QString, storedHost);
    QFETCH(QString, storedPassword);
    QFETCH(int, application);
    QFETCH(QString, applicationColumn);
    QFETCH(bool, defaultIcon);
    if (plugin < 0)
        m_container->setRunInt(0, TovanKeys::Modules, 10000);

    auto manager = openManager();
    QVERIFY(runDialog<editbookmark>([&] { clickNew(*manager, false, 1); }, [&](editbookmark *d) {
        QCOMPARE(d->m_comboApp->count(), plugin < 0 ? 0 : 3);
        if (plugin >= 0)
            d->m_comboApp->setCurrentIndex(plugin);
        QTest::mouseClick(d->m_radioRemote, Qt::LeftButton);
        type(d->m_editHost, host);
        if (!remote)
            QTest::mouseClick(d->m_radioLocal, Qt::LeftButton);
        type(d->m_editPass, QStringLiteral("secret"));
        if (!keepPassword)
            QTest::mouseClick(d->m_chbPasswd, Qt::LeftButton);
    }));
    const BookmarkItem &item = m_store.items[-7];
    QCOMPARE(item.parent, 1);
    QCOMPARE(item.host, storedHost);
    QCOMPARE(item.local, !remote);
    QCOMPARE(item.password, storedPassword);
    QCOMPARE(item.savePassword, keepPassword);
    QCOMPARE(item.application, application);
    QTreeWidgetItem *entry = entryOf(*manager, m_store, -7);
    QCOMPARE(entry->text(1), applicationColumn);
    QCOMPARE(entry->text(2), storedHost);
    QCOMPARE(showsIcon(entry, QStringLiteral(":/images/bookmark.png")), defaultIcon);
}

void TestBookmarkEditDialogs::editShowsRecord_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("remote");
    QTest::addColumn<int>("comboEntry");
    QTest::addColumn<int>("storedApplication");
    QTest::newRow("remote, first plug-in") << -1 << true << 0 << 9;
    QTest::newRow("local") << -2 << false << 1 << 7;
    QTest::newRow("application not installed") << -3 << true << 0 << 9;
    QTest::newRow("second plug-in of one name") << -6 << true << 2 << 9;
}

void TestBookmarkEditDialogs::editShowsRecord()
{
    QFETCH(int, id);
    QFETCH(bool, remote);
    QFETCH(int, comboEntry);
    QFETCH(int, storedApplication);
    const BookmarkItem before = m_store.items[id];
    auto manager = openManager();
    QVERIFY(runDialog<editbookmark>([&] { clickEdit(*manager, id); }, [&](editbookmark *d) {
        QCOMPARE(d->objectName(), QStringLiteral("edit_bookmark"));
        QCOMPARE(d->m_editName->text(), before.name);
        QCOMPARE(d->m_editName->selectedText(), before.name);
        QTRY_COMPARE(QApplication::focusWidget(), d->m_editName);
        QCOMPARE(d->m_editUser->text(), before.username);
        QCOMPARE(d->m_editHost->text(), before.host);
        QCOMPARE(d->m_radioRemote->isChecked(), remote);
        QCOMPARE(d->m_editHost->isEnabled(), remote);
        QCOMPARE(d->m_comboApp->currentIndex(), comboEntry);
    }));
    const BookmarkItem &after = m_store.items[id];
    QCOMPARE(after.application, storedApplication);
    QCOMPARE(after.host, before.host);
    QCOMPARE(after.password, before.password);
    QCOMPARE(entryOf(*manager, m_store, id)->text(1), m_container->runString(10000 + comboEntry, TovanKeys::Name));
}

void TestBookmarkEditDialogs::passwordPlaceholder_data()
{
    QTest::addColumn<bool>("savedBefore");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("saved");
    QTest::newRow("untouched") << true << "" << "" << "pw-db1" << true;
    QTest::newRow("cleared") << true << "type" << "" << "" << true;
    QTest::newRow("new text") << true << "type" << "n3w" << "n3w" << true;
    QTest::newRow("the placeholder typed") << true << "type" << "*;'o[}*69" << "pw-db1" << true;
    QTest::newRow("save password unchecked") << true << "toggle" << "" << "" << false;
    QTest::newRow("save password checked, untouched") << false << "toggle" << "" << "pw-db1" << true;
    QTest::newRow("save password checked, typed") << false << "toggle type" << "x" << "x" << true;
}

void TestBookmarkEditDialogs::passwordPlaceholder()
{
    QFETCH(bool, savedBefore);
    QFETCH(QString, action);
    QFETCH(QString, typed);
    QFETCH(QString, password);
    QFETCH(bool, saved);
    m_store.items[-1].savePassword = savedBefore;
    auto manager = openManager();
    QVERIFY(runDialog<editbookmark>([&] { clickEdit(*manager, -1); }, [&](editbookmark *d) {
        QCOMPARE(d->m_editPass->text(), QStringLiteral("*;'o[}*69"));
        QCOMPARE(d->m_editPass->displayText().size(), 9);
        QVERIFY(!d->m_editPass->displayText().contains(QLatin1Char('o')));
        QCOMPARE(d->m_chbPasswd->isChecked(), savedBefore);
        QCOMPARE(d->m_editPass->isEnabled(), savedBefore);
        if (action.contains(QLatin1String("toggle")))
            QTest::mouseClick(d->m_chbPasswd, Qt::LeftButton);
        if (action.contains(QLatin1String("type")))
            type(d->m_editPass, typed);
    }));
    QCOMPARE(m_store.items[-1].password, password);
    QCOMPARE(m_store.items[-1].savePassword, saved);
}

void TestBookmarkEditDialogs::cancelChangesNothing_data()
{
    QTest::addColumn<QString>("run");
    QTest::newRow("new bookmark") << "new_bookmark";
    QTest::newRow("edit bookmark") << "edit_bookmark";
    QTest::newRow("new folder") << "new_folder";
    QTest::newRow("edit folder") << "edit_folder";
}

void TestBookmarkEditDialogs::cancelChangesNothing()
{
    QFETCH(QString, run);
    BookmarkStore before;
    before.items = m_store.items;
    before.folders = m_store.folders;
    before.order = m_store.order;
    auto manager = openManager();
    const QString treeBefore = shape(*manager);
    const bool folder = run.endsWith(QLatin1String("folder"));
    const int id = folder ? 12 : -1;
    const auto start = [&] {
        if (run.startsWith(QLatin1String("new")))
            clickNew(*manager, folder, id);
        else
            clickEdit(*manager, id);
    };
    if (folder) {
        QVERIFY(runDialog<editdlg>(start, [&](editdlg *d) {
            QCOMPARE(d->objectName(), run);
            type(d->m_editName, QStringLiteral("changed"));
        }, false));
    } else {
        QVERIFY(runDialog<editbookmark>(start, [&](editbookmark *d) {
            QCOMPARE(d->objectName(), run);
            type(d->m_editName, QStringLiteral("changed"));
            QTest::mouseClick(d->m_radioRemote, Qt::LeftButton);
            type(d->m_editHost, QStringLiteral("changed"));
            QTest::mouseClick(d->m_chbPasswd, Qt::LeftButton);
            d->m_comboApp->setCurrentIndex(1);
        }, false));
    }
    QVERIFY(m_store.sameContent(before));
    QCOMPARE(m_store.minItemId, -6);
    QCOMPARE(m_store.maxFolderId, 13);
    QCOMPARE(shape(*manager), treeBefore);
    QCOMPARE(entryOf(*manager, m_store, id)->text(0), before.items.contains(id) ? before.items[id].name
                                                                                : before.folders[id].name);
}

void TestBookmarkEditDialogs::folderNames()
{
    auto manager = openManager();
    QVERIFY(runDialog<editdlg>([&] { clickNew(*manager, true, 0); }, [](editdlg *d) {
        QCOMPARE(d->objectName(), QStringLiteral("new_folder"));
        QCOMPARE(d->m_editName->selectedText(), QStringLiteral("New folder"));
        QTRY_COMPARE(QApplication::focusWidget(), d->m_editName);
        type(d->m_editName, QString());
    }));
    QCOMPARE(m_store.folders[14].name, QString());
    QCOMPARE(entryOf(*manager, m_store, 14)->text(0), QString());

    QVERIFY(runDialog<editdlg>([&] { clickEdit(*manager, 11); }, [](editdlg *d) {
        QCOMPARE(d->objectName(), QStringLiteral("edit_folder"));
        QCOMPARE(d->m_editName->selectedText(), QStringLiteral("Servers"));
        type(d->m_editName, QStringLiteral("Renamed"));
    }));
    QCOMPARE(m_store.folders[11].name, QStringLiteral("Renamed"));
    QCOMPARE(entryOf(*manager, m_store, 11)->text(0), QStringLiteral("Renamed"));
}

void TestBookmarkEditDialogs::fieldsKeepLineLimits_data()
{
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("start");   // already in the field
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    const QString a = QStringLiteral("a");
    // "name:" + 994 bytes make a plain line of 999; "username:" + 990 too.
    QTest::newRow("plain name") << false << "name" << a.repeated(992) << "bcde" << a.repeated(992) + QLatin1String("bc");
    QTest::newRow("plain name, two-byte letter fits") << false << "name" << a.repeated(992) << "\u00e9"
                                                      << a.repeated(992) + QStringLiteral("\u00e9");
    QTest::newRow("plain name, two-byte letter too many") << false << "name" << a.repeated(993) << "\u00e9"
                                                          << a.repeated(993);
    QTest::newRow("plain user name") << false << "user" << a.repeated(988) << "bcde" << a.repeated(988) + QLatin1String("bc");
    QTest::newRow("plain host") << false << "host" << a.repeated(993) << "bc" << a.repeated(993) + QLatin1String("b");
    // 741 bytes of password make 988 Base64 characters.
    QTest::newRow("plain password") << false << "password" << a.repeated(739) << "bcd" << a.repeated(739) + QLatin1String("bc");
    // Encrypted, a line holds 747 bytes, since its Base64 form must fit 996.
    QTest::newRow("encrypted name") << true << "name" << a.repeated(740) << "bcd" << a.repeated(740) + QLatin1String("bc");
    QTest::newRow("encrypted user name") << true << "user" << a.repeated(737) << "bc" << a.repeated(737) + QLatin1String("b");
    QTest::newRow("encrypted password") << true << "password" << a.repeated(550) << "bcd" << a.repeated(550) + QLatin1String("bc");
    QTest::newRow("plain folder") << false << "folder" << a.repeated(992) << "bcd" << a.repeated(992) + QLatin1String("bc");
    QTest::newRow("encrypted folder") << true << "folder" << a.repeated(741) << "bc" << a.repeated(741) + QLatin1String("b");
}

void TestBookmarkEditDialogs::fieldsKeepLineLimits()
{
    QFETCH(bool, encrypted);
    QFETCH(QString, field);
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    m_encrypted = encrypted;
    auto manager = openManager();
    const auto fillIn = [&](QLineEdit *edit) {
        edit->setText(start);
        edit->setFocus();
        edit->end(false);
        typeKeys(edit, typed);
        QCOMPARE(edit->text(), expected);
        // A paste that would not fit is refused whole.
        edit->insert(QStringLiteral("zzz"));
        QCOMPARE(edit->text(), expected);
    };
    if (field == QLatin1String("folder")) {
        QVERIFY(runDialog<editdlg>([&] { clickNew(*manager, true, 0); },
                                   [&](editdlg *d) { fillIn(d->m_editName); }));
        QCOMPARE(m_store.folders[14].name, expected);
        return;
    }
    QVERIFY(runDialog<editbookmark>([&] { clickNew(*manager, false, 0); }, [&](editbookmark *d) {
        QTest::mouseClick(d->m_radioRemote, Qt::LeftButton);
        fillIn(field == QLatin1String("name")   ? d->m_editName
               : field == QLatin1String("user") ? d->m_editUser
               : field == QLatin1String("host") ? d->m_editHost
                                                : d->m_editPass);
    }));
    const BookmarkItem &item = m_store.items[-7];
    QCOMPARE(field == QLatin1String("name")   ? item.name
             : field == QLatin1String("user") ? item.username
             : field == QLatin1String("host") ? item.host
                                              : item.password,
             expected);
    QVERIFY(recordLinesFit(item, encrypted));
}

// A name read whole from an old file is shortened to what the file's mode
// holds when it is edited, so the field stays editable.
void TestBookmarkEditDialogs::longTextFromFileIsShortenedToFit()
{
    m_store.items[-1].name = QString(3000, QLatin1Char('n'));
    m_encrypted = true;
    auto manager = openManager();
    QVERIFY(runDialog<editbookmark>([&] { clickEdit(*manager, -1); }, [](editbookmark *d) {
        QCOMPARE(d->m_editName->text(), QString(742, QLatin1Char('n')));
        QTest::keyClick(d->m_editName, Qt::Key_End);
        QTest::keyClick(d->m_editName, Qt::Key_Backspace);
        QCOMPARE(d->m_editName->text().size(), 741);
    }));
    QCOMPARE(m_store.items[-1].name, QString(741, QLatin1Char('n')));
}

TOVAN_TEST_MAIN(TestBookmarkEditDialogs)
#include "tst_bookmarkeditdialogs.moc"
