// The connect dialog: what it shows from the history, the host history it
// writes, the Shift log flag, the list of applications, and the Connect
// action of the main window from the dialog's widgets to a started plug-in.
#include "consolefixture.h"

#include "connectdialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

using namespace ConnectTest;

namespace {

QStringList items(const QComboBox *combo)
{
    QStringList result;
    for (int i = 0; i < combo->count(); ++i)
        result << combo->itemText(i);
    return result;
}

// A radio button stretched wider than its text only reacts to clicks on
// the indicator and the text.
void choose(QAbstractButton *radio)
{
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

void retype(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Acts on the connect dialog once the Connect action runs it. Whatever the
// act leaves open is cancelled, so a failing act cannot hang the test.
void whenDialogRuns(std::function<void(ConnectDialog &)> act, int tries = 500)
{
    QTimer::singleShot(10, qApp, [act, tries] {
        auto *dialog = dynamic_cast<ConnectDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            if (tries > 0)
                whenDialogRuns(act, tries - 1);
            return;
        }
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

QMap<QString, QVariant> storedSettings()
{
    QSettings s = store();
    QMap<QString, QVariant> result;
    for (const QString &key : s.allKeys())
        result.insert(key, s.value(key));
    return result;
}

} // namespace

class TestConnectDialog : public QObject
{
    Q_OBJECT

    QStringList m_messages;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(TovanTest::fixtureDir() + QStringLiteral("/sibling.dll")),
                 qPrintable(TovanTest::fixtureDir()));
        ConsoleMessage::setHandler([this](QMessageBox::Icon, const QString &text) { m_messages.append(text); });
    }

    void cleanupTestCase() { ConsoleMessage::setHandler({}); }

    void init()
    {
        store().clear();
        store().setValue(QStringLiteral("Admin/show_plugin_splash"), false);
        m_messages.clear();
    }

    // What the dialog shows from the stored history; an absent value is a
    // first start.
    void historyShown_data()
    {
        QTest::addColumn<QVariant>("hosts");
        QTest::addColumn<QVariant>("user");
        QTest::addColumn<QVariant>("local");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("shownUser");
        QTest::addColumn<bool>("shownLocal");
        QTest::addColumn<bool>("focusOnPassword");

        QTest::newRow("first start") << QVariant() << QVariant() << QVariant() << QStringList() << QStringLiteral("Admin")
                                     << true << true;
        QTest::newRow("first five fields, empty ones skipped")
            << QVariant(QStringLiteral("a\t\tb\tc\td\te\tf")) << QVariant(QStringLiteral("bob")) << QVariant(false)
            << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}
            << QStringLiteral("bob") << false << true;
        QTest::newRow("blank entries skipped")
            << QVariant(QStringLiteral(" \ta\t  \tb")) << QVariant(QStringLiteral("bob")) << QVariant(false)
            << QStringList{QStringLiteral("a"), QStringLiteral("b")} << QStringLiteral("bob") << false << true;
        QTest::newRow("empty user name") << QVariant(QStringLiteral("\tsrv")) << QVariant(QString()) << QVariant(true)
                                         << QStringList{QStringLiteral("srv")} << QStringLiteral("Admin") << true << false;
    }

    void historyShown()
    {
        QFETCH(QVariant, hosts);
        QFETCH(QVariant, user);
        QFETCH(QVariant, local);
        QFETCH(QStringList, listed);
        QFETCH(QString, shownUser);
        QFETCH(bool, shownLocal);
        QFETCH(bool, focusOnPassword);

        if (hosts.isValid())
            store().setValue(QStringLiteral("Admin/last_hosts"), hosts);
        if (user.isValid())
            store().setValue(QStringLiteral("Admin/last_user"), user);
        if (local.isValid())
            store().setValue(QStringLiteral("Admin/last_local"), local);

        QWidget mainWindow;
        KontContainer container;
        ConnectDialog dialog(&mainWindow, &container);
        QCOMPARE(dialog.parentWidget(), &mainWindow);
        QVERIFY(dialog.isModal());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        QCOMPARE(items(dialog.m_comboHost), listed);
        QCOMPARE(dialog.m_comboHost->currentText(), listed.value(0));
        QCOMPARE(dialog.m_editUser->text(), shownUser);
        QCOMPARE(dialog.m_radioLocal->isChecked(), shownLocal);
        QCOMPARE(dialog.m_radioRemote->isChecked(), !shownLocal);
        QCOMPARE(dialog.TextLabel1->isEnabled(), !shownLocal);
        QCOMPARE(dialog.m_comboHost->isEnabled(), !shownLocal);
        QCOMPARE(QApplication::focusWidget() == dialog.m_editPass, focusOnPassword);
        QVERIFY(!dialog.m_log);
    }

    // The host history Connect writes, the host handed on, and what the
    // next dialog lists. "typed" goes into the host field before a local
    // choice too, so a history written anyway would show.
    void hostHistory_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("remote");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("history");
        QTest::addColumn<QString>("handed");
        QTest::addColumn<QStringList>("listedNext");

        const QString abcde = QStringLiteral("a\tb\tc\td\te");
        const auto list = [](const char *tabbed) { return QString::fromLatin1(tabbed).split(QLatin1Char('\t')); };

        QTest::newRow("known host moves to the front")
            << abcde << true << QStringLiteral("b") << QStringLiteral("b\ta\tc\td\te") << QStringLiteral("b") << list("b\ta\tc\td\te");
        QTest::newRow("new host drops the oldest")
            << abcde << true << QStringLiteral("f") << QStringLiteral("f\ta\tb\tc\td") << QStringLiteral("f") << list("f\ta\tb\tc\td");
        QTest::newRow("spaces around the host dropped")
            << abcde << true << QStringLiteral("  f ") << QStringLiteral("f\ta\tb\tc\td") << QStringLiteral("f")
            << list("f\ta\tb\tc\td");
        QTest::newRow("blank entries of an older history dropped")
            << QStringLiteral("\ta\t \tb") << true << QStringLiteral("c") << QStringLiteral("c\ta\tb")
            << QStringLiteral("c") << list("c\ta\tb");
        QTest::newRow("case counts") << QStringLiteral("a\tB") << true << QStringLiteral("b") << QStringLiteral("b\ta\tB")
                                     << QStringLiteral("b") << list("b\ta\tB");
        QTest::newRow("prefix of a known host stays as typed")
            << QStringLiteral("server1") << true << QStringLiteral("server") << QStringLiteral("server\tserver1")
            << QStringLiteral("server") << list("server\tserver1");
        QTest::newRow("first host with port") << QString() << true << QStringLiteral("srv:8080") << QStringLiteral("srv:8080")
                                              << QStringLiteral("srv:8080") << list("srv:8080");
        QTest::newRow("local leaves the history") << abcde << false << QStringLiteral("zzz") << abcde
                                                  << QStringLiteral("localhost") << list("a\tb\tc\td\te");
    }

