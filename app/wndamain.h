// The console's main window: menus, toolbars, status bar, the workspace that
// hosts plug-in windows, the data container shared with the plug-ins, the
// bookmark store and the connect workflow. One per run.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>


#include "bookmarkfile.h"
#include "tovan/kontcontainer.h"

#include <memory>

class BookmarksMenu;

class ConnectWorkflow;
class Desktop;
class QAction;
class QMenu;
class QTimer;
class QToolBar;
class QWidget;
class OpenSessions;
class TToolBar;
class WindowMenu;

class WndAMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit WndAMain(QWidget *parent = nullptr);
    ~WndAMain() override;

    // Read by start-up and by tests.
    KontContainer &container() { return m_container; }
    Desktop *desktop() const { return m_desktop; }
    QToolBar *connectToolbar() const { return m_connectToolbar; }
    QToolBar *bookmarksToolbar() const { return m_bookmarksToolbar; }
    QToolBar *windowsToolbar() const;
    QAction *connectAction() const { return m_connectAction; }
    QAction *disconnectAction() const { return m_disconnectAction; }
    QAction *quickConnectAction() const { return m_quickConnectAction; }
    QAction *pluginsAction() const { return m_pluginsAction; }
    QMenu *bookmarksMenu() const { return m_bookmarksMenu; }
    QMenu *settingsMenu() const { return m_settingsMenu; }
    QMenu *windowMenu() const { return m_windowMenu; }
    QMenu *helpMenu() const { return m_helpMenu; }
    QMenu *actionMenu() const { return m_actionMenu; }
    BookmarkFile &bookmarkFile();

    // Pending direct connection, filled by start-up from the command line.
    void setDirectConnection(int id, const QString &host, const QString &port,
                             const QString &user, const QString &passwd);

    // The folder scanned for plug-in modules; the program's folder unless a
    // test points it elsewhere before the window is built.
    static void setPluginDirectory(const QString &dir);
    static QString pluginDirectory();

    // How long a module stays loaded after its last instance has ended:
    // 8000 ms unless a test sets it shorter before the window is built (0
    // restores the default).
    static void setUnloadDelay(int delayMs);
    static int unloadDelay();

    // Reads the keyboard modifiers held at this moment (Shift asks a bookmark
    // for a connection with logging); tests hold Shift through a stand-in.
    // Null restores the system's.
    using ModifierQuery = Qt::KeyboardModifiers (*)();
    static void setModifierQuery(ModifierQuery query);

public Q_SLOTS:
    void slotLoadBookmarks();
    void slotActionConnect();
    void slotActionDisconnect();
    void slotPassword();
    void slotActionQuit();
    void slotAboutAbout();
    // The Plug-ins dialog: every module file the scan met and why any was
    // refused.
    void slotPlugins();
    void slotToolBars();
    void slotMenuWindow();
    void slotHelp();
    void slotPopupWindow(int id);
    void slotPopupSettings(int id);
    void slotMenuBookmarks();
    void slotAdminMenu(int id);
    void slotPopupBookmarks(int id);
    void slotToolbarBookmarks(int id);
    void slotCloseDll(int section, int wid);
    // Unloads every module waiting for it now, without waiting for its
    // countdown.
    void slotRemoveDll();
    void actionConnect(int section, QString &host, QString &user, QString &passwd);
    void actionConnect(int section, QString &host, QString &user, QString &passwd, bool log);
    void actionConnect(int section);
    void actionConnect();
    void slotChangeAdminMenu();
    // The quick-connect palette (Ctrl+K): find a bookmark, a recent host or
    // an open session by typing, and connect to it or activate it.
    void slotQuickConnect();

Q_SIGNALS:
    void signalAdminMenu(int id);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The constructor's steps, in the order it takes them.
    void createWorkspace();
    void createActions();
    void createToolbars();
    void createMenus();
    void connectSignals();
    void fillMenusAndToolbars();
    void restoreGeometry();
    void saveGeometry();
    void saveToolbars();
    void restoreToolbars();
    QList<QToolBar *> toolBarsIn(Qt::ToolBarArea area) const;
    void saveToolbar(QToolBar *toolbar, const QString &path, bool withX);
    // The status bar's word that modules were refused, when any was.
    void noticeRefusedModules();
    void openPluginsDialog(QWidget *parent);

    QMenu *m_actionMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QMenu *m_windowMenu = nullptr;
    QMenu *m_bookmarksMenu = nullptr;
    QMenu *m_settingsMenu = nullptr;
    QMenu *m_adminMenu = nullptr;
    QAction *m_connectAction = nullptr;
    QAction *m_disconnectAction = nullptr;
    QAction *m_exitAction = nullptr;
    QAction *m_aboutAction = nullptr;
    QAction *m_quickConnectAction = nullptr;
    QAction *m_pluginsAction = nullptr;
    OpenSessions *m_sessions = nullptr;
    QAction *m_bookmarksMenuAction = nullptr; // the "&Bookmarks" entry of the menu bar
    // The Window menu, the Windows toolbar and the Help menu's plug-in entry.
    WindowMenu *m_windows = nullptr;
    QToolBar *m_bookmarksToolbar = nullptr;
    QToolBar *m_connectToolbar = nullptr;
    TToolBar *m_windowsToolbar = nullptr;

    // The Bookmarks menu and toolbar with the bookmark store and file; the
    // bookmark slots forward to it.
    std::unique_ptr<BookmarksMenu> m_bookmarks;

    Desktop *m_desktop = nullptr;
    KontContainer m_container;

    // Probe, progress, starting plug-ins and unloading their modules; the
    // connect slots forward to it.
    ConnectWorkflow *m_connect = nullptr;

    // Stands in for "Ready." while it lasts; gone once the user opened the
    // Plug-ins dialog or had the window in front for a while.
    QPointer<QWidget> m_refusedNotice;
    bool m_refusedNoticeTimed = false;
};
