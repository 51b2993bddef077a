// The "Windows" dialog: every workspace window in a tree, windows that belong
// to another one under their owner. Run modally; when accepted, the caller
// carries out the chosen command on the chosen window.
#pragma once

#include "dlgwindows.h"

#include <QHash>
#include <QPointer>

class Desktop;
class QTreeWidgetItem;

class ListWindow : public dlgwindows
{
    Q_OBJECT

public:
    enum Command : int { NoCommand = 0, Cascade = 1, Tile = 2, Activate = 3, Close = 4 };

    ListWindow(Desktop *desktop, QWidget *parent);

    int chosenCommand() const { return m_command; }
    // Null when no window was chosen, or when it went away meanwhile.
    QWidget *chosenWindow() const { return m_window; }

public Q_SLOTS:
    void slotCascadeWindows() override;
    void slotTileWindows() override;
    void slotActivateWindow() override;
    void slotCloseWindow() override;

private:
    void choose(int command);

    int m_command = NoCommand;
    QPointer<QWidget> m_window;
    // Not owning: the entries belong to the list view, the windows to the
    // workspace (which may close one while the dialog is open).
    QHash<QTreeWidgetItem *, QPointer<QWidget>> m_windowOf;
    QHash<QWidget *, QTreeWidgetItem *> m_entryOf;
};
