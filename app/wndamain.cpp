#include "wndamain.h"

#include "bookmarksmenu.h"
#include "connectworkflow.h"
#include "externalclose.h"
#include "messagebox.h"
#include "pluginmanager.h"
#include "pluginregistry.h"
#include "quickconnect.h"
#include "ttoolbar.h"
#include "windowmenu.h"
#include "tovan/desktop.h"
#include "tovan/plugininterface.h"
#include "tovan/pluginwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace TovanKeys;

namespace {

// The Connect and Disconnect actions share one icon, made once per process.
const QIcon &connectIcon()
{
    static const QIcon icon(QStringLiteral(":/images/connect.png"));
    return icon;
}

// Number of a dock area as stored in the settings: 0 none, 1 floating,
// 2 top, 3 bottom, 4 right, 5 left, 6 hidden.
int dockNumber(const QMainWindow *window, QToolBar *toolbar)
{
    if (toolbar->isHidden())
        return 6;
    if (toolbar->isFloating())
        return 1;
    switch (window->toolBarArea(toolbar)) {
    case Qt::TopToolBarArea: return 2;
    case Qt::BottomToolBarArea: return 3;
    case Qt::RightToolBarArea: return 4;
    case Qt::LeftToolBarArea: return 5;
    default: return 0;
    }
}
// Size of the main window on a first start: the screen's free area less a
// margin around it (the window stands at 30, 30), so that plug-in windows
// have room, but no larger than a big screen needs.
QSize firstStartSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QSize(800, 600);
    // Room for the window manager's frame, which the client size excludes.
    constexpr int Margin = 60;
    constexpr int Frame = 30;
    const QSize free = screen->availableGeometry().size() - QSize(Margin, Margin + Frame);
    return free.boundedTo(QSize(1400, 1000)).expandedTo(QSize(640, 400));
}

// How long the word on refused modules stays once the user has the window
// in front: long enough to read it after the connect dialog of a start.
constexpr int RefusedNoticeMs = 15000;
} // namespace

void WndAMain::setPluginDirectory(const QString &dir)
{
    ConnectWorkflow::setPluginDirectory(dir);
}

QString WndAMain::pluginDirectory()
{
    return ConnectWorkflow::pluginDirectory();
}

void WndAMain::setUnloadDelay(int delayMs)
{
    ConnectWorkflow::setUnloadDelay(delayMs);
}

int WndAMain::unloadDelay()
{
    return ConnectWorkflow::unloadDelay();
}

