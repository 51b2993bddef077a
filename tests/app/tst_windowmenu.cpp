#include "tovantest.h"
#include "standinwindow.h"

#include "helpviewer.h"
#include "languages.h"
#include "listwindow.h"
#include "ttoolbar.h"
#include "wndamain.h"
#include "tovan/desktop.h"
#include "tovan/plugininterface.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>

#include <memory>

namespace {

// Menu entries as "text|number", separators as "-".
QStringList entries(const QMenu *menu)
{
    QStringList list;
    for (const QAction *action : menu->actions())
        list << (action->isSeparator() ? QStringLiteral("-")
                                       : action->text() + QLatin1Char('|') + action->data().toString());
    return list;
}

QList<WindowButton *> buttons(const QToolBar *toolbar)
{
    QList<WindowButton *> list;
    for (QAction *action : toolbar->actions())
        if (auto *button = qobject_cast<WindowButton *>(toolbar->widgetForAction(action)))
            list << button;
    return list;
}

// The first window's caption carries " - " twice; the others are
// "<server> - <what>" as plug-ins caption them.
QString caption(int n)
{
    return n == 1 ? QStringLiteral("alpha - beta - Gamma") : QStringLiteral("srv%1 - Panel %1").arg(n);
}

QString buttonText(int n)
{
    return n == 1 ? QStringLiteral("Gamma") : QStringLiteral("Panel %1").arg(n);
}

void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A console with an empty plug-in folder, shown, holding stand-in windows.
struct Console
{
    std::unique_ptr<WndAMain> main = std::make_unique<WndAMain>();
    QList<QPointer<StandInWindow>> windows;

    Console()
    {
        main->resize(900, 600);
        main->show();
        main->activateWindow();
    }

    StandInWindow *add(const QString &title, int section = 10000)
    {
        auto *window = new StandInWindow(title, section);
        window->resize(200, 120);
        main->desktop()->addWindow(window);
        windows << window;
        return window;
    }

    void addNumbered(int count)
    {
        for (int n = 1; n <= count; ++n)
            add(caption(n));
    }

    // All frames at one place, so neither tiled nor cascaded.
    void stack()
    {
        for (const auto &window : std::as_const(windows))
            window->parentWidget()->setGeometry(10, 10, 200, 150);
    }

    // How the frames of the remaining windows lie: "stacked" (all at one
    // place), "tiled" (none overlaps another), "cascaded" (overlapping, each
    // at its own place) or "other".
    QString arrangement() const
    {
        QList<QRect> frames;
        for (const auto &window : windows)
            if (window)
                frames << window->parentWidget()->geometry();
        bool samePlace = true, apart = true, ownPlaces = true;
        for (int i = 0; i < frames.size(); ++i) {
            for (int j = i + 1; j < frames.size(); ++j) {
                samePlace = samePlace && frames[i] == frames[j];
                apart = apart && !frames[i].intersects(frames[j]);
                ownPlaces = ownPlaces && frames[i].topLeft() != frames[j].topLeft();
            }
        }
        return samePlace ? QStringLiteral("stacked")
             : apart     ? QStringLiteral("tiled")
             : ownPlaces ? QStringLiteral("cascaded")
                         : QStringLiteral("other");
    }

    // 1-based; 0 when no window is active.
    int activeNumber() const
    {
        return int(windows.indexOf(main->desktop()->activePluginWindow())) + 1;
    }
};

} // namespace

class TestWindowMenu : public QObject
{
    Q_OBJECT

    QTemporaryDir m_noPlugins;
    QTemporaryDir m_helpFolder;
    QList<QUrl> m_openedHelp;

private Q_SLOTS:
    void initTestCase()
    {
        WndAMain::setPluginDirectory(m_noPlugins.path());
        setLanguageFolder(m_helpFolder.path());
        // No usable system language: Automatic means English, so only the
        // stored preferences choose another help file.
        setSystemLanguage(QStringLiteral("C"));
        setHelpOpener([this](const QUrl &url) { m_openedHelp << url; });
    }

