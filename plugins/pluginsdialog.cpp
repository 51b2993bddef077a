#include "pluginsdialog.h"

#include "modulerecord.h"
#include "pixmaps.h"
#include "pluginmanager.h"
#include "registrycache.h"
#include "tovan/plugininterface.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The row's place in the manager's list, kept on its first column.
constexpr int SpecRole = Qt::UserRole;

int buildVersion(const PluginSpec &module)
{
    const auto &keys = PluginMetadata::intKeys();
    const auto at = std::find(keys.cbegin(), keys.cend(), TovanKeys::BuildVersion);
    return at == keys.cend() ? 0 : module.metadata().ints[size_t(at - keys.cbegin())];
}

// A module refused before its metadata was read has nothing to show in the
// metadata's columns; one refused later (say, a second name of a registered
// file) still shows what it declares.
bool hasMetadata(const PluginSpec &module)
{
    return !(module.metadata() == PluginMetadata());
}

// File names and what a module declares come from outside the console: a
// line break or direction override in them must not disturb the list or the
// details. A path is cut only where no folder is that deep.
QString fileName(const PluginSpec &module)
{
    return printableText(module.fileName());
}

QString filePath(const PluginSpec &module)
{
    return printableText(module.filePath(), 4096);
}

QString name(const PluginSpec &module)
{
    return printableText(module.name());
}

} // namespace

PluginsDialog::PluginsDialog(const PluginManager &plugins, QWidget *parent) : QDialog(parent), m_plugins(plugins)
{
    setObjectName(QStringLiteral("plugins dialog"));
    setWindowTitle(tr("Plug-ins"));

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("modules"));
    m_list->setAccessibleName(tr("Plug-in modules"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setHeaderLabels({tr("File"), tr("Name"), tr("Application ID"), tr("Version"), tr("Library"), tr("State"),
                             tr("Reason")});
    auto *listLabel = new QLabel(tr("&Modules:"), this);
    listLabel->setBuddy(m_list);

    m_details = new QPlainTextEdit(this);
    m_details->setObjectName(QStringLiteral("details"));
    m_details->setAccessibleName(tr("Details of the selected modules"));
    m_details->setReadOnly(true);
    // Read-only, it would take the mouse only; a keyboard user selects
    // parts of it too.
    m_details->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto *detailsLabel = new QLabel(tr("&Details:"), this);
    detailsLabel->setBuddy(m_details);

    m_copy = new QPushButton(tr("&Copy"), this);
    m_copy->setObjectName(QStringLiteral("copy"));
    m_copy->setAccessibleName(tr("Copy details"));
    m_copy->setToolTip(tr("Copies the details of the selected modules as plain text (%1)")
                           .arg(QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText)));
    m_copy->setAutoDefault(false);
    m_close = new QPushButton(tr("Cl&ose"), this);
    m_close->setObjectName(QStringLiteral("close"));
    m_close->setAccessibleName(tr("Close"));
    m_close->setDefault(true);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(m_copy, QDialogButtonBox::ActionRole);
    buttons->addButton(m_close, QDialogButtonBox::RejectRole);
    connect(m_copy, &QPushButton::clicked, this, &PluginsDialog::copyDetails);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Ctrl+C anywhere but in the details' own text, which copies what is
    // selected in it.
    auto *copyAction = new QAction(this);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copyAction, &QAction::triggered, this, &PluginsDialog::copyDetails);
    addAction(copyAction);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(listLabel);
    layout->addWidget(m_list, 3);
    layout->addWidget(detailsLabel);
    layout->addWidget(m_details, 2);
    layout->addWidget(buttons);

    // The refused modules carry the style's warning sign where a plug-in
    // shows its icon, so they stand out without relying on colour.
    const QIcon refusedIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
    const auto &modules = plugins.modules();
    QTreeWidgetItem *first = nullptr;
    QTreeWidgetItem *firstRefused = nullptr;
    for (size_t i = 0; i < modules.size(); ++i) {
        const PluginSpec &module = *modules[i];
        auto *item = new QTreeWidgetItem(m_list);
        item->setData(FileColumn, SpecRole, qulonglong(i));
        item->setText(FileColumn, fileName(module));
        item->setToolTip(FileColumn, filePath(module));
        if (module.isRegistered()) {
            QImage icon;
            icon.loadFromData(module.metadata().icon, "PNG");
            item->setIcon(FileColumn, QIcon(Pixmaps::iconOrBlank(icon)));
        } else {
            item->setIcon(FileColumn, refusedIcon);
        }
        if (hasMetadata(module)) {
            item->setText(NameColumn, name(module));
            item->setText(ApplicationColumn, QString::number(module.applicationId()));
            item->setText(VersionColumn, versionText(module));
            item->setText(LibraryColumn, QString::number(module.libraryVersion()));
        }
        item->setTextAlignment(ApplicationColumn, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(LibraryColumn, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(StateColumn, stateText(module));
        item->setText(ReasonColumn, module.errorString());
        item->setToolTip(ReasonColumn, module.errorString());
        if (!first)
            first = item;
        if (!firstRefused && !module.isRegistered())
            firstRefused = item;
    }

    // The columns as wide as their texts, but the reason, which may be a
    // long sentence, takes what is left and the details show it whole. The
    // user may widen any of them.
    QHeaderView *header = m_list->header();
    int columnsWidth = 0;
    for (int column = 0; column < ReasonColumn; ++column) {
        m_list->resizeColumnToContents(column);
        columnsWidth += header->sectionSize(column);
    }
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);

    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &PluginsDialog::showDetails);
    // A refused module is most likely why the dialog was opened.
    if (QTreeWidgetItem *current = firstRefused ? firstRefused : first) {
        m_list->setCurrentItem(current);
        m_list->scrollToItem(current);
    }
    showDetails();
    m_list->setFocus();

    // Room for the columns, a good part of a reason and a few lines of
    // details, in the font's measure, within the screen.
    const QFontMetrics metrics = fontMetrics();
    const int listRoom = columnsWidth + metrics.averageCharWidth() * 50 + m_list->frameWidth() * 2
                       + m_list->verticalScrollBar()->sizeHint().width();
    const QMargins margins = layout->contentsMargins();
    QSize size(qMax(metrics.averageCharWidth() * 100, listRoom + margins.left() + margins.right()),
               metrics.height() * 28);
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size.expandedTo(minimumSizeHint()));
}

