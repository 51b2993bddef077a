#include "bookmarksmenu.h"

#include "bookmarkbutton.h"
#include "bookmarksaving.h"
#include "bookmarks.h"
#include "connectdialog.h"
#include "enterpassword.h"
#include "menuentries.h"
#include "menufit.h"
#include "messagebox.h"
#include "pixmaps.h"
#include "pluginregistry.h"
#include "tovan/kontcontainer.h"
#include "tovan/plugininterface.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QSet>
#include <QTimer>
#include <QToolBar>
#include <QWidget>
#include <QWindow>

#include <limits>

namespace {

// Entry numbers: "Manage bookmarks..." is 1, a folder's submenu its id + 100,
// a bookmark 1000 - its id. Only numbers above 1000 connect.
constexpr int ManageEntry = 1;
constexpr int FolderEntryOffset = 100;
constexpr int BookmarkEntryBase = 1000;
// The rebuild waits until the manager dialog is gone.
constexpr int RebuildDelayMs = 5;
// The start-up load looks at the window once the event loop runs.
constexpr int StartLoadDelayMs = 1;

// Made on the first build and kept for the run.
const QPixmap &folderPixmap()
{
    static const QPixmap pixmap = Pixmaps::load(QStringLiteral(":/images/folder_closed.png"));
    return pixmap;
}

const QPixmap &defaultBookmarkPixmap()
{
    static const QPixmap pixmap = Pixmaps::load(QStringLiteral(":/images/bookmark.png"));
    return pixmap;
}

// The entry number of a record, when it has one. Ids near the ends of the
// int range (only a crafted file holds them) have none.
bool entryNumber(int recordId, int *number)
{
    const qint64 value = recordId <= 0 ? qint64(BookmarkEntryBase) - recordId : qint64(recordId) + FolderEntryOffset;
    if (value > std::numeric_limits<int>::max())
        return false;
    *number = int(value);
    return true;
}

Qt::KeyboardModifiers systemModifiers()
{
    return QGuiApplication::queryKeyboardModifiers();
}

BookmarksMenu::ModifierQuery &modifierQuery()
{
    static BookmarksMenu::ModifierQuery query = &systemModifiers;
    return query;
}

// The plug-in that administers a bookmark's application, looked up once per
// application in one build.
class PluginLookup
{
public:
    struct Plugin
    {
        int section = NoPluginSection;
        QPixmap pixmap;     // null when the plug-in has no icon
        QIcon icon;
    };

    explicit PluginLookup(KontContainer &container) : m_container(container) {}

    const Plugin &of(int application)
    {
        const auto known = m_plugins.constFind(application);
        if (known != m_plugins.cend())
            return *known;
        Plugin plugin;
        plugin.section = findPluginSection(m_container, application);
        if (plugin.section != NoPluginSection) {
            plugin.pixmap = QPixmap::fromImage(pluginIcon(m_container, plugin.section));
            if (!plugin.pixmap.isNull())
                plugin.icon = QIcon(plugin.pixmap);
        }
        return *m_plugins.insert(application, plugin);
    }

private:
    KontContainer &m_container;
    QHash<int, Plugin> m_plugins;
};

} // namespace

BookmarksMenu::BookmarksMenu(QWidget *window, KontContainer &container, QMenu *menu, QToolBar *toolbar,
                             ConnectRequest connectTo)
    : m_window(window),
      m_container(container),
      m_menu(menu),
      m_toolbar(toolbar),
      m_connectTo(std::move(connectTo)),
      m_rebuildTimer(new QTimer(this))
{
    m_rebuildTimer->setSingleShot(true);
    connect(m_rebuildTimer, &QTimer::timeout, this, &BookmarksMenu::rebuild);
}

BookmarksMenu::~BookmarksMenu() = default;

void BookmarksMenu::stopRebuilds()
{
    delete m_rebuildTimer;
    m_rebuildTimer = nullptr;
}

void BookmarksMenu::load()
{
    // Saves cut short by a crash in an earlier run left their temporary files.
    m_file.removeInterruptedSaves();
    const auto read = [this] {
        return m_file.loadBookmarks([this] { return askBookmarkPassphraseAtStart(m_window, m_file); });
    };
    BookmarkFile::LoadResult result = read();
    BookmarkSaving::settleLoad(m_window, m_file, result, [&] {
        m_store.clear();
        return result = read();
    });
    if (result != BookmarkFile::Loaded) {
        // Missing, unreadable or still locked: start empty. The file itself
        // is left alone until it can be read.
        m_store.clear();
    }
    rebuild();
    reportBookmarkDamage(m_window, m_file);
    watchFile();
}