WndAMain::WndAMain(QWidget *parent) : QMainWindow(parent)
{
    connectIcon();
    m_container.setRunInt(0, Modules, FirstPluginSection);
    m_container.setRunInt(0, Instances, 20000);
    setDockNestingEnabled(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setWindowTitle(QCoreApplication::translate("QObject", "Tovan Administration Console"));

    createWorkspace();
    createActions();
    createToolbars();
    createMenus();

    m_windows = new WindowMenu({this, m_desktop, &m_container, m_windowMenu, m_helpMenu, m_windowsToolbar,
                                m_disconnectAction, m_aboutAction, m_pluginsAction},
                               this);
    connect(m_windows, &WindowMenu::helpRequested, this, &WndAMain::slotHelp);
    slotMenuWindow();

    m_connect = new ConnectWorkflow(m_container, this, m_desktop);
    m_connect->setCloseRequested(&ExternalClose::closeRequested);
    m_bookmarks = std::make_unique<BookmarksMenu>(
        this, m_container, m_bookmarksMenu, m_bookmarksToolbar,
        [this](int section, QString &host, QString &user, QString &passwd, bool log) {
            actionConnect(section, host, user, passwd, log);
        });

    connectSignals();
    fillMenusAndToolbars();

    // A widget rather than a message: status tips and plug-in messages cover
    // it for a while, and it comes back when they are gone.
    auto *ready = new QLabel(tr("Ready."), statusBar());
    ready->setObjectName(QStringLiteral("ready"));
    statusBar()->addWidget(ready, 1);

    m_connect->scanPlugins();
    noticeRefusedModules();
    if (pluginSections(m_container).isEmpty()) {
        m_connectAction->setEnabled(false);
        m_quickConnectAction->setEnabled(false);
        m_bookmarksMenuAction->setEnabled(false);
    }

    m_bookmarks->loadAtStart();

    connect(m_desktop, &Desktop::signalWindowAdded, this, &WndAMain::slotMenuWindow);
    connect(m_desktop, &Desktop::signalWindowAdded, this, &WndAMain::slotChangeAdminMenu);
    connect(m_desktop, &Desktop::signalWindowRemoved, this, &WndAMain::slotMenuWindow);

    m_container.setAddress(0, DesktopAddress, quintptr(m_desktop));
    m_container.setAddress(0, StatusBarAddress, quintptr(statusBar()));

    new ExternalClose(this);
}

// The workspace in a sunken frame as the central widget, and the window's
// geometry from the last run.
void WndAMain::createWorkspace()
{
    auto *box = new QFrame(this);
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    m_desktop = new Desktop(box, this, &m_container);
    // A window that reaches past the workspace's edge can be scrolled to.
    m_desktop->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_desktop->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    boxLayout->addWidget(m_desktop);

    restoreGeometry();
    setCentralWidget(box);
}

void WndAMain::createActions()
{
    m_connectAction = new QAction(connectIcon(), tr("&Connect..."), this);
    m_connectAction->setIconText(tr("Connect"));
    m_connectAction->setToolTip(tr("Connect"));
    m_connectAction->setShortcut(QKeySequence(tr("Ctrl+N")));
    m_quickConnectAction = new QAction(tr("&Quick connect..."), this);
    m_quickConnectAction->setToolTip(tr("Find a server by typing and connect to it"));
    m_quickConnectAction->setShortcut(QKeySequence(tr("Ctrl+K")));
    m_disconnectAction = new QAction(connectIcon(), tr("&Disconnect"), this);
    m_disconnectAction->setIconText(tr("Disconnect"));
    m_disconnectAction->setToolTip(tr("Disconnect"));
    m_exitAction = new QAction(tr("E&xit"), this);
    m_exitAction->setIconText(tr("Quits the application"));
    m_exitAction->setToolTip(tr("Quits the application"));
    m_exitAction->setShortcut(QKeySequence(tr("Ctrl+Q")));
    m_aboutAction = new QAction(tr("&About"), this);
    m_aboutAction->setIconText(tr("About this Application"));
    m_aboutAction->setToolTip(tr("About this Application"));
    m_pluginsAction = new QAction(tr("&Plug-ins..."), this);
    m_pluginsAction->setToolTip(tr("Lists every plug-in module file and why a module was refused"));
}

// Created in this order, then placed as the last run left them.
void WndAMain::createToolbars()
{
    m_connectToolbar = addToolBar(tr("Connections"));
    m_connectToolbar->setObjectName(QStringLiteral("connect"));
    m_bookmarksToolbar = addToolBar(tr("Bookmarks"));
    m_bookmarksToolbar->setObjectName(QStringLiteral("bookmarks"));
    m_windowsToolbar = new TToolBar(tr("Windows"), this);
    addToolBar(Qt::BottomToolBarArea, m_windowsToolbar);
    m_windowsToolbar->setMovable(false);
    m_windowsToolbar->setFloatable(false);
    // The workspace's windows decide whether it shows (the Window menu's
    // rebuild); the menu of toolbars does not offer it.
    m_windowsToolbar->toggleViewAction()->setVisible(false);
    restoreToolbars();
}

void WndAMain::createMenus()
{
    m_actionMenu = new QMenu(tr("&Action"), this);
    m_helpMenu = new QMenu(tr("&Help"), this);
    m_adminMenu = new QMenu(this);
    m_windowMenu = new QMenu(tr("&Window"), this);
    m_bookmarksMenu = new QMenu(tr("&Bookmarks"), this);
    m_settingsMenu = new QMenu(tr("&Settings"), this);
    m_settingsMenu->addAction(tr("Options..."))->setData(1);
}

void WndAMain::connectSignals()
{
    connect(m_desktop, &Desktop::signalReconnect, this,
            qOverload<int, QString &, QString &, QString &, bool>(&WndAMain::actionConnect));
    connect(m_aboutAction, &QAction::triggered, this, &WndAMain::slotAboutAbout);
    connect(m_pluginsAction, &QAction::triggered, this, &WndAMain::slotPlugins);
    connect(m_exitAction, &QAction::triggered, this, &WndAMain::slotActionQuit);
    connect(m_disconnectAction, &QAction::triggered, this, &WndAMain::slotActionDisconnect);
    connect(m_connectAction, &QAction::triggered, this, &WndAMain::slotActionConnect);
    connect(m_quickConnectAction, &QAction::triggered, this, &WndAMain::slotQuickConnect);
    m_sessions = new OpenSessions(m_desktop, m_container, this);
    connect(m_bookmarks.get(), &BookmarksMenu::toolbarEntryChosen, this, &WndAMain::slotToolbarBookmarks);
    auto entryNumber = [](QAction *action) { return action->data().toInt(); };
    connect(m_settingsMenu, &QMenu::triggered, this, [this, entryNumber](QAction *a) { slotPopupSettings(entryNumber(a)); });
    connect(m_windowMenu, &QMenu::triggered, this, [this, entryNumber](QAction *a) { slotPopupWindow(entryNumber(a)); });
    connect(m_bookmarksMenu, &QMenu::triggered, this, [this, entryNumber](QAction *a) { slotPopupBookmarks(entryNumber(a)); });
    connect(m_adminMenu, &QMenu::triggered, this, [this, entryNumber](QAction *a) { slotAdminMenu(entryNumber(a)); });
    connect(m_desktop, &Desktop::windowActivated, this, &WndAMain::slotMenuWindow);
    connect(m_desktop, &Desktop::windowActivated, this, &WndAMain::slotChangeAdminMenu);
    connect(m_desktop, &Desktop::signalNewDialog, this, &WndAMain::slotChangeAdminMenu);
    connect(m_desktop, &Desktop::signalCloseDll, this, &WndAMain::slotCloseDll);
}

void WndAMain::fillMenusAndToolbars()
{
    m_actionMenu->addAction(m_connectAction);
    m_actionMenu->addAction(m_quickConnectAction);
    m_actionMenu->addAction(m_disconnectAction);
    m_actionMenu->addSeparator();
    m_actionMenu->addAction(m_exitAction);
    m_connectToolbar->addAction(m_connectAction);
    m_connectToolbar->addAction(m_disconnectAction);
    m_disconnectAction->setEnabled(false);

    menuBar()->addMenu(m_actionMenu);
    m_bookmarksMenuAction = menuBar()->addMenu(m_bookmarksMenu);
    menuBar()->addMenu(m_settingsMenu);
    menuBar()->addMenu(m_windowMenu);
    menuBar()->addMenu(m_helpMenu);
}

WndAMain::~WndAMain()
{
    // The base class hides and deletes the workspace after our members are
    // gone; its notices must not reach us any more.
    disconnect(m_desktop, nullptr, this, nullptr);
    m_bookmarks->stopRebuilds();
    saveGeometry();
    m_connect->releaseModules();
    m_container.removeSection(0);
    m_connect->releaseProbe();
}

QToolBar *WndAMain::windowsToolbar() const
{
    return m_windowsToolbar;
}

// ---- the Bookmarks menu's slots --------------------------------------------

BookmarkFile &WndAMain::bookmarkFile()
{
    return m_bookmarks->file();
}

void WndAMain::setModifierQuery(ModifierQuery query)
{
    BookmarksMenu::setModifierQuery(query);
}

void WndAMain::slotLoadBookmarks()
{
    m_bookmarks->load();
}

void WndAMain::slotPassword()
{
    m_bookmarks->changePassphrase();
}

void WndAMain::slotMenuBookmarks()
{
    m_bookmarks->rebuild();
}

void WndAMain::slotPopupBookmarks(int id)
{
    m_bookmarks->choose(id);
}

void WndAMain::slotToolbarBookmarks(int id)
{
    slotPopupBookmarks(id);
}

// ---- the connect workflow's slots ------------------------------------------

void WndAMain::setDirectConnection(int id, const QString &host, const QString &port,
                                   const QString &user, const QString &passwd)
{
    m_connect->setDirectConnection(id, host, port, user, passwd);
}

void WndAMain::slotActionConnect()
{
    m_connect->connectThroughDialog();
}

void WndAMain::actionConnect(int section, QString &host, QString &user, QString &passwd)
{
    m_connect->connectTo(section, host, user, passwd, false);
}

void WndAMain::actionConnect(int section, QString &host, QString &user, QString &passwd, bool log)
{
    m_connect->connectTo(section, host, user, passwd, log);
}

void WndAMain::actionConnect(int section)
{
    m_connect->connectRequested(section);
}

void WndAMain::actionConnect()
{
    m_connect->connectDirect();
}

void WndAMain::slotCloseDll(int section, int wid)
{
    Q_UNUSED(wid);
    m_connect->pluginClosed(section);
}

void WndAMain::slotRemoveDll()
{
    m_connect->removeWaitingModules();
}

// ---- the Window menu's slots -------------------------------------------------

void WndAMain::slotMenuWindow()
{
    m_windows->rebuild();
}

void WndAMain::slotPopupWindow(int id)
{
    m_windows->choose(id);
}

// ---- window and toolbar state ---------------------------------------------

void WndAMain::restoreGeometry()
{
    const int width = m_container.getInt(0, QStringLiteral("width"), true, QStringLiteral("/Admin/width"), 0);
    const int height = m_container.getInt(0, QStringLiteral("height"), true, QStringLiteral("/Admin/height"), 0);
    const bool maximized = m_container.getBool(0, QStringLiteral("maximized"), true, QStringLiteral("/Admin/maximized"), false);
    if (width != 0 && height != 0)
        resize(qBound(1, width, QWIDGETSIZE_MAX), qBound(1, height, QWIDGETSIZE_MAX));
    else
        resize(firstStartSize());

    const int x = m_container.getInt(0, QStringLiteral("x"), true, QStringLiteral("/Admin/x"), 30);
    const int y = m_container.getInt(0, QStringLiteral("y"), true, QStringLiteral("/Admin/y"), 30);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize desktopSize = screen ? screen->virtualSize() : QSize(0, 0);
    // 64-bit sums: hand-edited values near INT_MAX must not wrap around.
    if (x > -5 && y > -5 && qint64(x) + 40 < desktopSize.width() && qint64(y) + 40 < desktopSize.height())
        move(x, y);
    else
        move(0, 0);

    if (maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void WndAMain::saveGeometry()
{
    if (isMaximized()) {
        m_container.setBool(0, QStringLiteral("maximized"), true, QStringLiteral("/Admin/maximized"), true);
        return;
    }
    m_container.setInt(0, QStringLiteral("width"), width(), QStringLiteral("/Admin/width"), true);
    m_container.setInt(0, QStringLiteral("height"), height(), QStringLiteral("/Admin/height"), true);
    m_container.setInt(0, QStringLiteral("x"), pos().x(), QStringLiteral("/Admin/x"), true);
    m_container.setInt(0, QStringLiteral("y"), pos().y(), QStringLiteral("/Admin/y"), true);
    m_container.setBool(0, QStringLiteral("maximized"), false, QStringLiteral("/Admin/maximized"), true);
}

void WndAMain::saveToolbars()
{
    saveToolbar(m_connectToolbar, QStringLiteral("/Admin/ToolBars/connect/"), true);
    saveToolbar(m_bookmarksToolbar, QStringLiteral("/Admin/ToolBars/bookmarks/"), false);
}

void WndAMain::saveToolbar(QToolBar *toolbar, const QString &path, bool withX)
{
    const int dock = dockNumber(this, toolbar);
    const Qt::ToolBarArea area = toolBarArea(toolbar);
    const bool horizontal = area == Qt::TopToolBarArea || area == Qt::BottomToolBarArea;

    // Position within the dock area: the toolbars of the area in line order,
    // then along the line; the offset is the gap to the previous bar's end.
    QList<QToolBar *> inArea;
    const QList<QToolBar *> all = findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly);
    for (QToolBar *other : all)
        if (!other->isFloating() && toolBarArea(other) == area)
            inArea.append(other);
    std::sort(inArea.begin(), inArea.end(), [horizontal](QToolBar *a, QToolBar *b) {
        const QPoint pa = a->pos(), pb = b->pos();
        return horizontal ? std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x())
                          : std::pair(pa.x(), pa.y()) < std::pair(pb.x(), pb.y());
    });
    const int index = std::max<int>(0, int(inArea.indexOf(toolbar)));
    // A vertical area begins below the menu bar and the top toolbars, where
    // the central area begins; a horizontal one at the window's left edge.
    const int lineStart = horizontal || !centralWidget() ? 0 : centralWidget()->y();
    int offset = horizontal ? toolbar->x() : toolbar->y() - lineStart;
    if (index > 0) {
        QToolBar *previous = inArea.at(index - 1);
        const bool sameLine = horizontal ? previous->y() == toolbar->y() : previous->x() == toolbar->x();
        if (sameLine)
            offset = horizontal ? toolbar->x() - previous->geometry().right() - 1
                                : toolbar->y() - previous->geometry().bottom() - 1;
    }

    m_container.setInt(0, QStringLiteral("dock"), dock, path + QStringLiteral("dock"), true);
    m_container.setInt(0, QStringLiteral("index"), index, path + QStringLiteral("index"), true);
    m_container.setBool(0, QStringLiteral("nl"), toolBarBreak(toolbar), path + QStringLiteral("nl"), true);
    m_container.setInt(0, QStringLiteral("offset"), std::max(0, offset), path + QStringLiteral("offset"), true);
    m_container.setBool(0, QStringLiteral("visible"), !toolbar->isHidden(), path + QStringLiteral("visible"), true);
    if (withX)
        m_container.setInt(0, QStringLiteral("x"), toolbar->x(), path + QStringLiteral("x"), true);
    m_container.setInt(0, QStringLiteral("y"), toolbar->y(), path + QStringLiteral("y"), true);
}

void WndAMain::restoreToolbars()
{
    struct Stored
    {
        QToolBar *toolbar;
        Qt::ToolBarArea area;
        int index;
        bool newLine;
        bool visible;
    };
    QList<Stored> stored;
    const std::pair<QToolBar *, QString> toolbars[] = {
        {m_connectToolbar, QStringLiteral("/Admin/ToolBars/connect/")},
        {m_bookmarksToolbar, QStringLiteral("/Admin/ToolBars/bookmarks/")}};
    for (const auto &[toolbar, path] : toolbars) {
        // "x" and "y" are not read back: in the container of section 0 they
        // hold the window's position, and Qt places docked bars itself.
        const int dock = m_container.getInt(0, QStringLiteral("dock"), true, path + QStringLiteral("dock"), -1);
        if (dock < 0)
            return; // never saved: the places construction gave them
        // Hidden and floating bars keep no area of their own in the store;
        // they come back in the top area.
        const Qt::ToolBarArea area = dock == 3 ? Qt::BottomToolBarArea
                                   : dock == 4 ? Qt::RightToolBarArea
                                   : dock == 5 ? Qt::LeftToolBarArea
                                               : Qt::TopToolBarArea;
        stored.append({toolbar, area,
                       m_container.getInt(0, QStringLiteral("index"), true, path + QStringLiteral("index"), 0),
                       m_container.getBool(0, QStringLiteral("nl"), true, path + QStringLiteral("nl"), false),
                       dock != 6 && m_container.getBool(0, QStringLiteral("visible"), true,
                                                        path + QStringLiteral("visible"), true)});
    }
    std::stable_sort(stored.begin(), stored.end(), [](const Stored &a, const Stored &b) {
        return std::pair(int(a.area), a.index) < std::pair(int(b.area), b.index);
    });
    for (const Stored &bar : std::as_const(stored)) {
        removeToolBar(bar.toolbar);
        // Behind what the area holds already: in the bottom area, the
        // Windows toolbar stays first.
        if (bar.newLine && !toolBarsIn(bar.area).isEmpty())
            addToolBarBreak(bar.area);
        addToolBar(bar.area, bar.toolbar);
        bar.toolbar->setVisible(bar.visible);
    }
}

QList<QToolBar *> WndAMain::toolBarsIn(Qt::ToolBarArea area) const
{
    QList<QToolBar *> inArea;
    const QList<QToolBar *> all = findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly);
    for (QToolBar *toolbar : all)
        if (!toolbar->isFloating() && toolBarArea(toolbar) == area && toolbar->parentWidget() == this)
            inArea.append(toolbar);
    return inArea;
}

