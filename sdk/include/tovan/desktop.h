// The console's workspace: hosts every plug-in window, keeps the list of those
// windows and which belongs to which, relays the plug-ins' notices to the
// console and closes windows on a plug-in's request (optionally followed by a
// new connection). Plug-ins find it in section 0 of the console's container
// under "desktop".
#pragma once

#include <QHash>
#include <QList>
#include <QMdiArea>

#include <memory>

#include "tovansdk_export.h"

class KontContainer;
class QMdiSubWindow;

class TOVANSDK_EXPORT Desktop : public QMdiArea
{
    Q_OBJECT

public:
    Desktop(QWidget *parent, QWidget *mainWindow, KontContainer *container);
    ~Desktop() override;

    // Queries of the console.
    QList<QWidget *> windows() const;
    QHash<QWidget *, QWidget *> owners() const;
    QWidget *ownerOf(QWidget *window) const;
    QWidget *activePluginWindow() const;

    // For plug-ins: put a window into the workspace (wrapping it in a
    // sub-window whose frame shows the window's own icon), record it in the
    // window list and raise signalWindowAdded().
    QMdiSubWindow *addWindow(QWidget *window, Qt::WindowFlags flags = Qt::WindowFlags());
    // Records that window belongs to owner (a dialog of a plug-in window, say).
    // The owner must already be in the window list.
    void setOwner(QWidget *window, QWidget *owner);
    // Forgets a window and raises signalWindowRemoved(). Destroyed windows are
    // forgotten on their own.
    void removeWindow(QWidget *window);

    // The console's main window; plug-ins invoke its slots by name, e.g.
    // QMetaObject::invokeMethod(desktop->mainWindow(), "actionConnect", Q_ARG(int, section)).
    QWidget *mainWindow() const;

    // Closes a workspace window with deletion; false when it refused.
    static bool closeWithDeletion(QWidget *window);
    // Activates the window in the workspace and gives it the focus.
    void activateWindow(QWidget *window);

public Q_SLOTS:
    // Closes the window 1 ms later, so a window may ask for its own closing.
    virtual void slotCloseWindow(QWidget *window);
    virtual void slotCloseWindow();
    virtual void slotCloseWindowAndNew();
    // Closes the window 1 ms later, then emits signalReconnect() with the
    // request a plug-in wrote into the given container section ("host",
    // "user", "passwd", "log", "pid").
    virtual void slotCloseWindow(QWidget *window, int section);

Q_SIGNALS:
    void signalWindowAdded();
    void signalWindowRemoved();
    void signalCloseDll(int section, int wid);
    void signalReconnect(int section, QString &host, QString &user, QString &passwd, bool log);
    void signalNewDialog();
    // The plug-in window (not its sub-window frame) that became active, or null.
    void windowActivated(QWidget *window);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void closePending();
    void forget(QObject *window);

    // The data stays behind this pointer, so the library may change it
    // without breaking modules built against an earlier version.
    struct Private;
    std::unique_ptr<Private> d;
};