void BookmarksMenu::watchFile()
{
    // The file's folder is watched as well: a save elsewhere replaces the
    // file under its name, and the watch on the old one ends with it.
    if (!m_watcher) {
        m_watcher = new QFileSystemWatcher(this);
        m_outsideChangeTimer = new QTimer(this);
        m_outsideChangeTimer->setSingleShot(true);
        connect(m_watcher, &QFileSystemWatcher::fileChanged, m_outsideChangeTimer, qOverload<>(&QTimer::start));
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_outsideChangeTimer,
                qOverload<>(&QTimer::start));
        connect(m_outsideChangeTimer, &QTimer::timeout, this, &BookmarksMenu::takeOutsideChanges);
    }
    m_outsideChangeTimer->setInterval(OutsideChangeDelayMs);
    const QString folder = QFileInfo(m_file.path()).absolutePath();
    if (!m_watcher->directories().contains(folder))
        m_watcher->addPath(folder);
    if (QFileInfo::exists(m_file.path()) && !m_watcher->files().contains(m_file.path()))
        m_watcher->addPath(m_file.path());
}

void BookmarksMenu::takeOutsideChanges()
{
    // The manager edits the store in place: what another console saved
    // waits until it is closed and saved.
    if (m_managerOpen) {
        m_outsideChangePending = true;
        return;
    }
    watchFile();
    switch (m_file.takeOutsideChanges()) {
    case BookmarkFile::OutsideChange::Taken:
        rebuild();
        break;
    case BookmarkFile::OutsideChange::Busy:
        // A load or save of the file is running the event loop: afterwards.
        m_outsideChangeTimer->start();
        break;
    case BookmarkFile::OutsideChange::None:
    case BookmarkFile::OutsideChange::Unreadable:
        break;
    }
}

void BookmarksMenu::loadAtStart()
{
    QTimer::singleShot(StartLoadDelayMs, this, [this] {
        QWindow *handle = m_window->windowHandle();
        if (!m_window->isVisible() || !handle || handle->isExposed()) {
            load();
            return;
        }
        // Shown, and not on the screen yet: the window manager has still to
        // map it. It paints as its exposure is delivered.
        m_awaitedWindow = handle;
        m_startLoadWaiting = true;
        handle->installEventFilter(this);
        QTimer::singleShot(FirstPaintWaitMs, this, &BookmarksMenu::loadAfterWaiting);
    });
}