// ---- refused plug-in modules --------------------------------------------------

// A user whose module was refused would otherwise only miss its entry in the
// connect dialog. The word stands where "Ready." does: status tips cover it
// for a while like that one, and a message would be gone with the first.
void WndAMain::noticeRefusedModules()
{
    const int refused = m_connect->plugins().refusedCount();
    if (refused == 0)
        return;
    auto *ready = statusBar()->findChild<QLabel *>(QStringLiteral("ready"));
    auto *notice = new QWidget(statusBar());
    notice->setObjectName(QStringLiteral("refused modules"));
    auto *layout = new QHBoxLayout(notice);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *sign = new QLabel(notice);
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    sign->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this)
                        .pixmap(QSize(side, side), devicePixelRatio()));
    // One module has a text of its own: the built-in English has no plural
    // forms, and the translations choose theirs for every other number.
    auto *text = new QLabel(refused == 1 ? tr("One plug-in module was refused: see Help > Plug-ins.")
                                         : tr("%n plug-in modules were refused: see Help > Plug-ins.", nullptr, refused),
                            notice);
    text->setObjectName(QStringLiteral("refused modules text"));
    layout->addWidget(sign);
    layout->addWidget(text, 1);
    notice->setAccessibleName(text->text());
    statusBar()->insertWidget(0, notice, 1);
    if (ready) {
        ready->hide();
        connect(notice, &QObject::destroyed, ready, &QWidget::show);
    }
    m_refusedNotice = notice;
}

