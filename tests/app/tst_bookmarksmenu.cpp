// The Bookmarks menu and toolbar of the main window: what a store builds,
// what rebuilds leave behind, connecting from an entry or a button (directly
// with a stored password, with Shift as the log flag, or through the connect
// dialog), and managing a file that is still locked.
#include "consolefixture.h"
#include "modalscript.h"

#include "bookmarkbutton.h"
#include "bookmarks.h"
#include "connectdialog.h"
#include "enterpassword.h"
#include "encryptdlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolBar>

using namespace ConnectTest;

namespace {

bool shiftHeld = false;
Qt::KeyboardModifiers heldModifiers()
{
    return shiftHeld ? Qt::ShiftModifier : Qt::NoModifier;
}

const QString passphrase = QStringLiteral("open sesame");

QImage imageOf(const QIcon &icon)
{
    return icon.pixmap(QSize(17, 17)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Which picture an entry or button shows.
QString iconKind(const QIcon &icon, const QImage &pluginIcon)
{
    if (icon.isNull())
        return QStringLiteral("none");
    const QImage shown = imageOf(icon);
    if (shown == QImage(QStringLiteral(":/images/bookmark.png")).convertToFormat(QImage::Format_ARGB32))
        return QStringLiteral("bookmark");
    if (shown == QImage(QStringLiteral(":/images/folder_closed.png")).convertToFormat(QImage::Format_ARGB32))
        return QStringLiteral("folder");
    if (shown == pluginIcon)
        return QStringLiteral("plugin");
    return QStringLiteral("other");
}

QString describe(const QString &text, const QVariant &number, bool enabled, const QString &icon)
{
    return QStringLiteral("%1|%2|%3|%4").arg(text, number.toString(),
                                             enabled ? QStringLiteral("on") : QStringLiteral("off"), icon);
}

// Entries as "text|number|on/off|icon", separators as "-", a submenu's
// entries indented below it.
void dumpMenu(const QMenu *menu, const QImage &pluginIcon, QStringList &out, const QString &indent = QString())
{
    for (QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            out << indent + QLatin1Char('-');
            continue;
        }
        out << indent
                   + describe(action->text(), action->data(), action->isEnabled(),
                              iconKind(action->icon(), pluginIcon));
        if (auto *submenu = action->menu<QMenu *>())
            dumpMenu(submenu, pluginIcon, out, indent + QStringLiteral("  "));
    }
}

QList<BookmarkButton *> buttons(const QToolBar *toolbar)
{
    QList<BookmarkButton *> list;
    for (QAction *action : toolbar->actions())
        if (auto *button = qobject_cast<BookmarkButton *>(toolbar->widgetForAction(action)))
            list << button;
    return list;
}

QStringList dumpToolbar(const QToolBar *toolbar, const QImage &pluginIcon)
{
    QStringList out;
    for (const BookmarkButton *button : buttons(toolbar))
        out << describe(button->text(), button->id(), button->isEnabled(), iconKind(button->icon(), pluginIcon));
    return out;
}

// The entry with this number anywhere in the menu, or null.
QAction *entry(const QMenu *menu, int number)
{
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator() && action->data().toInt() == number)
            return action;
        if (auto *submenu = action->menu<QMenu *>())
            if (QAction *found = entry(submenu, number))
                return found;
    }
    return nullptr;
}

void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Records in order, one per string: "f <id> <parent> <name>" for a folder,
// "b <id> <parent> <application> <name>" for a bookmark (stored password,
// host "h<id>"), "x <id>" for an id in order without a record.
void fill(BookmarkStore &store, const QStringList &records)
{
    store.clear();
    for (const QString &record : records) {
        const QStringList f = record.split(QLatin1Char(' '));
        const int id = f.at(1).toInt();
        if (f.at(0) == QLatin1String("f")) {
            BookmarkFolder folder;
            folder.id = id;
            folder.parent = f.at(2).toInt();
            folder.name = f.at(3);
            store.folders.insert(id, folder);
        } else if (f.at(0) == QLatin1String("b")) {
            BookmarkItem item;
            item.id = id;
            item.parent = f.at(2).toInt();
            item.application = f.at(3).toInt();
            item.name = f.at(4);
            item.host = QStringLiteral("h%1").arg(-id);
            item.username = QStringLiteral("admin");
            item.password = QStringLiteral("pw");
            item.savePassword = true;
            store.items.insert(id, item);
        }
        store.order.append(id);
    }
}