    void init()
    {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tovan")).clear();
        m_openedHelp.clear();
    }

    void menuAndToolbar_data()
    {
        const QStringList ten = {
            QStringLiteral("&1 alpha - beta - Gamma|1"), QStringLiteral("&2 srv2 - Panel 2|2"),
            QStringLiteral("&3 srv3 - Panel 3|3"), QStringLiteral("&4 srv4 - Panel 4|4"),
            QStringLiteral("&5 srv5 - Panel 5|5"), QStringLiteral("&6 srv6 - Panel 6|6"),
            QStringLiteral("&7 srv7 - Panel 7|7"), QStringLiteral("&8 srv8 - Panel 8|8"),
            QStringLiteral("&9 srv9 - Panel 9|9"), QStringLiteral("1&0 srv10 - Panel 10|10")};
        const QStringList head = {QStringLiteral("&Cascade|100"), QStringLiteral("&Tile|101"), QStringLiteral("-")};
        const QStringList tail = {QStringLiteral("-"), QStringLiteral("&Windows...|102")};

        QTest::addColumn<int>("count");
        QTest::addColumn<int>("active"); // 1-based
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<int>("buttonCount");

        QTest::newRow("empty") << 0 << 0
                               << QStringList{QStringLiteral("&Cascade|100"), QStringLiteral("&Tile|101"),
                                              QStringLiteral("-"), QStringLiteral("&Windows...|102")}
                               << 0;
        QTest::newRow("three, second active") << 3 << 2 << head + ten.mid(0, 3) + tail << 3;
        QTest::newRow("ten, tenth active") << 10 << 10 << head + ten + tail << 10;
        QTest::newRow("eleven: button, no entry") << 11 << 11 << head + ten + tail << 11;
        QTest::newRow("forty-one: the last gets nothing") << 41 << 41 << head + ten + tail << 40;
    }

    void menuAndToolbar()
    {
        QFETCH(int, count);
        QFETCH(int, active);
        QFETCH(QStringList, menu);
        QFETCH(int, buttonCount);

        Console c;
        c.addNumbered(count);
        if (active)
            c.main->desktop()->activateWindow(c.windows.at(active - 1));
        QCOMPARE(c.activeNumber(), active);

        QMenu *windowMenu = c.main->windowMenu();
        QCOMPARE(entries(windowMenu), menu);
        QVERIFY(!windowMenu->actions().at(0)->icon().isNull());
        QVERIFY(!windowMenu->actions().at(1)->icon().isNull());
        for (QAction *entry : windowMenu->actions()) {
            const int n = entry->data().toInt();
            if (n >= 1 && n <= 10)
                QCOMPARE(entry->isChecked(), n == active);
        }

        const QList<WindowButton *> shown = buttons(c.main->windowsToolbar());
        QCOMPARE(shown.size(), buttonCount);
        for (int i = 0; i < shown.size(); ++i) {
            QCOMPARE(shown.at(i)->text(), buttonText(i + 1));
            QCOMPARE(shown.at(i)->number(), i + 1);
            QVERIFY(shown.at(i)->isCheckable());
            QCOMPARE(shown.at(i)->isChecked(), i + 1 == active);
        }
        QCOMPARE(c.main->windowsToolbar()->isVisible(), count > 0);
        QCOMPARE(c.main->disconnectAction()->isEnabled(), active > 0);
        QCOMPARE(entries(c.main->helpMenu()), (QStringList{QStringLiteral("&Plug-ins...|"), QStringLiteral("&About|")}));
    }

