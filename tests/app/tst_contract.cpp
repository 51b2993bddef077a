// Plug-ins reach the main window's and the workspace's slots and signals by
// name (invokeMethod, string-based connect), so a renamed slot or a changed
// parameter type breaks modules already built without any compiler noticing.
// This pins every name, in the order the two tables give them.

#include "tovantest.h"
#include "wndamain.h"

#include <tovan/desktop.h>

#include <QMetaMethod>

#include <iterator>

namespace {

struct Member
{
    const QMetaObject *owner;
    QMetaMethod::MethodType type;
    const char *signature;
};

// Main window: slots in slot-table order, then its signal.
const Member mainWindowMembers[] = {
    {&WndAMain::staticMetaObject, QMetaMethod::Slot, "slotLoadBookmarks()"},
    {&WndAMain::staticMetaObject, QMetaMethod::Slot, "slotActionConnect()"},
    {&WndAMain::staticMetaObject, QMetaMethod::Slot, "slotActionDisconnect()"},
    {&WndAMain::staticMetaObject, QMetaMethod::Slot, "slotPassword()"},
    {&WndAMain::staticMetaObject, QMetaMethod::Slot, "slotActionQuit()"},
    {&WndAMain::staticMetaObject, QMetaMethod::Slot, "slotAboutAbout()"},
    {&WndAMain::staticMetaObject, QMetaMethod::Slot, "slotToolBars()"},
    {&WndAMain::staticMetaObject, QMetaMethod::Slot, "slotMenuWindow()"},
    {&WndAMain::staticMetaObject, QMetaMethod::Slot, "slotHelp()"},
    {&WndAMain::staticMetaObject, QMetaMethod::Slot, "slotPopupWindow(int)"},
    {&WndAMain::staticMetaObject, QMetaMethod::Slot, "slotPopupSettings(int)"},
    {&WndAMain::staticMetaObject, QMetaMethod::Slot, "slotMenuBookmarks()"},
    {&WndAMain::staticMetaObject, QMetaMethod::Slot, "slotAdminMenu(int)"},
    {&WndAMain::staticMetaObject, QMetaMethod::Slot, "slotPopupBookmarks(int)"},
    {&WndAMain::staticMetaObject, QMetaMethod::Slot, "slotToolbarBookmarks(int)"},
    {&WndAMain::staticMetaObject, QMetaMethod::Slot, "slotCloseDll(int,int)"},
    {&WndAMain::staticMetaObject, QMetaMethod::Slot, "slotRemoveDll()"},
    {&WndAMain::staticMetaObject, QMetaMethod::Slot, "actionConnect(int,QString&,QString&,QString&)"},
    {&WndAMain::staticMetaObject, QMetaMethod::Slot, "actionConnect(int,QString&,QString&,QString&,bool)"},
    {&WndAMain::staticMetaObject, QMetaMethod::Slot, "actionConnect(int)"},
    {&WndAMain::staticMetaObject, QMetaMethod::Slot, "actionConnect()"},
    {&WndAMain::staticMetaObject, QMetaMethod::Slot, "slotChangeAdminMenu()"},
    {&WndAMain::staticMetaObject, QMetaMethod::Signal, "signalAdminMenu(int)"},
};

// Workspace: slots and signals in table order.
const Member desktopMembers[] = {
    {&Desktop::staticMetaObject, QMetaMethod::Slot, "slotCloseWindow(QWidget*)"},
    {&Desktop::staticMetaObject, QMetaMethod::Slot, "slotCloseWindow()"},
    {&Desktop::staticMetaObject, QMetaMethod::Slot, "slotCloseWindowAndNew()"},
    {&Desktop::staticMetaObject, QMetaMethod::Slot, "slotCloseWindow(QWidget*,int)"},
    {&Desktop::staticMetaObject, QMetaMethod::Signal, "signalWindowAdded()"},
    {&Desktop::staticMetaObject, QMetaMethod::Signal, "signalWindowRemoved()"},
    {&Desktop::staticMetaObject, QMetaMethod::Signal, "signalCloseDll(int,int)"},
    {&Desktop::staticMetaObject, QMetaMethod::Signal, "signalReconnect(int,QString&,QString&,QString&,bool)"},
    {&Desktop::staticMetaObject, QMetaMethod::Signal, "signalNewDialog()"},
};

// Not in the workspace's own tables, but the console and plug-ins follow the
// active window through it.
const Member activationSignal{&Desktop::staticMetaObject, QMetaMethod::Signal, "windowActivated(QWidget*)"};

int indexOf(const Member &m)
{
    const QByteArray normalized = QMetaObject::normalizedSignature(m.signature);
    return m.type == QMetaMethod::Slot ? m.owner->indexOfSlot(normalized)
                                       : m.owner->indexOfSignal(normalized);
}

// Workspace slots are virtual: a plug-in's workspace subclass may replace
// them. This stops compiling the moment one is not.
class ReplacingDesktop : public Desktop
{
public:
    using Desktop::Desktop;
    void slotCloseWindow(QWidget *) override {}
    void slotCloseWindow() override {}
    void slotCloseWindowAndNew() override {}
    void slotCloseWindow(QWidget *, int) override {}
};

} // namespace

class TestContract : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reachableByName_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("mainWindow");
        auto add = [](const Member &m, int row, bool mainWindow) {
            QTest::addRow("%s::%s", m.owner->className(), m.signature) << row << mainWindow;
        };
        for (int i = 0; i < int(std::size(mainWindowMembers)); ++i)
            add(mainWindowMembers[i], i, true);
        for (int i = 0; i < int(std::size(desktopMembers)); ++i)
            add(desktopMembers[i], i, false);
        add(activationSignal, -1, false);
    }

    void reachableByName()
    {
        QFETCH(int, row);
        QFETCH(bool, mainWindow);
        const Member &member = row < 0 ? activationSignal
                               : mainWindow ? mainWindowMembers[row] : desktopMembers[row];
        const int index = indexOf(member);
        QVERIFY2(index >= 0, member.signature);
        const QMetaMethod method = member.owner->method(index);
        QCOMPARE(method.methodType(), member.type);
        QCOMPARE(method.access(), QMetaMethod::Public);
        // Declared by the class itself, not merely inherited from Qt.
        QVERIFY(index >= member.owner->methodOffset());
    }

    // The tables' order is part of the interface: each class declares its
    // slots, and its signals, in that order.
    void tableOrder()
    {
        auto check = [](const auto &table, QMetaMethod::MethodType type) {
            int previous = -1;
            for (const Member &m : table) {
                if (m.type != type)
                    continue;
                const int index = indexOf(m);
                if (index <= previous)
                    return QByteArray(m.signature);
                previous = index;
            }
            return QByteArray();
        };
        QCOMPARE(check(mainWindowMembers, QMetaMethod::Slot), QByteArray());
        QCOMPARE(check(desktopMembers, QMetaMethod::Slot), QByteArray());
        QCOMPARE(check(desktopMembers, QMetaMethod::Signal), QByteArray());
    }
};

TOVAN_TEST_MAIN(TestContract)
#include "tst_contract.moc"