BookmarkItem &bookmarkAt(WndAMain &window, int id)
{
    return window.bookmarkFile().store().items[id];
}

// The start-up load has run (it empties the store when there is no file).
bool loaded(WndAMain &window)
{
    return !window.bookmarksMenu()->actions().isEmpty();
}

QImage pluginIconOf(Console &c, int application)
{
    for (int section = 10000; section < c.value(0, TovanKeys::Modules); ++section) {
        if (c.value(section, TovanKeys::Id) != application)
            continue;
        int size = 0;
        const char *png = c.c().getData(section, TovanKeys::Icon16, &size);
        QImage image;
        image.loadFromData(reinterpret_cast<const uchar *>(png), size, "PNG");
        return image.convertToFormat(QImage::Format_ARGB32);
    }
    return QImage();
}

void typeInto(QLineEdit *edit, const QString &text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Runs step on a dialog and cancels whatever it leaves open, so a failed
// check inside the step cannot leave the test waiting on a modal dialog.
ModalScript::Step thenClose(const ModalScript::Step &step)
{
    return [step](QDialog *dialog) {
        step(dialog);
        if (dialog->isVisible())
            dialog->reject();
    };
}

ModalScript::Step answerPassphrase(const QString &text)
{
    return thenClose([text](QDialog *d) {
        auto *dialog = qobject_cast<EnterPassword *>(d);
        QVERIFY(dialog);
        if (!text.isEmpty()) {
            typeInto(dialog->m_edtPassword, text);
            QTest::mouseClick(dialog->PushButton19, Qt::LeftButton);
        }
        if (dialog->isVisible())
            QTest::mouseClick(dialog->PushButton20, Qt::LeftButton);
    });
}

// Writes the file "_admin.bkm" encrypted under passphrase: folder 11 holding
// bookmark -1 "db".
void writeLockedFile()
{
    BookmarkStore store;
    fill(store, {QStringLiteral("f 11 0 Servers"), QStringLiteral("b -1 11 4242 db")});
    BookmarkFile file(store);
    file.setPassphrase(passphrase.toLocal8Bit());
    QVERIFY(!file.saveBookmarks().failed());
}

} // namespace

class TestBookmarksMenu : public QObject
{
    Q_OBJECT

