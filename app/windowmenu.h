// The main window's ways to the plug-in windows: the Window menu, the Windows
// toolbar and the "Windows" dialog, rebuilt together with the Help menu
// whenever the workspace's windows change. The main window creates the menus
// and the toolbar, owns one of these, and forwards slotMenuWindow() and
// slotPopupWindow(int) to it.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class Desktop;
class KontContainer;
class QAction;
class QMenu;
class QWidget;
class TToolBar;

class WindowMenu : public QObject
{
    Q_OBJECT

public:
    struct Parts
    {
        QWidget *window = nullptr;   // the main window: parent of the dialog
        Desktop *desktop = nullptr;
        KontContainer *container = nullptr;
        QMenu *windowMenu = nullptr;
        QMenu *helpMenu = nullptr;
        TToolBar *windowsToolbar = nullptr;
        QAction *disconnectAction = nullptr;   // enabled while a plug-in window is active
        QAction *aboutAction = nullptr;        // the last entry of the Help menu
        QAction *pluginsAction = nullptr;      // the Help menu's entry before it
    };

    WindowMenu(const Parts &parts, QObject *parent);

    // Rebuilds the Window menu, the Windows toolbar and the Help menu.
    void rebuild();
    // Carries out the Window menu entry or window button numbered id.
    void choose(int id);

Q_SIGNALS:
    // The active plug-in's help entry was chosen.
    void helpRequested();

private:
    Parts m_parts;
    // Window menu entry or window button -> window; not owning. Guarded: a
    // window may be gone before the rebuild its removal triggers has run.
    QHash<int, QPointer<QWidget>> m_windowMap;
};