void WndAMain::changeEvent(QEvent *event)
{
    // The time runs from the first moment the window is in front, not from
    // its construction: the connect dialog of a start may cover it longer.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_refusedNotice
        && !m_refusedNoticeTimed) {
        m_refusedNoticeTimed = true;
        QTimer::singleShot(RefusedNoticeMs, m_refusedNotice.data(), &QObject::deleteLater);
    }
    QMainWindow::changeEvent(event);
}

// ---- closing ----------------------------------------------------------------

void WndAMain::closeEvent(QCloseEvent *event)
{
    // Attempts still waiting for their servers end first, whatever asked
    // for the close; then the plug-in windows are asked as always.
    m_connect->abortAttempts();
    saveToolbars();

    const QList<QWidget *> windows = m_desktop->windows();
    const QHash<QWidget *, QWidget *> owners = m_desktop->owners();
    QList<QPointer<QWidget>> toAsk;
    for (QWidget *window : windows)
        if (!owners.contains(window))
            toAsk.append(window);

    for (const QPointer<QWidget> &window : toAsk) {
        if (!window) // closed along with an earlier window
            continue;
        if (PluginWindow *plugin = PluginWindow::of(window); plugin && plugin->leaveOpen())
            continue;
        m_desktop->activateWindow(window);
        if (!Desktop::closeWithDeletion(window)) {
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
}

void WndAMain::slotActionQuit()
{
    close();
}

void WndAMain::slotActionDisconnect()
{
    QWidget *window = m_desktop->activePluginWindow();
    if (!window)
        return;
    Desktop::closeWithDeletion(m_desktop->ownerOf(window));
}

void WndAMain::slotToolBars() {}

void WndAMain::slotChangeAdminMenu() {}

void WndAMain::slotAdminMenu(int id)
{
    Q_EMIT signalAdminMenu(id);
}