    QStringList m_messages;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(TovanTest::fixtureDir() + QStringLiteral("/good.dll")),
                 qPrintable(TovanTest::fixtureDir()));
        ConsoleMessage::setHandler([this](QMessageBox::Icon, const QString &text) { m_messages << text; });
        WndAMain::setModifierQuery(&heldModifiers);
    }

    void cleanupTestCase()
    {
        ConsoleMessage::setHandler({});
        WndAMain::setModifierQuery(nullptr);
    }

    void init()
    {
        store().clear();
        store().setValue(QStringLiteral("Admin/show_plugin_splash"), false);
        QFile::remove(BookmarkFile::defaultPath());
        QFile::remove(BookmarkFile::defaultPath() + QStringLiteral(".bak"));
        // What an earlier test's file was protected with is not this one's.
        QFile::remove(ProtectionMemory::stateFilePath());
        m_messages.clear();
        shiftHeld = false;
    }

    // Plug-ins: good.dll (application 4242, with an icon) and noicon.dll
    // (4243, without one); 999 is not installed.
    void structure_data()
    {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QStringList>("toolbar");

        const QString manage = QStringLiteral("&Manage bookmarks...|1|on|none");
        QTest::newRow("empty store") << QStringList() << QStringList{manage} << QStringList();
        QTest::newRow("one toolbar bookmark")
            << QStringList{QStringLiteral("b -1 1 4242 tb")} << QStringList{manage, QStringLiteral("-")}
            << QStringList{QStringLiteral("tb|1001|on|plugin")};
        QTest::newRow("nested folders, order kept")
            << QStringList{QStringLiteral("f 11 0 Servers"), QStringLiteral("b -3 11 4242 db"),
                           QStringLiteral("f 12 11 Deep"), QStringLiteral("b -7 12 4243 inner"),
                           QStringLiteral("b -2 11 999 web"), QStringLiteral("b -4 0 4242 top"),
                           QStringLiteral("f 13 0 Empty"), QStringLiteral("b -5 1 999 tb1"),
                           QStringLiteral("b -6 1 4243 tb2")}
            << QStringList{manage,
                           QStringLiteral("-"),
                           QStringLiteral("Servers|111|on|folder"),
                           QStringLiteral("  db|1003|on|plugin"),
                           QStringLiteral("  Deep|112|on|folder"),
                           QStringLiteral("    inner|1007|on|none"),
                           QStringLiteral("  web|1002|off|bookmark"),
                           QStringLiteral("top|1004|on|plugin"),
                           QStringLiteral("Empty|113|on|folder")}
            << QStringList{QStringLiteral("tb1|1005|off|bookmark"), QStringLiteral("tb2|1006|on|none")};
        // Records no file of this program holds, and names with "&".
        QTest::newRow("fallbacks to the top level")
            << QStringList{QStringLiteral("b -1 20 4242 lost"), QStringLiteral("f 14 1 OnToolbar"),
                           QStringLiteral("b -2 15 4242 early"), QStringLiteral("f 15 0 Late"),
                           QStringLiteral("f 5 0 Five"), QStringLiteral("b -4 5 4242 inFive"),
                           QStringLiteral("x -9"), QStringLiteral("x 16"), QStringLiteral("x -1"),
                           QStringLiteral("b -3 15 4242 R&D"), QStringLiteral("b -8 1 4242 A&B"),
                           QStringLiteral("b -2147483647 0 4242 far")}
            << QStringList{manage,
                           QStringLiteral("-"),
                           QStringLiteral("lost|1001|on|plugin"),
                           QStringLiteral("OnToolbar|114|on|folder"),
                           QStringLiteral("early|1002|on|plugin"),
                           QStringLiteral("Late|115|on|folder"),
                           QStringLiteral("  R&&D|1003|on|plugin"),
                           QStringLiteral("inFive|1004|on|plugin")}
            << QStringList{QStringLiteral("A&&B|1008|on|plugin")};
        // 10 is never handed out: the manager and the file take it for no
        // folder, and so does the menu.
        QTest::newRow("folder id 10")
            << QStringList{QStringLiteral("f 10 0 Ten"), QStringLiteral("b -1 10 4242 inTen")}
            << QStringList{manage, QStringLiteral("-"), QStringLiteral("inTen|1001|on|plugin")} << QStringList();
    }

    void structure()
    {
        QFETCH(QStringList, records);
        QFETCH(QStringList, menu);
        QFETCH(QStringList, toolbar);

        Console c({QStringLiteral("good.dll"), QStringLiteral("noicon.dll")});
        WndAMain &window = c.window();
        QTRY_VERIFY(loaded(window));
        fill(window.bookmarkFile().store(), records);
        window.slotMenuBookmarks();

        const QImage pluginIcon = pluginIconOf(c, 4242);
        QVERIFY(!pluginIcon.isNull());
        QStringList shownMenu;
        dumpMenu(window.bookmarksMenu(), pluginIcon, shownMenu);
        QCOMPARE(shownMenu, menu);
        QCOMPARE(dumpToolbar(window.bookmarksToolbar(), pluginIcon), toolbar);

        for (BookmarkButton *button : buttons(window.bookmarksToolbar())) {
            QCOMPARE(button->parentWidget(), window.bookmarksToolbar());
            QVERIFY(button->autoRaise());
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            // A name is no shortcut: "A&B" must not take Alt+B.
            QVERIFY(button->shortcut().isEmpty());
        }
    }

    // Every rebuild replaces what the one before built; one started from an
    // entry's or a button's own click leaves it whole until the click is over.
    void rebuildsLeaveNothingBehind()
    {
        Console c({QStringLiteral("good.dll")});
        WndAMain &window = c.window();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(loaded(window));
        fill(window.bookmarkFile().store(),
             {QStringLiteral("f 11 0 Servers"), QStringLiteral("f 12 11 Deep"), QStringLiteral("b -1 12 4242 a"),
              QStringLiteral("b -2 11 4242 b"), QStringLiteral("b -3 1 4242 tb"), QStringLiteral("b -4 1 4242 tb2")});

        const auto census = [&window] {
            flushDeferredDeletes();
            return QList<qsizetype>{window.bookmarksMenu()->findChildren<QObject *>().size(),
                                    window.bookmarksToolbar()->findChildren<QObject *>().size(),
                                    QApplication::allWidgets().size()};
        };
        window.slotMenuBookmarks();
        const QList<qsizetype> first = census();
        window.slotMenuBookmarks();
        QCOMPARE(census(), first);

        // Rebuilding from inside the click, in place of connecting.
        BookmarkButton *button = buttons(window.bookmarksToolbar()).value(0);
        QVERIFY(button);
        QObject::disconnect(button, nullptr, &window, nullptr);
        QObject::connect(button, &BookmarkButton::signalClicked, &window, &WndAMain::slotMenuBookmarks);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(census(), first);
        QCOMPARE(buttons(window.bookmarksToolbar()).size(), 2);

        QAction *inner = entry(window.bookmarksMenu(), 1001);
        QVERIFY(inner);
        QObject::disconnect(window.bookmarksMenu(), &QMenu::triggered, &window, nullptr);
        QObject::connect(window.bookmarksMenu(), &QMenu::triggered, &window, &WndAMain::slotMenuBookmarks);
        inner->trigger();
        QCOMPARE(census(), first);
        QVERIFY(entry(window.bookmarksMenu(), 1001));
        QCOMPARE(c.trace(FixtureTrace::Calls), 0);
    }

    // A stored password connects at once, from a folder's entry or from a
    // button alike, exactly once, with Shift as the log flag.
    void connectsDirectly_data()
    {
        QTest::addColumn<bool>("fromButton");
        QTest::addColumn<bool>("shift");
        QTest::newRow("entry in a folder") << false << false;
        QTest::newRow("entry in a folder, Shift") << false << true;
        QTest::newRow("button") << true << false;
        QTest::newRow("button, Shift") << true << true;
    }

    void connectsDirectly()
    {
        QFETCH(bool, fromButton);
        QFETCH(bool, shift);

        GreetingServer server(goodGreeting());
        Console c({QStringLiteral("good.dll")});
        WndAMain &window = c.window();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(loaded(window));
        fill(window.bookmarkFile().store(),
             {QStringLiteral("f 11 0 Servers"), QStringLiteral("b -1 11 4242 inner"),
              QStringLiteral("b -2 1 4242 tb")});
        for (const int id : {-1, -2}) {
            bookmarkAt(window, id).host = QStringLiteral("127.0.0.1:") + server.portText();
            bookmarkAt(window, id).username = QStringLiteral("operator");
            bookmarkAt(window, id).password = QStringLiteral("stored-pw");
        }
        window.slotMenuBookmarks();

        shiftHeld = shift;
        if (fromButton) {
            const QList<BookmarkButton *> list = buttons(window.bookmarksToolbar());
            QCOMPARE(list.size(), 1);
            QTest::mouseClick(list.at(0), Qt::LeftButton);
        } else {
            QAction *inner = entry(window.bookmarksMenu(), 1001);
            QVERIFY(inner);
            inner->trigger();
        }

        QCOMPARE(m_messages, QStringList());
        QCOMPARE(server.accepted(), 1);
        QCOMPARE(c.trace(FixtureTrace::Calls), 1);
        const int section = c.trace(FixtureTrace::LastSection);
        QCOMPARE(c.flag(section, TovanKeys::LastLog), shift);
        QCOMPARE(c.text(section, TovanKeys::LastHost), QStringLiteral("127.0.0.1"));
        QCOMPARE(c.text(section, TovanKeys::LastUser), QStringLiteral("operator"));
        QCOMPARE(c.text(section, TovanKeys::LastPasswd), QStringLiteral("stored-pw"));
    }

    // Choices that must not connect, whichever way they are reached.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("modules");
        QTest::addColumn<int>("application");
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("messages");

        const QStringList good{QStringLiteral("good.dll")};
        QTest::newRow("no plug-in registered")
            << QStringList() << 4242 << 1001 << QStringList{QStringLiteral("No administration plugin module loaded!")};
        QTest::newRow("application not installed") << good << 999 << 1001
                                                    << QStringList{QStringLiteral("Unknown application")};
        QTest::newRow("folder") << good << 4242 << 111 << QStringList();
        QTest::newRow("bookmark no longer there") << good << 4242 << 1005 << QStringList();
    }

    void refusals()
    {
        QFETCH(QStringList, modules);
        QFETCH(int, application);
        QFETCH(int, number);
        QFETCH(QStringList, messages);

        GreetingServer server(goodGreeting());
        Console c(modules);
        WndAMain &window = c.window();
        QTRY_VERIFY(loaded(window));
        fill(window.bookmarkFile().store(),
             {QStringLiteral("f 11 0 Servers"), QStringLiteral("b -1 11 %1 one").arg(application)});
        bookmarkAt(window, -1).host = QStringLiteral("127.0.0.1:") + server.portText();
        window.slotMenuBookmarks();

        ModalScript noDialogs({});
        window.slotPopupBookmarks(number);
        window.slotToolbarBookmarks(number);
        QCOMPARE(m_messages, messages + messages);
        QCOMPARE(noDialogs.unexpected(), 0);
        QCOMPARE(server.accepted(), 0);
        QCOMPARE(c.trace(FixtureTrace::Calls), 0);
    }

    // Without a stored password the connect dialog asks, filled in from the
    // bookmark; its own log flag counts, not Shift at the moment of choice.
    void connectDialogFilledIn_data()
    {
        QTest::addColumn<bool>("local");
        QTest::addColumn<int>("application");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("shownApplication");

        QTest::newRow("remote, connect") << false << 4243 << true << QStringLiteral("Iconless Server");
        QTest::newRow("local, cancel") << true << 4243 << false << QStringLiteral("Iconless Server");
        QTest::newRow("not installed: first application") << false << 999 << false << QStringLiteral("Fixture Server");
    }

    void connectDialogFilledIn()
    {
        QFETCH(bool, local);
        QFETCH(int, application);
        QFETCH(bool, accept);
        QFETCH(QString, shownApplication);

        GreetingServer server(GreetingServer::greeting(20, 4243, 1, 0) + QByteArray(1, NextByte));
        Console c({QStringLiteral("good.dll"), QStringLiteral("noicon.dll")});
        WndAMain &window = c.window();
        QTRY_VERIFY(loaded(window));
        fill(window.bookmarkFile().store(), {QStringLiteral("b -1 0 %1 ask").arg(application)});
        BookmarkItem &item = bookmarkAt(window, -1);
        item.host = local ? QStringLiteral("localhost") : QStringLiteral("127.0.0.1:") + server.portText();
        item.local = local;
        item.username = QStringLiteral("operator");
        item.password = QStringLiteral("not-to-be-shown");
        item.savePassword = false;
        window.slotMenuBookmarks();

        const QString expectedHost = local ? QString() : item.host;
        ModalScript script({thenClose([&](QDialog *d) {
            auto *dialog = dynamic_cast<ConnectDialog *>(d);
            QVERIFY(dialog);
            QCOMPARE(dialog->m_comboApp->currentText(), shownApplication);
            QCOMPARE(dialog->m_editUser->text(), QStringLiteral("operator"));
            QCOMPARE(dialog->m_editPass->text(), QString());
            QCOMPARE(dialog->m_radioLocal->isChecked(), local);
            QCOMPARE(dialog->m_radioRemote->isChecked(), !local);
            QCOMPARE(dialog->m_comboHost->currentText(), expectedHost);
            QTRY_COMPARE(QApplication::focusWidget(), dialog->m_editPass);
            if (accept) {
                QTest::keyClicks(dialog->m_editPass, QStringLiteral("typed-pw"));
                QTest::mouseClick(dialog->ButtonOk, Qt::LeftButton);
            } else {
                QTest::mouseClick(dialog->ButtonCancel, Qt::LeftButton);
            }
        })});
        shiftHeld = true;
        QAction *choice = entry(window.bookmarksMenu(), 1001);
        QVERIFY(choice);
        // A disabled entry is reached only from outside the menu.
        QCOMPARE(choice->isEnabled(), application != 999);
        if (choice->isEnabled())
            choice->trigger();
        else
            window.slotPopupBookmarks(1001);

        QVERIFY(script.finished());
        QCOMPARE(m_messages, QStringList());
        QCOMPARE(server.accepted(), accept ? 1 : 0);
        QCOMPARE(c.trace(FixtureTrace::Calls), accept ? 1 : 0);
        if (accept) {
            const int section = c.trace(FixtureTrace::LastSection);
            QCOMPARE(c.c().runString(FixtureTrace::Section, FixtureTrace::Module), QStringLiteral("noicon"));
            QCOMPARE(c.text(section, TovanKeys::LastPasswd), QStringLiteral("typed-pw"));
            QCOMPARE(c.text(section, TovanKeys::LastUser), QStringLiteral("operator"));
            QCOMPARE(c.flag(section, TovanKeys::LastLog), false);
        }
    }

    // The passphrase was refused at start-up. "Manage bookmarks..." asks for
    // it first, reads the file, and saves it encrypted when the manager is
    // closed by its close box; the menu follows. Cancelling opens nothing and
    // leaves the file alone. A damaged file is reported once it is read.
    void manageLockedFile_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("passphrase given") << passphrase << false;
        QTest::newRow("cancelled") << QString() << false;
        QTest::newRow("damaged file") << passphrase << true;
    }

    void manageLockedFile()
    {
        QFETCH(QString, given);
        QFETCH(bool, damaged);

        writeLockedFile();
        if (damaged) {
            QFile file(BookmarkFile::defaultPath());
            QVERIFY(file.open(QIODevice::Append));
            file.write("not a record\r\n");
        }
        const QByteArray before = readFile(BookmarkFile::defaultPath());

        // The first save after a damaged load asks, naming the kept copy.
        QStringList questions;
        ConsoleMessage::setQuestionHandler([&questions](const QString &text, const QString &yes, const QString &) {
            questions << text;
            return yes == QLatin1String("Save anyway");
        });
        const auto noQuestions = qScopeGuard([] { ConsoleMessage::setQuestionHandler({}); });

        Console c({QStringLiteral("good.dll")});
        WndAMain &window = c.window();
        {
            ModalScript refuse({answerPassphrase(QString())});
            QTRY_VERIFY(loaded(window));
            QVERIFY(refuse.finished());
        }
        BookmarkFile &file = window.bookmarkFile();
        QVERIFY(file.isEncrypted() && !file.isPassphraseKnown());
        QVERIFY(file.store().isEmpty());

        bool managerShown = false;
        int recordsShown = 0;
        ModalScript script({answerPassphrase(given), thenClose([&](QDialog *d) {
                                managerShown = qobject_cast<Bookmarks *>(d) != nullptr;
                                recordsShown = int(file.store().items.size() + file.store().folders.size());
                                // The manager edits the store in place.
                                file.store().items[-1].name = QStringLiteral("renamed");
                                d->close();
                            })});
        entry(window.bookmarksMenu(), 1)->trigger();

        const bool unlock = !given.isEmpty();
        QCOMPARE(script.unexpected(), 0);
        QCOMPARE(managerShown, unlock);
        if (!unlock) {
            QCOMPARE(readFile(BookmarkFile::defaultPath()), before);
            QVERIFY(file.store().isEmpty());
            QCOMPARE(m_messages, QStringList());
            return;
        }
        QCOMPARE(recordsShown, 2);
        QCOMPARE(m_messages.size(), damaged ? 1 : 0);
        QCOMPARE(questions.size(), damaged ? 1 : 0);
        if (damaged) {
            QCOMPARE(m_messages.at(0), file.damageMessage());
            QVERIFY(!file.keptCopyPath().isEmpty());
            QVERIFY2(questions.at(0).contains(file.keptCopyPath()), qPrintable(questions.at(0)));
            QCOMPARE(readFile(file.keptCopyPath()), before);
        }

        QTRY_VERIFY(entry(window.bookmarksMenu(), 1001));
        QCOMPARE(entry(window.bookmarksMenu(), 1001)->text(), QStringLiteral("renamed"));
        QVERIFY(readFile(BookmarkFile::defaultPath()).startsWith("encrypted:"));
        BookmarkStore reread;
        BookmarkFile again(reread);
        QCOMPARE(again.checkPassphrase(md5Digest(passphrase.toLocal8Bit())), int(BookmarkFile::PassphraseCorrect));
        again.setPassphrase(passphrase.toLocal8Bit());
        QCOMPARE(again.loadBookmarks(BookmarkFile::PassphrasePrompt()), int(BookmarkFile::Loaded));
        QCOMPARE(reread.items.value(-1).name, QStringLiteral("renamed"));
    }

    // A bookmark file that cannot be read is said at start-up, and the save
    // when the manager closes asks before it takes the file's place.
    // Another console saving the file: the menu shows its bookmarks without
    // a restart, and a save here keeps them.
    void outsideChangesReachTheMenu()
    {
        BookmarkStore initial;
        fill(initial, {QStringLiteral("b -1 0 4242 first")});
        QVERIFY(!BookmarkFile(initial).saveBookmarks().failed());
        Console c({QStringLiteral("good.dll")});
        WndAMain &window = c.window();
        QTRY_VERIFY(entry(window.bookmarksMenu(), 1000 - -1));

        BookmarkStore other;
        BookmarkFile otherFile(other);
        QCOMPARE(otherFile.loadBookmarks({}), int(BookmarkFile::Loaded));
        fill(other, {QStringLiteral("b -1 0 4242 first"), QStringLiteral("b -2 0 4242 second")});
        QCOMPARE(otherFile.saveBookmarks().status, BookmarkFile::SaveResult::Written);
        QTRY_VERIFY(entry(window.bookmarksMenu(), 1000 - -2));
        QCOMPARE(entry(window.bookmarksMenu(), 1000 - -2)->text(), QStringLiteral("second"));
        QCOMPARE(window.bookmarkFile().store().items.size(), 2);
    }

    // A missing file whose backup is there: the start offers it back.
    void missingFileOffersItsBackup()
    {
        BookmarkStore saved;
        fill(saved, {QStringLiteral("b -1 0 4242 kept")});
        BookmarkFile writer(saved, BookmarkFile::defaultPath() + QStringLiteral(".bak"));
        QVERIFY(!writer.saveBookmarks().failed());
        QStringList questions;
        ConsoleMessage::setQuestionHandler([&questions](const QString &text, const QString &, const QString &) {
            questions << text;
            return true;
        });
        const auto noQuestions = qScopeGuard([] { ConsoleMessage::setQuestionHandler({}); });

        Console c({QStringLiteral("good.dll")});
        WndAMain &window = c.window();
        QTRY_VERIFY(entry(window.bookmarksMenu(), 1000 - -1));
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions.at(0).contains(QStringLiteral(".bak")), qPrintable(questions.at(0)));
        QVERIFY(QFile::exists(BookmarkFile::defaultPath()));
    }

    void unreadableFileAtStartUp()
    {
        const QString path = BookmarkFile::defaultPath();
        QVERIFY(QDir().mkpath(path));
        const auto removeFolder = qScopeGuard([&path] { QDir(path).removeRecursively(); });
        QStringList questions;
        ConsoleMessage::setQuestionHandler([&questions](const QString &text, const QString &, const QString &) {
            questions << text;
            return false;
        });
        const auto noQuestions = qScopeGuard([] { ConsoleMessage::setQuestionHandler({}); });

        Console c({QStringLiteral("good.dll")});
        WndAMain &window = c.window();
        QTRY_COMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.at(0).contains(path), qPrintable(m_messages.at(0)));
        QVERIFY(questions.isEmpty());

        ModalScript script({thenClose([](QDialog *d) { d->close(); })});
        entry(window.bookmarksMenu(), 1)->trigger();
        QVERIFY(script.finished());
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions.at(0).contains(path), qPrintable(questions.at(0)));
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(m_messages.size(), 1);
    }

    // Changing the passphrase while locked reads the file first; damage met
    // there is reported too.
    void passphraseChangeWhileLockedReportsDamage()
    {
        writeLockedFile();
        {
            QFile file(BookmarkFile::defaultPath());
            QVERIFY(file.open(QIODevice::Append));
            file.write("not a record\r\n");
        }
        Console c({QStringLiteral("good.dll")});
        WndAMain &window = c.window();
        {
            ModalScript refuse({answerPassphrase(QString())});
            QTRY_VERIFY(loaded(window));
        }
        ModalScript script({answerPassphrase(passphrase), [](QDialog *d) {
                                QVERIFY(qobject_cast<encryptdlg *>(d));
                                d->reject();
                            }});
        window.slotPassword();
        QVERIFY(script.finished());
        QVERIFY(!window.bookmarkFile().damageMessage().isEmpty());
        QCOMPARE(m_messages, QStringList{window.bookmarkFile().damageMessage()});
        QVERIFY(entry(window.bookmarksMenu(), 1001));
    }
};

TOVAN_TEST_MAIN(TestBookmarksMenu)
#include "tst_bookmarksmenu.moc"