    void hostHistory()
    {
        QFETCH(QString, stored);
        QFETCH(bool, remote);
        QFETCH(QString, typed);
        QFETCH(QString, history);
        QFETCH(QString, handed);
        QFETCH(QStringList, listedNext);

        store().setValue(QStringLiteral("Admin/last_hosts"), stored);
        // Start from the other choice, so the click switches it.
        store().setValue(QStringLiteral("Admin/last_local"), remote);

        QWidget mainWindow;
        {
            KontContainer container;
            ConnectDialog dialog(&mainWindow, &container);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QLineEdit *hostEdit = dialog.m_comboHost->lineEdit();
            // Typed as a user does, with the focus in the field.
            const auto type = [&] {
                QTest::mouseClick(hostEdit, Qt::LeftButton);
                QTRY_VERIFY(hostEdit->hasFocus());
                retype(hostEdit, typed);
            };
            if (remote) {
                choose(dialog.m_radioRemote);
                QVERIFY(dialog.m_comboHost->isEnabled());
                type();
            } else {
                type();
                choose(dialog.m_radioLocal);
                QVERIFY(!dialog.m_comboHost->isEnabled());
            }
            QCOMPARE(dialog.m_comboHost->currentText(), typed);
            QCOMPARE(m_messages, QStringList());
            QTest::mouseClick(dialog.ButtonOk, Qt::LeftButton);

            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(dialog.host(), handed);
        }
        QCOMPARE(store().value(QStringLiteral("Admin/last_hosts")).toString(), history);
        QCOMPARE(store().value(QStringLiteral("Admin/last_local")).toString(), QVariant(!remote).toString());

        KontContainer fresh;
        ConnectDialog next(&mainWindow, &fresh);
        QCOMPARE(items(next.m_comboHost), listedNext);
    }