QString PluginsDialog::versionText(const PluginSpec &module)
{
    const int build = buildVersion(module);
    if (build == 0)
        return QStringLiteral("%1.%2").arg(module.majorVersion()).arg(module.minorVersion());
    return tr("%1.%2 (build %3)").arg(module.majorVersion()).arg(module.minorVersion()).arg(build);
}

QString PluginsDialog::stateText(const PluginSpec &module) const
{
    if (!module.isRegistered())
        return tr("Refused");
    const int sessions = m_plugins.openSessions(module);
    // One session has a text of its own: the built-in English has no plural
    // forms, and the translations choose theirs for every other number.
    if (sessions == 1)
        return tr("Loaded, one session");
    if (sessions > 1)
        return tr("Loaded, %n sessions", nullptr, sessions);
    return m_plugins.isLoaded(module) ? tr("Loaded") : tr("Registered");
}

QString PluginsDialog::describe(const PluginSpec &module) const
{
    QStringList lines{fileName(module), tr("Path: %1").arg(filePath(module)), tr("State: %1").arg(stateText(module))};
    if (!module.isRegistered())
        lines << tr("Reason: %1").arg(module.errorString());
    if (hasMetadata(module)) {
        lines << tr("Name: %1").arg(name(module)) << tr("Application ID: %1").arg(module.applicationId());
        lines << tr("Version: %1").arg(versionText(module)) << tr("Library version: %1").arg(module.libraryVersion());
    }
    QString source;
    switch (module.source()) {
    case PluginSpec::Source::Record: source = tr("read from its metadata record"); break;
    case PluginSpec::Source::Examined: source = tr("from its init function, run in a separate process"); break;
    case PluginSpec::Source::Cache: source = tr("remembered from an earlier start"); break;
    case PluginSpec::Source::None: source = tr("none, the module was refused before any was read"); break;
    }
    lines << tr("Metadata: %1").arg(source);
    return lines.join(QLatin1Char('\n'));
}

QString PluginsDialog::detailsText() const
{
    if (m_plugins.modules().empty())
        return tr("No plug-in module was found in the program folder.");
    QStringList blocks;
    const auto &modules = m_plugins.modules();
    // Scan order, whichever way the rows were selected.
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = m_list->topLevelItem(row);
        const size_t index = size_t(item->data(FileColumn, SpecRole).toULongLong());
        if (item->isSelected() && index < modules.size())
            blocks << describe(*modules[index]);
    }
    return blocks.join(QStringLiteral("\n\n"));
}

void PluginsDialog::showDetails()
{
    m_details->setPlainText(detailsText());
    m_copy->setEnabled(!m_list->selectedItems().isEmpty());
}

void PluginsDialog::copyDetails()
{
    if (m_list->selectedItems().isEmpty())
        return;
    QApplication::clipboard()->setText(detailsText());
}