    // The click's own rebuild replaces the clicked button; the button must
    // outlive the delivery of its click. Buttons beyond the menu's ten work too.
    void buttonActivatesItsWindow_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("activeBefore");
        QTest::newRow("first") << 1 << 40;
        QTest::newRow("tenth") << 10 << 1;
        QTest::newRow("eleventh") << 11 << 1;
        QTest::newRow("twenty-fifth") << 25 << 1;
        QTest::newRow("fortieth") << 40 << 1;
        QTest::newRow("the active one's own") << 7 << 7;
    }

    void buttonActivatesItsWindow()
    {
        QFETCH(int, number);
        QFETCH(int, activeBefore);
        Console c;
        c.addNumbered(40);
        c.main->desktop()->activateWindow(c.windows.at(activeBefore - 1));
        QCOMPARE(c.activeNumber(), activeBefore);

        WindowButton *button = buttons(c.main->windowsToolbar()).at(number - 1);
        QCOMPARE(button->number(), number);
        QPointer<WindowButton> guard = button;
        bool deliveredToTheEnd = false;
        bool aliveAtTheEnd = false;
        // Connected after the console's own slots, so it runs after the rebuild.
        connect(button, &WindowButton::signalClicked, this, [&] {
            deliveredToTheEnd = true;
            aliveAtTheEnd = !guard.isNull();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(deliveredToTheEnd);
        QVERIFY(aliveAtTheEnd);

        QCOMPARE(c.activeNumber(), number);
        QTRY_VERIFY(guard.isNull()); // replaced, and gone once the click is over
        const QList<WindowButton *> now = buttons(c.main->windowsToolbar());
        QCOMPARE(now.size(), 40);
        for (WindowButton *b : now)
            QCOMPARE(b->isChecked(), b->number() == number);
    }

    // A right click on a button or on the bar itself must not reach the main
    // window, whose menu of toolbars would offer to hide the Windows toolbar.
    // The Connections toolbar keeps that menu.
    void windowsToolbarSwallowsContextMenu_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("menuExpected");
        QTest::newRow("window button") << QStringLiteral("button") << false;
        QTest::newRow("windows toolbar") << QStringLiteral("windows") << false;
        QTest::newRow("connections toolbar") << QStringLiteral("connect") << true;
    }

    void windowsToolbarSwallowsContextMenu()
    {
        QFETCH(QString, target);
        QFETCH(bool, menuExpected);
        Console c;
        c.addNumbered(1);
        QWidget *receiver = target == QLatin1String("button")    ? static_cast<QWidget *>(buttons(c.main->windowsToolbar()).value(0))
                          : target == QLatin1String("windows")   ? c.main->windowsToolbar()
                                                                 : c.main->connectToolbar();
        QVERIFY(receiver);
        bool popup = false;
        QObject watch;
        QTimer::singleShot(0, &watch, [&] {
            if (QWidget *menu = QApplication::activePopupWidget()) {
                popup = true;
                menu->close();
            }
        });
        const QPoint at(receiver->width() - 2, receiver->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, receiver->mapToGlobal(at));
        QApplication::sendEvent(receiver, &event);
        QTest::qWait(10);
        QCOMPARE(popup, menuExpected);

        // Nor does the menu of toolbars offer to hide it.
        std::unique_ptr<QMenu> toolbars(c.main->createPopupMenu());
        QStringList offered;
        for (QAction *action : toolbars->actions())
            if (action->isVisible())
                offered << action->text();
        QCOMPARE(offered, (QStringList{QStringLiteral("Connections"), QStringLiteral("Bookmarks")}));
    }

    // Captions as the plug-in wrote them: "&" is no shortcut mark, and two
    // windows of one caption (two sessions to one server) are told apart.
    void captionsShownAsWritten_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("menu"); // the window entries
        QTest::addColumn<QStringList>("shownOnButtons"); // what the buttons display
        QTest::newRow("ampersands")
            << QStringList{QStringLiteral("srv - Sales & Marketing"), QStringLiteral("R&D")}
            << QStringList{QStringLiteral("&1 srv - Sales && Marketing|1"), QStringLiteral("&2 R&&D|2")}
            << QStringList{QStringLiteral("Sales & Marketing"), QStringLiteral("R&D")};
        QTest::newRow("two sessions, one server")
            << QStringList{QStringLiteral("Demo - Status"), QStringLiteral("Demo - Status"),
                           QStringLiteral("Demo - Records"), QStringLiteral("Demo - Status")}
            << QStringList{QStringLiteral("&1 Demo - Status|1"), QStringLiteral("&2 Demo - Status (2)|2"),
                           QStringLiteral("&3 Demo - Records|3"), QStringLiteral("&4 Demo - Status (3)|4")}
            << QStringList{QStringLiteral("Status"), QStringLiteral("Status (2)"), QStringLiteral("Records"),
                           QStringLiteral("Status (3)")};
    }

    void captionsShownAsWritten()
    {
        QFETCH(QStringList, captions);
        QFETCH(QStringList, menu);
        QFETCH(QStringList, shownOnButtons);
        Console c;
        for (const QString &text : std::as_const(captions))
            c.add(text);
        c.main->slotMenuWindow();
        const QStringList all = entries(c.main->windowMenu());
        QCOMPARE(all.mid(3, captions.size()), menu);
        QStringList shown;
        for (WindowButton *button : buttons(c.main->windowsToolbar()))
            // What a button displays: its text with "&&" read as one "&".
            shown << QString(button->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
        QCOMPARE(shown, shownOnButtons);
        for (WindowButton *button : buttons(c.main->windowsToolbar()))
            QVERIFY(!QString(button->text()).remove(QStringLiteral("&&")).contains(QLatin1Char('&')));
    }

    // Cascade after Tile, with the second of four windows active and one
    // window taller than the workspace: every title bar can be seen, every
    // window lies inside the workspace, and the tiled sizes are gone.
    void cascadeShowsEveryWindow()
    {
        Console c;
        c.addNumbered(4);
        c.windows.at(2)->resize(220, 2000);
        c.main->desktop()->addWindow(c.windows.at(2)); // fitted again, taller than the workspace
        QMdiArea *area = c.main->desktop();
        const QRect workspace = area->viewport()->rect();
        QVERIFY(c.windows.at(2)->parentWidget()->height() > workspace.height());
        const QSize normal = c.windows.at(0)->parentWidget()->size();
        c.main->desktop()->activateWindow(c.windows.at(1));
        c.main->slotPopupWindow(101);
        QVERIFY(c.windows.at(0)->parentWidget()->size() != normal);
        c.main->slotPopupWindow(100);

        QCOMPARE(c.activeNumber(), 2);
        QCOMPARE(c.windows.at(0)->parentWidget()->size(), normal);
        const QList<QMdiSubWindow *> stack = area->subWindowList(QMdiArea::StackingOrder);
        QCOMPARE(stack.last()->widget(), c.windows.at(1).data());
        for (int i = 0; i < stack.size(); ++i) {
            QMdiSubWindow *frame = stack.at(i);
            QVERIFY2(workspace.contains(frame->geometry()), qPrintable(frame->windowTitle()));
            // The title bar's strip, but for the buttons at its right end.
            QStyleOptionTitleBar option;
            option.initFrom(frame);
            const int titleHeight = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, frame);
            const QRect title(frame->geometry().topLeft(), QSize(frame->width() / 2, titleHeight));
            for (int above = i + 1; above < stack.size(); ++above)
                QVERIFY2(!stack.at(above)->geometry().intersects(title),
                         qPrintable(frame->windowTitle() + QStringLiteral(" under ") + stack.at(above)->windowTitle()));
        }
    }

    // A window that reaches past the workspace's edge can be scrolled to.
    void workspaceScrollsToWindowsPastItsEdge()
    {
        Console c;
        StandInWindow *window = c.add(QStringLiteral("srv - Wide"));
        QMdiArea *area = c.main->desktop();
        window->parentWidget()->setGeometry(area->viewport()->width() - 50, 0, 300, 100);
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
        QVERIFY(area->horizontalScrollBar()->maximum() > 0);
    }

    void rebuildsLeaveNothingBehind()
    {
        Console c;
        c.addNumbered(3);
        c.main->desktop()->activateWindow(c.windows.at(0));
        flushDeferredDeletes();
        QToolBar *toolbar = c.main->windowsToolbar();
        const auto counts = [&] {
            return QList<qsizetype>{toolbar->children().size(), c.main->windowMenu()->children().size(),
                                    c.main->helpMenu()->children().size()};
        };
        const QList<qsizetype> before = counts();
        for (int i = 0; i < 100; ++i)
            c.main->slotMenuWindow();
        flushDeferredDeletes();
        QCOMPARE(counts(), before);
        QCOMPARE(buttons(toolbar).size(), 3);
    }

    void menuEntries_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("expectedActive");
        QTest::addColumn<QString>("expectedArrangement");
        QTest::newRow("entry 2 activates") << 2 << 2 << QStringLiteral("stacked");
        QTest::newRow("entry without a window") << 7 << 1 << QStringLiteral("stacked");
        QTest::newRow("unknown number") << 55 << 1 << QStringLiteral("stacked");
        QTest::newRow("tile") << 101 << 1 << QStringLiteral("tiled");
        QTest::newRow("cascade") << 100 << 1 << QStringLiteral("cascaded");
    }

    void menuEntries()
    {
        QFETCH(int, number);
        QFETCH(int, expectedActive);
        QFETCH(QString, expectedArrangement);
        Console c;
        c.addNumbered(3);
        c.stack();
        c.main->desktop()->activateWindow(c.windows.at(0));

        QAction *entry = nullptr;
        for (QAction *a : c.main->windowMenu()->actions())
            if (!a->isSeparator() && a->data().toInt() == number)
                entry = a;
        if (entry)
            entry->trigger();
        else
            c.main->slotPopupWindow(number);

        QCOMPARE(c.activeNumber(), expectedActive);
        QCOMPARE(c.arrangement(), expectedArrangement);
    }

    void dialogTree()
    {
        Console c;
        StandInWindow *zeta = c.add(QStringLiteral("srv1 - Zeta"));
        c.add(QStringLiteral("srv1 - Alpha"));
        StandInWindow *settings = c.add(QStringLiteral("srv1 - Zeta - Settings"));
        c.main->desktop()->setOwner(settings, zeta);
        c.add(QStringLiteral("srv1 - Beta"));
        StandInWindow *log = c.add(QStringLiteral("srv1 - Zeta - Log"));
        c.main->desktop()->setOwner(log, zeta);
        StandInWindow *leading = c.add(QStringLiteral(" - Leading"));
        c.main->desktop()->setOwner(leading, zeta);
        StandInWindow *plain = c.add(QStringLiteral("Plain"));
        c.main->desktop()->setOwner(plain, zeta);
        QPixmap icon(16, 16);
        icon.fill(Qt::red);
        zeta->setWindowIcon(QIcon(icon));

        ListWindow dialog(c.main->desktop(), c.main.get());
        QCOMPARE(dialog.objectName(), QStringLiteral("windows dialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Windows"));
        QVERIFY(dialog.isModal());
        QCOMPARE(dialog.m_lvWindows->headerItem()->text(0), QStringLiteral("Opened windows"));
        QVERIFY(dialog.m_btnActivate->isDefault());

        QTreeWidget *tree = dialog.m_lvWindows;
        QStringList top;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            top << tree->topLevelItem(i)->text(0);
        QCOMPARE(top, (QStringList{QStringLiteral("srv1 - Alpha"), QStringLiteral("srv1 - Beta"),
                                   QStringLiteral("srv1 - Zeta")}));
        QTreeWidgetItem *owner = tree->topLevelItem(2);
        QVERIFY(owner->isExpanded());
        QVERIFY(!owner->icon(0).isNull());
        QStringList children;
        for (int i = 0; i < owner->childCount(); ++i)
            children << owner->child(i)->text(0);
        // A separator at the very start does not cut the caption.
        QCOMPARE(children, (QStringList{QStringLiteral(" - Leading"), QStringLiteral("Log"), QStringLiteral("Plain"),
                                        QStringLiteral("Settings")}));
    }

    // Long captions can be read whole (a column as wide as they are, the
    // dialog wider, a tool tip), and two sessions' windows are told apart.
    void dialogShowsCaptionsWhole()
    {
        Console c;
        const QString longCaption = QStringLiteral("Demo Server - admin auf 127.0.0.1:45521 ") + QString(60, QLatin1Char('x'));
        c.add(longCaption);
        c.add(QStringLiteral("Demo - Status"));
        c.add(QStringLiteral("Demo - Status"));
        ListWindow dialog(c.main->desktop(), c.main.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTreeWidget *tree = dialog.m_lvWindows;
        QStringList top;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            top << tree->topLevelItem(i)->text(0);
        QCOMPARE(top, (QStringList{QStringLiteral("Demo - Status"), QStringLiteral("Demo - Status (2)"), longCaption}));
        QTreeWidgetItem *entry = tree->topLevelItem(2);
        QVERIFY(entry->toolTip(0).contains(longCaption));
        QVERIFY(tree->header()->sectionSize(0) >= tree->fontMetrics().horizontalAdvance(longCaption));
        QVERIFY(dialog.width() > 373);
    }

    // The dialog run from the Window menu, answered through its buttons.
    void dialogOutcome_data()
    {
        QTest::addColumn<QString>("entry"); // current entry's text; empty: none
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("command"); // the dialog's choice; 0: rejected
        QTest::addColumn<int>("expectedActive");
        QTest::addColumn<int>("closed"); // 1-based window expected to close; 0: none
        QTest::addColumn<QString>("expectedArrangement");
        const QString two = QStringLiteral("srv2 - Panel 2");
        const QString stacked = QStringLiteral("stacked");
        QTest::newRow("activate") << two << QStringLiteral("activate") << 3 << 2 << 0 << stacked;
        QTest::newRow("double click") << QStringLiteral("srv3 - Panel 3") << QStringLiteral("double") << 3 << 3 << 0 << stacked;
        QTest::newRow("close window") << two << QStringLiteral("close") << 4 << 1 << 2 << stacked;
        QTest::newRow("tile") << QString() << QStringLiteral("tile") << 2 << 1 << 0 << QStringLiteral("tiled");
        QTest::newRow("cascade") << two << QStringLiteral("cascade") << 1 << 1 << 0 << QStringLiteral("cascaded");
        QTest::newRow("ok does nothing") << two << QStringLiteral("ok") << 0 << 1 << 0 << stacked;
        QTest::newRow("activate, nothing current") << QString() << QStringLiteral("activate") << 0 << 1 << 0 << stacked;
        QTest::newRow("close, nothing current") << QString() << QStringLiteral("close") << 0 << 1 << 0 << stacked;
    }

    void dialogOutcome()
    {
        QFETCH(QString, entry);
        QFETCH(QString, button);
        QFETCH(int, command);
        QFETCH(int, expectedActive);
        QFETCH(int, closed);
        QFETCH(QString, expectedArrangement);
        Console c;
        c.addNumbered(3);
        c.stack();
        c.main->desktop()->activateWindow(c.windows.at(0));

        bool answered = false;
        int chosen = -1;
        QObject watch;
        // Ends the dialog if a check below failed before answering it.
        QTimer::singleShot(5000, &watch, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<ListWindow *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QTreeWidget *tree = dialog->m_lvWindows;
            QTreeWidgetItem *current = nullptr;
            if (!entry.isEmpty()) {
                const QList<QTreeWidgetItem *> found = tree->findItems(entry, Qt::MatchExactly);
                QCOMPARE(found.size(), 1);
                current = found.first();
            }
            tree->setCurrentItem(current);
            QCOMPARE(tree->currentItem(), current);
            if (button == QLatin1String("double")) {
                const QPoint at = tree->visualItemRect(current).center();
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
            } else {
                QPushButton *pushed = button == QLatin1String("activate") ? dialog->m_btnActivate
                                    : button == QLatin1String("close")    ? dialog->m_btnClose
                                    : button == QLatin1String("tile")     ? dialog->m_btnTile
                                    : button == QLatin1String("cascade")  ? dialog->m_btnCascade
                                                                          : dialog->m_btnOk;
                QTest::mouseClick(pushed, Qt::LeftButton);
            }
            answered = !dialog->isVisible();
            chosen = dialog->result() == QDialog::Accepted ? dialog->chosenCommand() : 0;
        });
        c.main->slotPopupWindow(102);
        QVERIFY(answered);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(chosen, command);

        for (int n = 1; n <= 3; ++n)
            QVERIFY(c.windows.at(n - 1)); // a close waits until the dialog has gone
        if (closed) {
            QCOMPARE(c.windows.at(closed - 1)->closeRequests, 0);
            QTRY_VERIFY(c.windows.at(closed - 1).isNull());
        } else {
            QTest::qWait(20);
            for (int n = 1; n <= 3; ++n)
                QVERIFY(c.windows.at(n - 1));
        }
        QCOMPARE(c.activeNumber(), expectedActive);
        QCOMPARE(c.arrangement(), expectedArrangement);
    }

    void helpEntry_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("menuItem"); // the plug-in's "help_menu_item"
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("language1"); // stored preference; -1: none stored
        QTest::addColumn<QStringList>("help");
        QTest::addColumn<bool>("enabled");

        const QString item = QStringLiteral("Fixture &Help");
        const QStringList withEntry{item + QLatin1Char('|'), QStringLiteral("-"), QStringLiteral("&Plug-ins...|"),
                                    QStringLiteral("&About|")};
        const QStringList aboutOnly{QStringLiteral("&Plug-ins...|"), QStringLiteral("&About|")};
        const QStringList english{QStringLiteral("fixhelp_1_2_en.html")};
        const QStringList german{QStringLiteral("fixhelp_1_2_de.html")};
        QTest::newRow("no active window") << false << item << english << -1 << aboutOnly << false;
        QTest::newRow("plug-in without help entry") << true << QString() << english << -1 << aboutOnly << false;
        QTest::newRow("help file found") << true << item << english << -1 << withEntry << true;
        QTest::newRow("help file missing") << true << item << QStringList() << -1 << withEntry << false;
        QTest::newRow("only in the stored language") << true << item << german << 4 << withEntry << true;
        QTest::newRow("stored language has none") << true << item << german << 1 << withEntry << false;
    }

    void helpEntry()
    {
        QFETCH(bool, active);
        QFETCH(QString, menuItem);
        QFETCH(QStringList, files);
        QFETCH(int, language1);
        QFETCH(QStringList, help);
        QFETCH(bool, enabled);

        QDir folder(m_helpFolder.path());
        for (const QString &name : folder.entryList(QDir::Files))
            QVERIFY(folder.remove(name));
        for (const QString &name : files) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (language1 >= 0)
            QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tovan"))
                .setValue(QStringLiteral("Admin/preferred_language_1"), language1);

        Console c;
        KontContainer &container = c.main->container();
        const int section = 10000;
        container.setRunString(section, TovanKeys::HelpFileName, QStringLiteral("fixhelp"));
        container.setRunInt(section, TovanKeys::MajorVersion, 1);
        container.setRunInt(section, TovanKeys::MinorVersion, 2);
        if (!menuItem.isEmpty())
            container.setRunString(section, TovanKeys::HelpMenuItem, menuItem);
        StandInWindow *window = c.add(QStringLiteral("srv - Main"), section);
        if (active)
            c.main->desktop()->activateWindow(window);
        else
            c.main->desktop()->setActiveSubWindow(nullptr);
        QCOMPARE(c.main->desktop()->activePluginWindow() != nullptr, active);
        c.main->slotMenuWindow();

        QMenu *menu = c.main->helpMenu();
        QCOMPARE(entries(menu), help);
        if (!help.contains(QStringLiteral("-"))) // no plug-in entry
            return;
        QAction *entry = menu->actions().first();
        QVERIFY(entry->shortcut().isEmpty());
        QVERIFY(!entry->icon().isNull());
        QCOMPARE(entry->isEnabled(), enabled);
        if (enabled) {
            entry->trigger();
            QCOMPARE(m_openedHelp, QList<QUrl>{QUrl::fromLocalFile(folder.filePath(files.first()))});
        }
    }
};

TOVAN_TEST_MAIN(TestWindowMenu)
#include "tst_windowmenu.moc"
