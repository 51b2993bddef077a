// The quick-connect palette, driven with key events as a user types: it finds
// the right bookmark and connects to it (with Shift as the log flag), leaves
// a bookmark without its plug-in disabled, never shows or searches a saved
// password, asks for the passphrase of a locked file first, offers the
// recent hosts through the connect dialog and activates open sessions
// instead of connecting again.
#include "consolefixture.h"
#include "modalscript.h"

#include "connectdialog.h"
#include "enterpassword.h"
#include "quickconnect.h"
#include "tovan/desktop.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTreeView>

using namespace ConnectTest;

namespace {

const QString passphrase = QStringLiteral("open sesame");

BookmarkItem bookmark(int id, const QString &name, int application, const QString &host)
{
    BookmarkItem item;
    item.id = id;
    item.name = name;
    item.parent = 0;
    item.application = application;
    item.host = host;
    item.username = QStringLiteral("user%1").arg(-id);
    item.password = QStringLiteral("zebra-secret-%1").arg(-id);
    item.savePassword = true;
    return item;
}

// db-prod-01 (-1) and its neighbours, all on the greeting server; -4 is for
// an application that is not installed; -5 lies in folder 11 "Production".
void fill(BookmarkStore &store, const QString &host)
{
    store.clear();
    BookmarkFolder folder;
    folder.id = 11;
    folder.name = QStringLiteral("Production");
    store.folders.insert(11, folder);
    const BookmarkItem items[] = {
        bookmark(-1, QStringLiteral("db-prod-01"), 4242, host),
        bookmark(-2, QStringLiteral("db-test-02"), 4242, host),
        bookmark(-3, QStringLiteral("dashboard-prd"), 4242, host),
        bookmark(-4, QStringLiteral("legacy-db"), 999, host),
    };
    store.order = {-1, -2, -3, -4, 11, -5};
    for (const BookmarkItem &item : items)
        store.items.insert(item.id, item);
    BookmarkItem inFolder = bookmark(-5, QStringLiteral("mail"), 4242, host);
    inFolder.parent = 11;
    store.items.insert(-5, inFolder);
    store.maxFolderId = 11;
    store.minItemId = -5;
}

QuickConnect *palette(QDialog *dialog)
{
    return qobject_cast<QuickConnect *>(dialog);
}

// The rows as "name|host|source" and whether each can be chosen.
QStringList rows(const QuickConnect *p)
{
    QStringList out;
    const QuickConnectModel *model = p->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList columns;
        for (int column = 0; column < model->columnCount(); ++column)
            columns << model->index(row, column).data().toString();
        out << columns.join(QLatin1Char('|'))
                   + (model->flags(model->index(row, 0)).testFlag(Qt::ItemIsEnabled) ? QString()
                                                                                      : QStringLiteral(" (off)"));
    }
    return out;
}

// Runs step on the palette; a palette the step leaves open is closed with
// Escape, as a user would.
ModalScript::Step onPalette(const std::function<void(QuickConnect *)> &step)
{
    return [step](QDialog *d) {
        QuickConnect *p = palette(d);
        QVERIFY(p);
        step(p);
        if (p->isVisible())
            QTest::keyClick(p->queryEdit(), Qt::Key_Escape);
        if (p->isVisible())
            p->reject();
    };
}

void openPalette(WndAMain &window)
{
    // Ctrl+K as the user presses it on the main window.
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
}

} // namespace

class TestQuickConnect : public QObject
{
    Q_OBJECT

    QStringList m_messages;

private Q_SLOTS:
    void initTestCase()
    {
        ConsoleMessage::setHandler([this](QMessageBox::Icon, const QString &text) { m_messages << text; });
    }

    void cleanupTestCase() { ConsoleMessage::setHandler({}); }

    void init()
    {
        store().clear();
        store().setValue(QStringLiteral("Admin/show_plugin_splash"), false);
        QFile::remove(BookmarkFile::defaultPath());
        m_messages.clear();
    }

