// The Bookmarks menu and the Bookmarks toolbar, with the bookmark store and
// file they show: the start-up load, unlocking and saving the file, the
// passphrase change, the rebuild from the store, and what their entries do
// (run the bookmark manager, or ask for a connection to a bookmark's server
// directly or through the connect dialog).
#pragma once

#include "bookmarkfile.h"
#include "bookmarkstore.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class KontContainer;
class QFileSystemWatcher;
class QMenu;
class QTimer;
class QToolBar;
class QWidget;
class QWindow;

class BookmarksMenu : public QObject
{
    Q_OBJECT

public:
    // Hands a connection to the connect workflow: the plug-in's section,
    // host, user, password and whether to log.
    using ConnectRequest = std::function<void(int, QString &, QString &, QString &, bool)>;

    // window is the parent of the dialogs and messages; menu and toolbar are
    // filled from the store.
    BookmarksMenu(QWidget *window, KontContainer &container, QMenu *menu, QToolBar *toolbar,
                  ConnectRequest connectTo);
    ~BookmarksMenu() override;

    BookmarkStore &store() { return m_store; }
    BookmarkFile &file() { return m_file; }

    // Reads the file at start-up (asking for its passphrase when it is
    // locked) and builds the menu and toolbar.
    void load();
    // The start-up load, once the event loop runs and the window is on the
    // screen: a window shown by then is painted first, so reading the file
    // and what a locked file needs (the keyring, the key derivation, the
    // passphrase dialog) never hold back its first picture. A window not
    // shown does not wait, nor one still unpainted after FirstPaintWaitMs.
    void loadAtStart();
    static constexpr int FirstPaintWaitMs = 1000;
    // A save elsewhere shows as several changes; they are taken together.
    static constexpr int OutsideChangeDelayMs = 300;
    // Builds the menu and toolbar from the store again.
    void rebuild();
    // Changes, sets or removes the file's passphrase.
    void changePassphrase();
    // Asks for the passphrase of a locked bookmark file and reads the file;
    // false when the user cancelled. True at once when nothing is locked.
    bool unlock();
    // What choosing the entry numbered id does; Shift held at this moment
    // asks for a connection with logging.
    void choose(int id);
    // The same with the log flag given rather than read from the keyboard.
    void open(int id, bool log);
    // No rebuild is run from now on (the window is going).
    void stopRebuilds();

    // Reads the keyboard modifiers held at this moment; tests hold Shift
    // through a stand-in. Null restores the system's.
    using ModifierQuery = Qt::KeyboardModifiers (*)();
    static void setModifierQuery(ModifierQuery query);

Q_SIGNALS:
    // A bookmark button of the toolbar, or its entry in the toolbar's
    // overflow menu, was chosen.
    void toolbarEntryChosen(int id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A bookmark menu that would run off the screen continues in "More..."
    // submenus; the toolbar's overflow lists every hidden button.
    void fitMenus();
    // The start-up load that waited for the window, unless it ran already.
    void loadAfterWaiting();
    // Watches the file for what other consoles and programs save, and brings
    // it into the menus (not while the manager is open).
    void watchFile();
    void takeOutsideChanges();

    QWidget *m_window;
    KontContainer &m_container;
    QMenu *m_menu;
    QToolBar *m_toolbar;
    ConnectRequest m_connectTo;
    // Records shown in the Bookmarks menu and toolbar and edited by the
    // bookmark manager.
    BookmarkStore m_store;
    // The file "_admin.bkm" in the home directory, which holds its own lock.
    BookmarkFile m_file{m_store};
    // The rebuild after the manager waits until the manager dialog is gone.
    QTimer *m_rebuildTimer;
    // The window the start-up load waits for, while it waits.
    QPointer<QWindow> m_awaitedWindow;
    bool m_startLoadWaiting = false;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_outsideChangeTimer = nullptr;
    bool m_managerOpen = false;
    bool m_outsideChangePending = false;
};