bool BookmarksMenu::eventFilter(QObject *watched, QEvent *event)
{
    // Queued, so the file is read once the window has painted and handed
    // its picture to the window system.
    if (event->type() == QEvent::Expose && watched == m_awaitedWindow && m_awaitedWindow->isExposed())
        QMetaObject::invokeMethod(this, &BookmarksMenu::loadAfterWaiting, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void BookmarksMenu::loadAfterWaiting()
{
    if (!m_startLoadWaiting)
        return;
    m_startLoadWaiting = false;
    if (m_awaitedWindow)
        m_awaitedWindow->removeEventFilter(this);
    m_awaitedWindow = nullptr;
    load();
}

void BookmarksMenu::changePassphrase()
{
    const PassphraseChange change = changeBookmarkPassphrase(m_window, m_file);
    // The save may also have merged in what another console saved.
    if (change.storeReloaded || change.changed) {
        rebuild();
        reportBookmarkDamage(m_window, m_file);
    }
}

void BookmarksMenu::setModifierQuery(ModifierQuery query)
{
    modifierQuery() = query ? query : &systemModifiers;
}

void BookmarksMenu::rebuild()
{
    const QPixmap &folderIcon = folderPixmap();
    const QIcon bookmarkIcon(defaultBookmarkPixmap());

    MenuEntries::discard(m_toolbar, true);
    MenuEntries::discard(m_menu, true);

    m_menu->addAction(QCoreApplication::translate("WndAMain", "&Manage bookmarks..."))->setData(ManageEntry);
    BookmarkStore &store = m_store;
    if (!store.order.isEmpty())
        m_menu->addSeparator();

    // Entries of a submenu reach the main window's slot through the Bookmarks
    // menu: a menu reports the choices made in the submenus below it, so the
    // submenus are not connected themselves, which would run each choice twice.
    // A folder's submenu is known once the folder is placed; a record whose
    // folder is missing or not placed yet goes to the top of the menu.
    QHash<int, QMenu *> submenus;
    const auto menuFor = [this, &submenus](int parent) { return submenus.value(parent, m_menu); };
    QSet<int> placed;
    PluginLookup plugins(m_container);

    for (const int id : std::as_const(store.order)) {
        int number = 0;
        if (!entryNumber(id, &number) || placed.contains(id))
            continue;
        if (id <= 0) {
            const auto record = store.items.constFind(id);
            if (record == store.items.cend())
                continue;
            placed.insert(id);
            const BookmarkItem &item = *record;
            const PluginLookup::Plugin &plugin = plugins.of(item.application);
            const bool installed = plugin.section != NoPluginSection;
            if (item.parent == BookmarkIds::ToolbarRoot) {
                auto *button = new BookmarkButton(installed ? plugin.pixmap : defaultBookmarkPixmap(), item.name,
                                                  m_toolbar, number);
                button->setIconSize(m_toolbar->iconSize());
                button->setEnabled(installed);
                connect(button, &BookmarkButton::signalClicked, this, &BookmarksMenu::toolbarEntryChosen);
                m_toolbar->addWidget(button);
            } else {
                QAction *entry = menuFor(item.parent)->addAction(installed ? plugin.icon : bookmarkIcon,
                                                                 MenuEntries::plainText(item.name));
                entry->setData(number);
                entry->setEnabled(installed);
            }
        } else if (BookmarkIds::isFolder(id)) {
            const auto record = store.folders.find(id);
            if (record == store.folders.end())
                continue;
            placed.insert(id);
            QMenu *parentMenu = menuFor(record->parent);
            auto *submenu = new QMenu(MenuEntries::plainText(record->name), parentMenu);
            submenu->setIcon(QIcon(folderIcon));
            submenu->menuAction()->setData(number);
            parentMenu->addMenu(submenu);
            record->link = submenu;
            submenus.insert(id, submenu);
        }
    }
    fitMenus();
}

void BookmarksMenu::fitMenus()
{
    MenuFit::split(m_menu, MenuFit::entryLimit(m_menu, m_window->screen()));
    if (!m_toolbar->findChild<ToolbarOverflow *>()) {
        new ToolbarOverflow(
            m_toolbar,
            [](const QToolButton *button) {
                const auto *bookmark = qobject_cast<const BookmarkButton *>(button);
                return bookmark ? bookmark->id() : 0;
            },
            [this](int number) {
                if (number > BookmarkEntryBase)
                    Q_EMIT toolbarEntryChosen(number);
            });
    }
}

bool BookmarksMenu::unlock()
{
    switch (unlockBookmarkFile(m_window, m_file)) {
    case BookmarkUnlock::NotLocked:
        return true;
    case BookmarkUnlock::Refused:
        return false;
    case BookmarkUnlock::Read:
    case BookmarkUnlock::ReadFailed:
        break;
    }
    reportBookmarkDamage(m_window, m_file);
    return true;
}

void BookmarksMenu::choose(int id)
{
    // Shift held at the moment of the choice asks for a connection with
    // logging.
    open(id, modifierQuery()().testFlag(Qt::ShiftModifier));
}

void BookmarksMenu::open(int id, bool log)
{
    BookmarkFile &file = m_file;
    BookmarkStore &store = m_store;

    if (id == ManageEntry) {
        if (!unlock())
            return;
        m_managerOpen = true;
        runBookmarkManager(m_window, file, m_container, [this] { changePassphrase(); });
        m_managerOpen = false;
        // Saved whatever closed the manager: a passphrase switched off only
        // reaches the file this way. What another console saved meanwhile
        // is merged in by the save.
        BookmarkSaving::save(m_window, file);
        m_outsideChangePending = false;
        if (m_rebuildTimer)
            m_rebuildTimer->start(RebuildDelayMs);
        return;
    }

    if (pluginSections(m_container).isEmpty()) {
        ConsoleMessage::warning(m_window, QCoreApplication::translate("WndAMain", "No administration plugin module loaded!"));
        return;
    }
    if (id <= BookmarkEntryBase)
        return; // a folder
    // A button or entry of an earlier build may name a bookmark that is gone.
    const auto record = store.items.constFind(BookmarkEntryBase - id);
    if (record == store.items.cend())
        return;
    // A copy: connecting runs the event loop, and the store may change meanwhile.
    const BookmarkItem item = *record;

    if (item.savePassword) {
        const int section = findPluginSection(m_container, item.application);
        if (section < 0) {
            ConsoleMessage::warning(m_window, QCoreApplication::translate("WndAMain", "Unknown application"));
            return;
        }
        QString host = item.host;
        QString user = item.username;
        QString passwd = item.password;
        m_connectTo(section, host, user, passwd, log);
        return;
    }

    ConnectDialog dialog(m_window, &m_container);
    dialog.listApplications(item.application);
    dialog.setConnection(item.local, item.host, item.username, QString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.m_comboApp->currentIndex() < 0) {
        // No plug-in is offered for connecting: there is nothing to hand the
        // connection to.
        ConsoleMessage::warning(m_window, QCoreApplication::translate("WndAMain", "Unknown application"));
        return;
    }
    QString host = dialog.host();
    QString user = dialog.m_editUser->text();
    QString passwd = dialog.m_editPass->text();
    m_connectTo(dialog.selectedSection(), host, user, passwd, dialog.m_log);
}