    // Typing finds the bookmark, best first; Enter (with or without Shift,
    // after moving down or not) connects to the one chosen with its stored
    // user and password.
    void typedQueryConnects_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("downs");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QString>("user");

        QTest::newRow("gaps and case") << "DBPRD" << 0 << false << "user1";
        QTest::newRow("Shift+Enter logs") << "dbprd" << 0 << true << "user1";
        QTest::newRow("down to the next match") << "dbprd" << 1 << false << "user3";
        QTest::newRow("by folder") << "product mail" << 0 << false << "user5";
        QTest::newRow("by user name") << "user2" << 0 << false << "user2";
    }

    void typedQueryConnects()
    {
        QFETCH(QString, typed);
        QFETCH(int, downs);
        QFETCH(bool, shift);
        QFETCH(QString, user);

        GreetingServer server(goodGreeting());
        Console c({QStringLiteral("good.dll")});
        WndAMain &window = c.window();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(!window.bookmarksMenu()->actions().isEmpty());
        fill(window.bookmarkFile().store(), QStringLiteral("127.0.0.1:") + server.portText());
        window.slotMenuBookmarks();

        QStringList firstRows;
        ModalScript script({onPalette([&](QuickConnect *p) {
            QTRY_COMPARE(QApplication::focusWidget(), p->queryEdit());
            QTest::keyClicks(p->queryEdit(), typed);
            firstRows = rows(p).mid(0, 2);
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(p->queryEdit(), Qt::Key_Down);
            QTest::keyClick(p->queryEdit(), Qt::Key_Return, shift ? Qt::ShiftModifier : Qt::NoModifier);
        })});
        openPalette(window);

        QVERIFY(script.finished());
        if (typed == QLatin1String("dbprd"))
            QCOMPARE(firstRows, (QStringList{QStringLiteral("db-prod-01|127.0.0.1:%1|Bookmarks menu").arg(server.port()),
                                             QStringLiteral("dashboard-prd|127.0.0.1:%1|Bookmarks menu").arg(server.port())}));
        QCOMPARE(m_messages, QStringList());
        QCOMPARE(server.accepted(), 1);
        QCOMPARE(c.trace(FixtureTrace::Calls), 1);
        const int section = c.trace(FixtureTrace::LastSection);
        QCOMPARE(c.text(section, TovanKeys::LastUser), user);
        QCOMPARE(c.text(section, TovanKeys::LastPasswd), QStringLiteral("zebra-secret-%1").arg(user.mid(4)));
        QCOMPARE(c.flag(section, TovanKeys::LastLog), shift);
    }

    // A bookmark whose plug-in is missing is listed, disabled, with the
    // reason; Enter on it connects nothing, and Escape closes the palette.
    // Saved passwords are neither shown nor searched.
    void disabledRowsAndPasswords()
    {
        GreetingServer server(goodGreeting());
        Console c({QStringLiteral("good.dll")});
        WndAMain &window = c.window();
        QTRY_VERIFY(!window.bookmarksMenu()->actions().isEmpty());
        fill(window.bookmarkFile().store(), QStringLiteral("127.0.0.1:") + server.portText());

        QStringList legacy;
        QStringList all;
        QStringList bySecret;
        bool closedByEscape = false;
        ModalScript script({[&](QDialog *d) {
            QuickConnect *p = palette(d);
            QVERIFY(p);
            all = rows(p);
            QTest::keyClicks(p->queryEdit(), QStringLiteral("legacy"));
            legacy = rows(p);
            QTest::keyClick(p->queryEdit(), Qt::Key_Return);
            QVERIFY(p->isVisible());
            p->queryEdit()->clear();
            QTest::keyClicks(p->queryEdit(), QStringLiteral("zebra"));
            bySecret = rows(p);
            QTest::keyClick(p->queryEdit(), Qt::Key_Escape);
            closedByEscape = !p->isVisible();
            if (p->isVisible())
                p->reject();
        }});
        window.quickConnectAction()->trigger();

        QVERIFY(script.finished());
        QVERIFY(closedByEscape);
        QCOMPARE(legacy, QStringList{QStringLiteral("legacy-db|127.0.0.1:%1|%2 (off)")
                                         .arg(server.portText(), QuickConnect::tr(
                                                  "Plug-in not installed"))});
        QCOMPARE(bySecret, QStringList());
        QCOMPARE(all.size(), 5);
        QVERIFY(!all.join(QLatin1Char(' ')).contains(QLatin1String("zebra")));
        QCOMPARE(server.accepted(), 0);
        QCOMPARE(c.trace(FixtureTrace::Calls), 0);
    }

    // Typing narrows the list from the one before; erasing widens it again
    // to what the shorter query finds afresh.
    void erasingWidens()
    {
        Console c({QStringLiteral("good.dll")});
        WndAMain &window = c.window();
        QTRY_VERIFY(!window.bookmarksMenu()->actions().isEmpty());
        fill(window.bookmarkFile().store(), QStringLiteral("10.0.0.1"));

        QStringList fresh;
        QStringList narrowed;
        QStringList erased;
        ModalScript script({onPalette([&](QuickConnect *p) {
            QTest::keyClicks(p->queryEdit(), QStringLiteral("db"));
            fresh = rows(p);
            QTest::keyClicks(p->queryEdit(), QStringLiteral("pr"));
            narrowed = rows(p);
            QTest::keyClick(p->queryEdit(), Qt::Key_Backspace);
            QTest::keyClick(p->queryEdit(), Qt::Key_Backspace);
            erased = rows(p);
        })});
        window.quickConnectAction()->trigger();
        QVERIFY(script.finished());
        QCOMPARE(narrowed.size(), 2);
        QVERIFY(fresh.size() > narrowed.size());
        QCOMPARE(erased, fresh);
    }

    // A locked file asks for its passphrase before the palette opens; given,
    // the bookmarks are searched (and the menu is filled); refused, the
    // palette says so and offers the rest.
    void lockedFile_data()
    {
        QTest::addColumn<bool>("unlock");
        QTest::newRow("passphrase given") << true;
        QTest::newRow("passphrase refused") << false;
    }

    void lockedFile()
    {
        QFETCH(bool, unlock);
        {
            BookmarkStore written;
            fill(written, QStringLiteral("db.example.org"));
            BookmarkFile file(written);
            file.setPassphrase(passphrase.toLocal8Bit());
            QVERIFY(!file.saveBookmarks().failed());
        }
        store().setValue(QStringLiteral("Admin/last_hosts"), QStringLiteral("recent.example.org"));

        Console c({QStringLiteral("good.dll")});
        WndAMain &window = c.window();
        const auto refuse = [](QDialog *d) {
            QVERIFY(qobject_cast<EnterPassword *>(d));
            d->reject();
        };
        {
            ModalScript atStart({refuse});
            QTRY_VERIFY(!window.bookmarksMenu()->actions().isEmpty());
        }
        QVERIFY(window.bookmarkFile().store().isEmpty());

        QStringList shown;
        QString note;
        const ModalScript::Step answer = [&](QDialog *d) {
            auto *dialog = qobject_cast<EnterPassword *>(d);
            QVERIFY(dialog);
            if (!unlock) {
                dialog->reject();
                return;
            }
            QTest::keyClicks(dialog->m_edtPassword, passphrase);
            QTest::keyClick(dialog->m_edtPassword, Qt::Key_Return);
        };
        ModalScript script({answer, onPalette([&](QuickConnect *p) {
                                QTest::keyClicks(p->queryEdit(), QStringLiteral("e"));
                                shown = rows(p);
                                note = p->findChild<QLabel *>(QStringLiteral("note"))->isVisibleTo(p)
                                    ? p->findChild<QLabel *>(QStringLiteral("note"))->text()
                                    : QString();
                            })});
        window.quickConnectAction()->trigger();
        QVERIFY(script.finished());

        QVERIFY(shown.contains(QStringLiteral("recent.example.org|recent.example.org|Recent host")));
        QCOMPARE(shown.contains(QStringLiteral("db-test-02|db.example.org|Bookmarks menu")), unlock);
        QCOMPARE(note.isEmpty(), unlock);
        QCOMPARE(window.bookmarkFile().isPassphraseKnown(), unlock);
        QCOMPARE(window.bookmarksMenu()->actions().size() > 1, unlock);
    }

    // A recent host opens the connect dialog with the host filled in.
    void recentHostFillsConnectDialog()
    {
        store().setValue(QStringLiteral("Admin/last_hosts"),
                         QStringLiteral("alpha.example.org\tdb-hist.example.org:7001"));
        store().setValue(QStringLiteral("Admin/last_user"), QStringLiteral("keeper"));
        store().setValue(QStringLiteral("Admin/last_local"), true);
        Console c({QStringLiteral("good.dll")});
        WndAMain &window = c.window();
        QTRY_VERIFY(!window.bookmarksMenu()->actions().isEmpty());

        QString host;
        QString user;
        bool remote = false;
        ModalScript script({onPalette([](QuickConnect *p) {
                                QTest::keyClicks(p->queryEdit(), QStringLiteral("dbhist"));
                                QTest::keyClick(p->queryEdit(), Qt::Key_Enter);
                            }),
                            [&](QDialog *d) {
                                auto *dialog = dynamic_cast<ConnectDialog *>(d);
                                QVERIFY(dialog);
                                host = dialog->m_comboHost->currentText();
                                user = dialog->m_editUser->text();
                                remote = dialog->m_radioRemote->isChecked();
                                dialog->reject();
                            }});
        window.quickConnectAction()->trigger();
        QVERIFY(script.finished());
        QCOMPARE(host, QStringLiteral("db-hist.example.org:7001"));
        QCOMPARE(user, QStringLiteral("keeper"));
        QVERIFY(remote);
        QCOMPARE(c.trace(FixtureTrace::Calls), 0);
    }

    // An open session is activated, not connected to again.
    void openSessionIsActivated()
    {
        GreetingServer server(goodGreeting());
        Console c({QStringLiteral("good.dll")});
        WndAMain &window = c.window();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!window.bookmarksMenu()->actions().isEmpty());
        c.c().setRunBool(FixtureTrace::Section, FixtureTrace::OpenWindow, true);
        c.connect(QStringLiteral("127.0.0.1:") + server.portText(), 10000, QStringLiteral("first-user"));
        c.connect(QStringLiteral("127.0.0.1:") + server.portText(), 10000, QStringLiteral("second-user"));
        const QList<QWidget *> windows = window.desktop()->windows();
        QCOMPARE(windows.size(), 2);
        QTRY_COMPARE(window.desktop()->activePluginWindow(), windows.at(1));

        QStringList shown;
        ModalScript script({onPalette([&](QuickConnect *p) {
            QTest::keyClicks(p->queryEdit(), QStringLiteral("first"));
            shown = rows(p);
            QTest::keyClick(p->queryEdit(), Qt::Key_Return);
        })});
        window.quickConnectAction()->trigger();
        QVERIFY(script.finished());

        QCOMPARE(shown, QStringList{QStringLiteral("%1|127.0.0.1:%2|Open session")
                                        .arg(windows.at(0)->windowTitle(), server.portText())});
        QTRY_COMPARE(window.desktop()->activePluginWindow(), windows.at(0));
        QCOMPARE(server.accepted(), 2);
        QCOMPARE(c.trace(FixtureTrace::Calls), 2);
    }
};

TOVAN_TEST_MAIN(TestQuickConnect)
#include "tst_quickconnect.moc"
