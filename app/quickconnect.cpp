#include "quickconnect.h"

#include "bookmarkstore.h"
#include "connectdialog.h"
#include "fuzzymatch.h"
#include "pixmaps.h"
#include "pluginregistry.h"
#include "tovan/desktop.h"
#include "tovan/kontcontainer.h"
#include "tovan/plugininterface.h"
#include "tovan/pluginwindow.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A path deeper than this is a damaged store (a folder inside itself).
constexpr int MaxFolderDepth = 256;

// Fields and what a match in each is worth: a name before a host, both
// before the user name, the folder path last.
constexpr int NameWeight = 6;
constexpr int HostWeight = 4;
constexpr int UserWeight = 0;
constexpr int WhereWeight = -4;

const QString &pathSeparator()
{
    static const QString separator = QStringLiteral(" \u203a ");
    return separator;
}

} // namespace

// ---------------------------------------------------------------- sources

QList<QuickConnectEntry> QuickConnectSources::bookmarks(const BookmarkStore &store, KontContainer &container)
{
    QHash<int, QString> paths;   // folder id -> its path
    const auto pathOf = [&store, &paths](int folderId) {
        const auto known = paths.constFind(folderId);
        if (known != paths.cend())
            return *known;
        QStringList names;
        int id = folderId;
        for (int depth = 0; depth < MaxFolderDepth; ++depth) {
            const auto folder = store.folders.constFind(id);
            if (folder == store.folders.cend())
                break;
            names.prepend(folder->name);
            id = folder->parent;
        }
        const QString path = names.join(pathSeparator());
        paths.insert(folderId, path);
        return path;
    };

    struct Plugin
    {
        bool installed = false;
        QIcon icon;
    };
    QHash<int, Plugin> plugins;   // application id -> its plug-in
    const QString menuRoot = QuickConnect::tr("Bookmarks menu");
    const QString toolbarRoot = QuickConnect::tr("Bookmarks toolbar");
    const QString missing = QuickConnect::tr("Plug-in not installed");

    QList<QuickConnectEntry> entries;
    entries.reserve(store.items.size());
    for (const int id : store.order) {
        const auto record = store.items.constFind(id);
        if (id >= 0 || record == store.items.cend())
            continue;
        auto plugin = plugins.constFind(record->application);
        if (plugin == plugins.cend()) {
            Plugin p;
            const int section = findPluginSection(container, record->application);
            p.installed = section != NoPluginSection;
            p.icon = p.installed ? QIcon(Pixmaps::iconOrBlank(pluginIcon(container, section)))
                                 : QIcon(Pixmaps::load(QStringLiteral(":/images/bookmark.png")));
            plugin = plugins.insert(record->application, p);
        }
        QuickConnectEntry entry;
        entry.source = QuickConnectEntry::Bookmark;
        entry.bookmarkId = id;
        entry.name = record->name;
        entry.host = record->host;
        entry.user = record->username;
        entry.where = record->parent == BookmarkIds::ToolbarRoot ? toolbarRoot
                    : record->parent == BookmarkIds::MenuRoot    ? menuRoot
                                                                 : pathOf(record->parent);
        entry.icon = plugin->icon;
        entry.enabled = plugin->installed;
        if (!entry.enabled)
            entry.reason = missing;
        entries.append(entry);
    }
    return entries;
}

QList<QuickConnectEntry> QuickConnectSources::recentHosts(KontContainer &container)
{
    const QString hosts = container.getString(0, ConnectHistory::LastHosts, true, ConnectHistory::LastHostsPath,
                                              QString());
    const QIcon icon(QStringLiteral(":/images/connect.png"));
    QList<QuickConnectEntry> entries;
    const QStringList fields = hosts.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    for (const QString &host : fields) {
        QuickConnectEntry entry;
        entry.source = QuickConnectEntry::History;
        entry.name = host;
        entry.host = host;
        entry.where = QuickConnect::tr("Recent host");
        entry.icon = icon;
        entries.append(entry);
    }
    return entries;
}

// ---------------------------------------------------------------- sessions

OpenSessions::OpenSessions(Desktop *desktop, KontContainer &container, QObject *parent)
    : QObject(parent), m_desktop(desktop), m_container(container)
{
    connect(desktop, &Desktop::signalWindowAdded, this, &OpenSessions::recordNewWindows);
}