    // Remote with no host: a message, the dialog stays open, and the
    // history is not touched.
    void blankHostRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        QTest::newRow("spaces") << QStringLiteral("   ");
        QTest::newRow("a pasted tab") << QStringLiteral("\t");
    }

    void blankHostRefused()
    {
        QFETCH(QString, typed);
        store().setValue(QStringLiteral("Admin/last_local"), false);
        store().setValue(QStringLiteral("Admin/last_hosts"), QStringLiteral("a\tb"));
        QWidget mainWindow;
        KontContainer container;
        ConnectDialog dialog(&mainWindow, &container);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QLineEdit *hostEdit = dialog.m_comboHost->lineEdit();
        hostEdit->selectAll();
        hostEdit->insert(typed);
        QTest::mouseClick(dialog.ButtonOk, Qt::LeftButton);

        QCOMPARE(m_messages, QStringList{QStringLiteral("Enter the name or IP address of the remote computer.")});
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(store().value(QStringLiteral("Admin/last_hosts")).toString(), QStringLiteral("a\tb"));
        QVERIFY(!store().contains(QStringLiteral("Admin/last_user")));
    }

    // A pasted tab cannot split a host in two history entries.
    void pastedTabInHost()
    {
        store().setValue(QStringLiteral("Admin/last_local"), false);
        store().setValue(QStringLiteral("Admin/last_hosts"), QStringLiteral("a\tb"));
        QWidget mainWindow;
        KontContainer container;
        ConnectDialog dialog(&mainWindow, &container);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QLineEdit *hostEdit = dialog.m_comboHost->lineEdit();
        hostEdit->selectAll();
        hostEdit->insert(QStringLiteral("db\t1.example"));
        QTest::mouseClick(dialog.ButtonOk, Qt::LeftButton);
        QCOMPARE(dialog.host(), QStringLiteral("db1.example"));
        QCOMPARE(store().value(QStringLiteral("Admin/last_hosts")).toString(), QStringLiteral("db1.example\ta\tb"));
    }

    // Shift held at a key press in the user or password field asks for
    // logging; releasing Shift takes it back. Shift+Enter connects like Enter.
    void logFlag_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("capitalFirst");
        QTest::addColumn<bool>("shiftEnter");
        QTest::addColumn<bool>("log");

        QTest::newRow("Shift+Enter in password") << QStringLiteral("password") << false << true << true;
        QTest::newRow("Shift+Enter in user") << QStringLiteral("user") << false << true << true;
        QTest::newRow("capital letter, then Enter") << QStringLiteral("password") << true << false << false;
        QTest::newRow("capital letter in user, then Enter") << QStringLiteral("user") << true << false << false;
        QTest::newRow("capital letter, then Shift+Enter") << QStringLiteral("password") << true << true << true;
        QTest::newRow("plain Enter") << QStringLiteral("password") << false << false << false;
        QTest::newRow("Shift+Enter in host") << QStringLiteral("host") << false << true << false;
    }

    void logFlag()
    {
        QFETCH(QString, field);
        QFETCH(bool, capitalFirst);
        QFETCH(bool, shiftEnter);
        QFETCH(bool, log);

        store().setValue(QStringLiteral("Admin/last_local"), false);
        store().setValue(QStringLiteral("Admin/last_hosts"), QStringLiteral("srv"));
        QWidget mainWindow;
        KontContainer container;
        ConnectDialog dialog(&mainWindow, &container);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        QWidget *target = field == QLatin1String("user")       ? static_cast<QWidget *>(dialog.m_editUser)
                          : field == QLatin1String("password") ? static_cast<QWidget *>(dialog.m_editPass)
                                                               : static_cast<QWidget *>(dialog.m_comboHost);
        target->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), target);

        if (capitalFirst) {
            QTest::keyClick(target, Qt::Key_A, Qt::ShiftModifier); // press and release Shift around it
            QVERIFY(dialog.isVisible());
        }
        // The user lets go of Shift only after the dialog has closed.
        if (shiftEnter)
            QTest::keyPress(target, Qt::Key_Return, Qt::ShiftModifier);
        else
            QTest::keyClick(target, Qt::Key_Return);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.m_log, log);
    }

    // Filled in for a known connection (a bookmark): the host history stays
    // listed, the typing starts in the password field.
    void prefill_data()
    {
        QTest::addColumn<bool>("local");
        QTest::addColumn<QString>("shownHost");
        QTest::addColumn<QString>("handed");

        QTest::newRow("remote") << false << QStringLiteral("srv:9") << QStringLiteral("srv:9");
        QTest::newRow("local") << true << QString() << QStringLiteral("localhost");
    }

    void prefill()
    {
        QFETCH(bool, local);
        QFETCH(QString, shownHost);
        QFETCH(QString, handed);

        store().setValue(QStringLiteral("Admin/last_hosts"), QStringLiteral("a\tb"));
        store().setValue(QStringLiteral("Admin/last_user"), QString());
        store().setValue(QStringLiteral("Admin/last_local"), !local);
        QWidget mainWindow;
        KontContainer container;
        ConnectDialog dialog(&mainWindow, &container);
        dialog.setConnection(local, QStringLiteral("srv:9"), QStringLiteral("u"), QStringLiteral("p"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        QCOMPARE(items(dialog.m_comboHost), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(dialog.m_comboHost->currentText(), shownHost);
        QCOMPARE(dialog.m_radioLocal->isChecked(), local);
        QCOMPARE(dialog.m_comboHost->isEnabled(), !local);
        QCOMPARE(dialog.m_editUser->text(), QStringLiteral("u"));
        QCOMPARE(dialog.m_editPass->text(), QStringLiteral("p"));
        QCOMPARE(dialog.host(), handed);
        QTRY_COMPARE(QApplication::focusWidget(), dialog.m_editPass);
    }

    // Shift let go while another widget has the focus still takes the log
    // flag back.
    void shiftReleasedOutsideTheFields()
    {
        QWidget mainWindow;
        KontContainer container;
        ConnectDialog dialog(&mainWindow, &container);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTRY_COMPARE(QApplication::focusWidget(), dialog.m_editPass);

        QTest::keyPress(dialog.m_editPass, Qt::Key_A, Qt::ShiftModifier);
        QVERIFY(dialog.m_log);
        choose(dialog.m_radioRemote);
        QTRY_COMPARE(QApplication::focusWidget(), dialog.m_radioRemote);
        QTest::keyRelease(dialog.m_radioRemote, Qt::Key_Shift);
        dialog.m_comboHost->setEditText(QStringLiteral("srv"));
        QTest::mouseClick(dialog.ButtonOk, Qt::LeftButton);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.m_log);
    }

    // The application list: every "menu_item" plug-in once, ordered by id,
    // registration order within one id, icons where the plug-in has one,
    // and the last chosen id current.
    void applicationList_data()
    {
        QTest::addColumn<QVariant>("lastModule");
        QTest::addColumn<QString>("current");

        QTest::newRow("first start") << QVariant() << QStringLiteral("Fixture Server");
        QTest::newRow("last chosen") << QVariant(4243) << QStringLiteral("Iconless Server");
    }

    void applicationList()
    {
        QFETCH(QVariant, lastModule);
        QFETCH(QString, current);

        if (lastModule.isValid())
            store().setValue(QStringLiteral("Admin/last_module"), lastModule);
        // Registration follows the file names, so ids come in descending.
        Console console({QStringLiteral("Tool.DLL>a.dll"), QStringLiteral("noicon.dll>b.dll"), QStringLiteral("good.dll>c.dll"),
                         QStringLiteral("good2.dll>d.dll"), QStringLiteral("sibling.dll>e.dll")});
        QCOMPARE(console.value(0, TovanKeys::Modules), 10005);

        QStringList names;
        QList<bool> icons;
        QList<int> sections;
        QString shown;
        bool ran = false;
        whenDialogRuns([&](ConnectDialog &dialog) {
            ran = true;
            for (int i = 0; i < dialog.m_comboApp->count(); ++i) {
                names << dialog.m_comboApp->itemText(i);
                QVERIFY(!dialog.m_comboApp->itemIcon(i).isNull());
                icons << TovanTest::iconIsDrawn(dialog.m_comboApp->itemIcon(i));
                sections << dialog.m_comboApp->itemData(i).toInt();
            }
            shown = dialog.m_comboApp->currentText();
            // Every name fits the list whole, in any language's layout: the
            // list asks for that much room at the least.
            for (int i = 0; i < dialog.m_comboApp->count(); ++i) {
                const int needed = dialog.m_comboApp->fontMetrics().horizontalAdvance(dialog.m_comboApp->itemText(i))
                                 + dialog.m_comboApp->iconSize().width();
                QVERIFY2(dialog.m_comboApp->minimumSizeHint().width() > needed, qPrintable(dialog.m_comboApp->itemText(i)));
                QVERIFY(dialog.m_comboApp->width() >= dialog.m_comboApp->minimumSizeHint().width());
            }
            QTest::mouseClick(dialog.ButtonCancel, Qt::LeftButton);
        });
        console.window().slotActionConnect();

        QVERIFY(ran);
        QCOMPARE(names, (QStringList{QStringLiteral("Fixture Server"), QStringLiteral("Fixture Sibling"),
                                     QStringLiteral("Iconless Server"), QStringLiteral("Tool Server")}));
        QCOMPARE(icons, (QList<bool>{true, true, false, true}));
        QCOMPARE(sections, (QList<int>{10002, 10004, 10001, 10000}));
        QCOMPARE(shown, current);
    }

    // Cancel after changing every field: no setting changes, nothing connects.
    void cancelWritesNothing()
    {
        GreetingServer server(goodGreeting());
        store().setValue(QStringLiteral("Admin/last_hosts"), QStringLiteral("a\tb"));
        store().setValue(QStringLiteral("Admin/last_user"), QStringLiteral("bob"));
        store().setValue(QStringLiteral("Admin/last_local"), true);
        store().setValue(QStringLiteral("Admin/last_module"), 999);
        Console console({QStringLiteral("good.dll")});
        const QMap<QString, QVariant> before = storedSettings();

        bool ran = false;
        whenDialogRuns([&](ConnectDialog &dialog) {
            ran = true;
            choose(dialog.m_radioRemote);
            retype(dialog.m_comboHost->lineEdit(), QStringLiteral("127.0.0.1:") + server.portText());
            retype(dialog.m_editUser, QStringLiteral("eve"));
            QTest::keyClicks(dialog.m_editPass, QStringLiteral("pw"));
            QTest::mouseClick(dialog.ButtonCancel, Qt::LeftButton);
        });
        console.window().slotActionConnect();

        QVERIFY(ran);
        QCOMPARE(storedSettings(), before);
        QCOMPARE(server.accepted(), 0);
        QCOMPARE(console.trace(FixtureTrace::Calls), 0);
        QCOMPARE(m_messages, QStringList());
    }

    // End to end: a remote host with port typed into the dialog, Shift+Enter
    // in the password field; the plug-in gets the socket and the values, and
    // the history is saved.
    void connectRemote()
    {
        GreetingServer server(goodGreeting());
        Console console({QStringLiteral("good.dll")});
        const QString host = QStringLiteral("127.0.0.1:") + server.portText();

        whenDialogRuns([&](ConnectDialog &dialog) {
            choose(dialog.m_radioRemote);
            retype(dialog.m_comboHost->lineEdit(), host);
            retype(dialog.m_editUser, QStringLiteral("root"));
            QTest::keyClicks(dialog.m_editPass, QStringLiteral("pw"));
            QTest::keyPress(dialog.m_editPass, Qt::Key_Return, Qt::ShiftModifier);
        });
        console.window().slotActionConnect();

        QCOMPARE(m_messages, QStringList());
        QCOMPARE(console.trace(FixtureTrace::Calls), 1);
        QCOMPARE(console.text(FixtureTrace::Section, FixtureTrace::Module), QStringLiteral("good"));
        QCOMPARE(console.trace(FixtureTrace::NextByte), int(NextByte));
        QCOMPARE(console.text(10000, TovanKeys::LastHost), QStringLiteral("127.0.0.1"));
        QCOMPARE(console.text(10000, TovanKeys::LastPort), server.portText());
        QCOMPARE(console.text(10000, TovanKeys::LastUser), QStringLiteral("root"));
        QCOMPARE(console.text(10000, TovanKeys::LastPasswd), QStringLiteral("pw"));
        QVERIFY(console.flag(10000, TovanKeys::LastLog));

        QCOMPARE(store().value(QStringLiteral("Admin/last_hosts")).toString(), host);
        QCOMPARE(store().value(QStringLiteral("Admin/last_user")).toString(), QStringLiteral("root"));
        QCOMPARE(store().value(QStringLiteral("Admin/last_local")).toString(), QStringLiteral("false"));
        QCOMPARE(store().value(QStringLiteral("Admin/last_module")).toInt(), 4242);
        QVERIFY(!store().contains(QStringLiteral("Admin/last_passwd")));
    }

    // End to end on this computer, choosing the second of two plug-ins that
    // share an application id: its own section supplies the port, so each
    // plug-in's own server is reached; the host is "localhost" and the
    // remote history stays untouched.
    void connectLocalToSharedId()
    {
        GreetingServer first(goodGreeting());
        GreetingServer second(GreetingServer::greeting(20, 4242, 6, 1) + QByteArray(1, NextByte));
        Console console({QStringLiteral("good.dll"), QStringLiteral("sibling.dll")});
        console.c().setRunInt(10000, TovanKeys::DefaultPort, first.port());
        console.c().setRunInt(10001, TovanKeys::DefaultPort, second.port());

        QString chosen;
        whenDialogRuns([&](ConnectDialog &dialog) {
            QVERIFY(dialog.m_radioLocal->isChecked());
            QTest::keyClick(dialog.m_comboApp, Qt::Key_Down);
            chosen = dialog.m_comboApp->currentText();
            QTest::mouseClick(dialog.ButtonOk, Qt::LeftButton);
        });
        console.window().slotActionConnect();

        QCOMPARE(chosen, QStringLiteral("Fixture Sibling"));
        QCOMPARE(m_messages, QStringList());
        QCOMPARE(first.accepted(), 0);
        QCOMPARE(second.accepted(), 1);
        QCOMPARE(console.text(FixtureTrace::Section, FixtureTrace::Module), QStringLiteral("sibling"));
        QCOMPARE(console.trace(FixtureTrace::LastSection), 10001);
        QCOMPARE(console.text(10001, TovanKeys::LastHost), QStringLiteral("localhost"));
        QCOMPARE(console.text(10001, TovanKeys::LastUser), QStringLiteral("Admin"));
        QVERIFY(!console.flag(10001, TovanKeys::LastLog));
        QVERIFY(!store().contains(QStringLiteral("Admin/last_hosts")));
        QCOMPARE(store().value(QStringLiteral("Admin/last_local")).toString(), QStringLiteral("true"));
        QCOMPARE(store().value(QStringLiteral("Admin/last_module")).toInt(), 4242);
    }
};

TOVAN_TEST_MAIN(TestConnectDialog)
#include "tst_connectdialog.moc"