void OpenSessions::recordNewWindows()
{
    const QList<QWidget *> windows = m_desktop->windows();
    for (QWidget *window : windows) {
        if (m_connections.contains(window) || m_desktop->ownerOf(window) != window)
            continue;
        Connection connection;
        if (PluginWindow *plugin = PluginWindow::of(window)) {
            // The plug-in's "last_..." values belong to the connection it
            // was started for, which opens its windows.
            connection.section = plugin->pluginSection();
            const QString host = m_container.runString(connection.section, TovanKeys::LastHost);
            const QString port = m_container.runString(connection.section, TovanKeys::LastPort);
            connection.host = port.isEmpty() || host.isEmpty() ? host : host + QLatin1Char(':') + port;
            connection.user = m_container.runString(connection.section, TovanKeys::LastUser);
        }
        m_connections.insert(window, connection);
        connect(window, &QObject::destroyed, this, [this, window] { m_connections.remove(window); });
    }
}

QList<QuickConnectEntry> OpenSessions::entries() const
{
    QList<QuickConnectEntry> entries;
    const QList<QWidget *> windows = m_desktop->windows();
    for (QWidget *window : windows) {
        if (m_desktop->ownerOf(window) != window)
            continue;   // a dialog of another window
        const Connection connection = m_connections.value(window);
        QuickConnectEntry entry;
        entry.source = QuickConnectEntry::Session;
        entry.name = window->windowTitle();
        entry.host = connection.host;
        entry.user = connection.user;
        entry.where = QuickConnect::tr("Open session");
        const QImage icon = connection.section >= 0 ? pluginIcon(m_container, connection.section) : QImage();
        entry.icon = !icon.isNull() ? QIcon(QPixmap::fromImage(icon)) : window->windowIcon();
        entry.window = window;
        entries.append(entry);
    }
    return entries;
}

// ---------------------------------------------------------------- model

QuickConnectModel::QuickConnectModel(QObject *parent) : QAbstractTableModel(parent) {}

void QuickConnectModel::setEntries(QList<QuickConnectEntry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    m_folded.clear();
    m_folded.reserve(size_t(m_entries.size()));
    // Bookmarks of one folder share their path, and long paths take most of
    // the folding: each distinct path is folded once.
    const QChar *lastWhere = nullptr;
    QString lastFoldedWhere;
    for (const QuickConnectEntry &entry : std::as_const(m_entries)) {
        if (entry.where.constData() != lastWhere) {
            lastWhere = entry.where.constData();
            lastFoldedWhere = FuzzyMatch::fold(entry.where);
        }
        m_folded.push_back({FuzzyMatch::fold(entry.name), FuzzyMatch::fold(entry.host), FuzzyMatch::fold(entry.user),
                            lastFoldedWhere});
    }
    showAll();
    endResetModel();
}

void QuickConnectModel::showAll()
{
    m_shown.resize(size_t(m_entries.size()));
    for (size_t i = 0; i < m_shown.size(); ++i)
        m_shown[i] = int(i);
    m_lastQuery.clear();
    m_lastMatched.clear();
}

void QuickConnectModel::setQuery(const QString &query)
{
    const FuzzyMatch::Pattern pattern(query);
    const QString folded = FuzzyMatch::fold(query).simplified();
    beginResetModel();
    m_shown.clear();
    if (pattern.isEmpty()) {
        showAll();
        endResetModel();
        return;
    }
    // Letters added to the last word, or words added, only narrow the matches.
    const bool narrowing = !m_lastQuery.isEmpty() && folded.startsWith(m_lastQuery);
    std::vector<int> candidates;
    if (!narrowing) {
        candidates.resize(m_folded.size());
        for (size_t i = 0; i < candidates.size(); ++i)
            candidates[i] = int(i);
    }
    const std::vector<int> &pool = narrowing ? m_lastMatched : candidates;

    std::vector<std::pair<int, int>> scored;   // (score, entry)
    for (const int i : pool) {
        const Folded &f = m_folded[size_t(i)];
        const FuzzyMatch::Field fields[] = {
            {f.name, NameWeight}, {f.host, HostWeight}, {f.user, UserWeight}, {f.where, WhereWeight}};
        const int score = pattern.match(fields, 4);
        if (score != FuzzyMatch::Pattern::NoMatch)
            scored.emplace_back(score, i);
    }
    std::vector<int> matched;
    matched.reserve(scored.size());
    for (const auto &s : scored)
        matched.push_back(s.second);
    std::stable_sort(scored.begin(), scored.end(),
                     [](const std::pair<int, int> &a, const std::pair<int, int> &b) { return a.first > b.first; });
    m_shown.reserve(scored.size());
    for (const auto &s : scored)
        m_shown.push_back(s.second);
    m_lastQuery = folded;
    m_lastMatched = std::move(matched);
    endResetModel();
}

int QuickConnectModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

int QuickConnectModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant QuickConnectModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || size_t(index.row()) >= m_shown.size())
        return QVariant();
    const QuickConnectEntry &entry = entryAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case ColumnName: return entry.name;
        case ColumnHost: return entry.host;
        case ColumnSource: return entry.enabled ? entry.where : entry.reason;
        default: return QVariant();
        }
    case Qt::DecorationRole:
        return index.column() == ColumnName ? QVariant(entry.icon) : QVariant();
    case Qt::ToolTipRole:
        return entry.enabled ? QVariant() : QVariant(entry.reason);
    default:
        return QVariant();
    }
}

Qt::ItemFlags QuickConnectModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return entryAt(index.row()).enabled ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// ---------------------------------------------------------------- palette

QuickConnect::QuickConnect(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("quickConnect"));
    setWindowTitle(tr("Quick connect"));
    setModal(true);

    m_query = new QLineEdit(this);
    m_query->setObjectName(QStringLiteral("query"));
    m_query->setPlaceholderText(tr("Server name, host, user or folder"));
    m_query->setClearButtonEnabled(true);
    m_query->installEventFilter(this);

    m_model = new QuickConnectModel(this);
    m_view = new QTreeView(this);
    m_view->setObjectName(QStringLiteral("matches"));
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true);
    m_view->setHeaderHidden(true);
    m_view->setAllColumnsShowFocus(true);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setFocusPolicy(Qt::NoFocus);   // typing stays in the line
    QHeaderView *header = m_view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QuickConnectModel::ColumnName, QHeaderView::Stretch);
    header->setSectionResizeMode(QuickConnectModel::ColumnHost, QHeaderView::Interactive);
    header->setSectionResizeMode(QuickConnectModel::ColumnSource, QHeaderView::Interactive);

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("note"));
    m_note->setVisible(false);

    // Without a title bar of its own, a raised frame sets it off from the
    // window below.
    m_frame = new QFrame(this);
    m_frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    m_frame->setFixedWidth(640);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Always exactly as large as the frame: it follows the matches' height.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->addWidget(m_frame);
    auto *layout = new QVBoxLayout(m_frame);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(m_query);
    layout->addWidget(m_view);
    layout->addWidget(m_note);

    connect(m_query, &QLineEdit::textChanged, this, &QuickConnect::search);
    connect(m_view, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
        choose(index, QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
    });

}

void QuickConnect::setEntries(QList<QuickConnectEntry> entries)
{
    m_model->setEntries(std::move(entries));
    search();
}

void QuickConnect::setNote(const QString &note)
{
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
}

void QuickConnect::search()
{
    m_model->setQuery(m_query->text());
    selectFirstEnabled();
    fitHeight();
}

void QuickConnect::fitHeight()
{
    // As tall as the matches need, from three rows to MaxRows.
    const int row = qMax(1, m_view->sizeHintForRow(0) > 0 ? m_view->sizeHintForRow(0) : fontMetrics().height() + 4);
    const int rows = qBound(3, m_model->rowCount(), MaxRows);
    const int viewHeight = rows * row + 2 * m_view->frameWidth();
    if (m_view->height() == viewHeight && m_view->minimumHeight() == viewHeight)
        return;
    m_view->setFixedHeight(viewHeight);
    // A window manager may place a resized window anew.
    if (m_placed)
        move(m_place);
}

void QuickConnect::selectFirstEnabled()
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->entryAt(row).enabled) {
            m_view->setCurrentIndex(m_model->index(row, 0));
            return;
        }
    }
    m_view->setCurrentIndex(m_model->index(0, 0));
}

void QuickConnect::choose(const QModelIndex &index, bool log)
{
    if (!index.isValid() || !m_model->entryAt(index.row()).enabled)
        return;
    m_chosen = m_model->entryAt(index.row());
    m_log = log;
    accept();
}

void QuickConnect::showEvent(QShowEvent *event)
{
    // Near the top of the window it belongs to, like a menu of its own.
    if (QWidget *owner = parentWidget()) {
        const QRect frame = owner->geometry();
        int width = qMin(qMax(frame.width() * 2 / 3, 480), frame.width());
        if (const QScreen *screen = owner->screen())
            width = qMin(width, screen->availableGeometry().width());
        m_frame->setFixedWidth(width);
        m_place = QPoint(frame.x() + (frame.width() - width) / 2, frame.y() + qMin(60, frame.height() / 8));
        m_placed = true;
        move(m_place);
    }
    const int hostWidth = m_view->viewport()->width() / 4;
    m_view->header()->resizeSection(QuickConnectModel::ColumnHost, hostWidth);
    m_view->header()->resizeSection(QuickConnectModel::ColumnSource, hostWidth);
    QDialog::showEvent(event);
    m_query->setFocus();
}

bool QuickConnect::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_query && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            choose(m_view->currentIndex(), key->modifiers().testFlag(Qt::ShiftModifier));
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The list moves; the typing stays in the line.
            QApplication::sendEvent(m_view, event);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
