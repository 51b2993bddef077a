#include "bookmarks.h"

#include "bookmarkfile.h"
#include "editbookmark.h"
#include "editdlg.h"
#include "fuzzymatch.h"
#include "messagebox.h"
#include "pixmaps.h"
#include "pluginregistry.h"
#include "tovan/kontcontainer.h"
#include "tovan/plugininterface.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum Column { ColumnName = 0, ColumnApplication = 1, ColumnHost = 2, ColumnUsername = 3 };

// Where the manager keeps its size and the widths of the columns that do not
// stretch (Application, Host, Username), under section 0 of the container.
const QString kWidthKey = QStringLiteral("bookmark_manager_width");
const QString kWidthPath = QStringLiteral("/Admin/bookmark_manager_width");
const QString kHeightKey = QStringLiteral("bookmark_manager_height");
const QString kHeightPath = QStringLiteral("/Admin/bookmark_manager_height");
const QString kColumnsKey = QStringLiteral("bookmark_manager_columns");
const QString kColumnsPath = QStringLiteral("/Admin/bookmark_manager_columns");
// The Name column keeps at least this much when the Host column is sized to
// its contents at first start.
constexpr int kNameRoom = 280;
constexpr int kMaxFirstHostWidth = 360;

bool isBookmarkId(int id) { return id < 0; }

bool isInside(const QTreeWidgetItem *entry, const QTreeWidgetItem *ancestor)
{
    for (; entry; entry = entry->parent()) {
        if (entry == ancestor)
            return true;
    }
    return false;
}

// The expanded entries of a subtree, so that a move can open them again: an
// entry taken out of the tree forgets its state.
void collectExpanded(QTreeWidgetItem *entry, QList<QTreeWidgetItem *> *expanded)
{
    QList<QTreeWidgetItem *> pending{entry};
    while (!pending.isEmpty()) {
        QTreeWidgetItem *e = pending.takeLast();
        if (e->isExpanded())
            expanded->append(e);
        for (int i = 0; i < e->childCount(); ++i)
            pending.append(e->child(i));
    }
}

} // namespace

Bookmarks::Bookmarks(BookmarkStore &store, KontContainer &container, QWidget *parent, const QString &name,
                     bool modal, Qt::WindowFlags flags)
    : tbookmark(parent, name, modal, flags)
    , m_store(store)
    , m_container(container)
{
    m_bookmarkIcon = Pixmaps::load(QStringLiteral(":/images/bookmark.png"));
    m_folderClosedIcon = Pixmaps::load(QStringLiteral(":/images/folder_closed.png"));
    m_folderOpenIcon = Pixmaps::load(QStringLiteral(":/images/folder_open.png"));

    m_lvTree->setSortingEnabled(false);
    m_lvTree->setRootIsDecorated(true);

    m_toolbarRoot = new QTreeWidgetItem(m_lvTree);
    m_toolbarRoot->setText(ColumnName, tr("Bookmarks toolbar"));
    m_toolbarRoot->setIcon(ColumnName, m_folderClosedIcon);
    m_itemIds.insert(m_toolbarRoot, BookmarkIds::ToolbarRoot);

    m_menuRoot = new QTreeWidgetItem;
    m_lvTree->insertTopLevelItem(0, m_menuRoot);
    m_menuRoot->setText(ColumnName, tr("Bookmarks menu"));
    m_menuRoot->setIcon(ColumnName, m_folderClosedIcon);
    m_itemIds.insert(m_menuRoot, BookmarkIds::MenuRoot);

    fillTree();
    m_menuRoot->setExpanded(true);
    m_toolbarRoot->setExpanded(true);

    // The name takes what the dialog gains when it grows; the others keep
    // their width, never less than their translated heading, and can be
    // dragged.
    QHeaderView *header = m_lvTree->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(ColumnName, QHeaderView::Stretch);
    header->resizeSection(ColumnApplication, qMax(120, header->sectionSizeHint(ColumnApplication)));
    header->resizeSection(ColumnHost, qMax(130, header->sectionSizeHint(ColumnHost)));
    header->resizeSection(ColumnUsername, qMax(90, header->sectionSizeHint(ColumnUsername)));

    // The filter line above the tree, with the number of bookmarks it shows.
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("m_editFilter"));
    m_filter->setPlaceholderText(tr("Filter by name, host, user or folder"));
    m_filter->setClearButtonEnabled(true);
    m_filterCount = new QLabel(this);
    m_filterCount->setObjectName(QStringLiteral("m_txtFilterCount"));
    if (auto *grid = qobject_cast<QGridLayout *>(layout())) {
        grid->removeWidget(m_lvTree);
        auto *filterRow = new QHBoxLayout;
        filterRow->setSpacing(6);
        filterRow->addWidget(m_filter, 1);
        filterRow->addWidget(m_filterCount);
        auto *column = new QVBoxLayout;
        column->setSpacing(6);
        column->addLayout(filterRow);
        column->addWidget(m_lvTree);
        grid->addLayout(column, 0, 0);
    }
    setTabOrder(m_filter, m_lvTree);
    connect(m_filter, &QLineEdit::textChanged, this, &Bookmarks::applyFilter);

    buildPopup();
    buildShortcuts();
    restoreSizes();
}

Bookmarks::~Bookmarks()
{
    // The entries die with the dialog; a link left pointing at one would
    // dangle until the menus are rebuilt.
    for (auto it = m_itemIds.cbegin(); it != m_itemIds.cend(); ++it) {
        const void *entry = it.key();
        if (isBookmarkId(it.value())) {
            const auto record = m_store.items.find(it.value());
            if (record != m_store.items.end() && record->link == entry)
                record->link = nullptr;
        } else if (BookmarkIds::isFolder(it.value())) {
            const auto record = m_store.folders.find(it.value());
            if (record != m_store.folders.end() && record->link == entry)
                record->link = nullptr;
        }
    }
}

void Bookmarks::setEncryptedQuery(std::function<bool()> isEncrypted)
{
    m_isEncrypted = std::move(isEncrypted);
}

bool Bookmarks::encryptedLimits() const
{
    return !m_isEncrypted || m_isEncrypted();
}

int Bookmarks::idOf(const QTreeWidgetItem *entry) const
{
    return m_itemIds.value(entry, BookmarkIds::MenuRoot);
}

QAction *Bookmarks::popupEntry(int entry) const
{
    const QList<QAction *> actions = m_popup->actions();
    for (QAction *action : actions) {
        if (!action->isSeparator() && action->data().toInt() == entry)
            return action;
    }
    return nullptr;
}

QTreeWidgetItem *Bookmarks::selection() const
{
    const QList<QTreeWidgetItem *> selected = m_lvTree->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

// ---------------------------------------------------------------- plug-ins

Bookmarks::Application Bookmarks::application(int section)
{
    const auto cached = m_applications.constFind(section);
    if (cached != m_applications.cend())
        return *cached;
    Application app;
    app.id = m_container.runInt(section, TovanKeys::Id);
    app.name = m_container.runString(section, TovanKeys::Name);
    app.icon = QPixmap::fromImage(pluginIcon(m_container, section));
    m_applications.insert(section, app);
    return app;
}

void Bookmarks::fillApplications(editbookmark &dialog, const int *currentId)
{
    for (const int section : pluginSections(m_container)) {
        const Application app = application(section);
        if (app.icon.isNull())
            dialog.m_comboApp->addItem(app.name);
        else
            dialog.m_comboApp->addItem(QIcon(app.icon), app.name);
        if (currentId && app.id == *currentId)
            dialog.m_comboApp->setCurrentIndex(dialog.m_comboApp->count() - 1);
    }
}

int Bookmarks::chosenSection(const editbookmark &dialog)
{
    // Found again by its name: of plug-ins that share one, the later wins.
    const QString chosen = dialog.m_comboApp->currentText();
    int found = 0;
    if (dialog.m_comboApp->count() > 0) {
        for (const int section : pluginSections(m_container)) {
            if (application(section).name == chosen)
                found = section;
        }
    }
    return found;
}

// ---------------------------------------------------------------- tree

QTreeWidgetItem *Bookmarks::newEntry(QTreeWidgetItem *parent, int id)
{
    auto *entry = new QTreeWidgetItem;
    parent->addChild(entry);
    m_itemIds.insert(entry, id);
    return entry;
}

void Bookmarks::showBookmark(QTreeWidgetItem *entry, const BookmarkItem &item)
{
    const int section = findPluginSection(m_container, item.application);
    if (section == NoPluginSection) {
        showBookmark(entry, item, tr("Unknown application"), QPixmap());
        return;
    }
    const Application app = application(section);
    showBookmark(entry, item, app.name, app.icon);
}

void Bookmarks::showBookmark(QTreeWidgetItem *entry, const BookmarkItem &item, const QString &applicationName,
                             const QPixmap &icon)
{
    entry->setText(ColumnName, item.name);
    entry->setText(ColumnApplication, applicationName);
    entry->setText(ColumnHost, item.host);
    entry->setText(ColumnUsername, item.username);
    entry->setIcon(ColumnName, icon.isNull() ? m_bookmarkIcon : icon);
}

void Bookmarks::showFolder(QTreeWidgetItem *entry, const QString &name)
{
    entry->setText(ColumnName, name);
    entry->setIcon(ColumnName, m_folderClosedIcon);
    entry->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
}

void Bookmarks::fillTree()
{
    // order is in pre-order, so appending each entry to its parent puts it
    // right after its previous sibling, at any depth. A record whose parent
    // is missing or has not been placed yet (only a damaged file gives one)
    // goes to the top level of the menu root, and its parent is set to
    // match, so that nothing the user had disappears.
    QHash<int, QTreeWidgetItem *> placedFolders;
    QSet<int> placed;
    placed.reserve(m_store.order.size());
    for (const int id : std::as_const(m_store.order)) {
        if (placed.contains(id))
            continue;   // listed twice: shown once, written once
        if (BookmarkIds::isFolder(id)) {
            const auto record = m_store.folders.find(id);
            if (record == m_store.folders.end())
                continue;
            QTreeWidgetItem *parent = placedFolders.value(record->parent);
            if (!parent) {
                parent = m_menuRoot;
                record->parent = BookmarkIds::MenuRoot;
            }
            QTreeWidgetItem *entry = newEntry(parent, id);
            showFolder(entry, record->name);
            record->link = entry;
            entry->setExpanded(true);
            placedFolders.insert(id, entry);
        } else if (isBookmarkId(id)) {
            const auto record = m_store.items.find(id);
            if (record == m_store.items.end())
                continue;
            QTreeWidgetItem *parent = record->parent == BookmarkIds::ToolbarRoot
                ? m_toolbarRoot
                : placedFolders.value(record->parent);
            if (!parent) {
                parent = m_menuRoot;
                record->parent = BookmarkIds::MenuRoot;
            }
            QTreeWidgetItem *entry = newEntry(parent, id);
            showBookmark(entry, *record);
            record->link = entry;
        } else {
            continue;   // the roots and the unused ids 2 to 10
        }
        placed.insert(id);
    }
}

void Bookmarks::buildPopup()
{
    m_popup = new QMenu(this);
    const auto add = [this](const QString &text, const QString &icon, void (Bookmarks::*slot)(), int entry) {
        QAction *action = m_popup->addAction(QIcon(icon), text);
        action->setData(entry);
        connect(action, &QAction::triggered, this, slot);
    };
    add(tr("&Edit"), QStringLiteral(":/images/menu_edit.png"), &Bookmarks::slotEdit, EntryEdit);
    add(tr("&Delete"), QStringLiteral(":/images/menu_delete.png"), &Bookmarks::slotDelete, EntryDelete);
    m_popup->addSeparator();
    add(tr("New &item"), QStringLiteral(":/images/bookmark.png"), &Bookmarks::slotNewBookmark, EntryNewItem);
    add(tr("New &folder"), QStringLiteral(":/images/folder_closed.png"), &Bookmarks::slotNewFolder,
        EntryNewFolder);
    m_popup->addSeparator();
    add(tr("&Up"), QStringLiteral(":/images/menu_up.png"), &Bookmarks::slotUp, EntryUp);
    add(tr("D&own"), QStringLiteral(":/images/menu_down.png"), &Bookmarks::slotDown, EntryDown);
    m_popup->addSeparator();
    add(tr("Cu&t"), QStringLiteral(":/images/menu_cut.png"), &Bookmarks::slotItemMoved, EntryCut);
    add(tr("&Copy"), QStringLiteral(":/images/menu_copy.png"), &Bookmarks::slotItemCopy, EntryCopy);
    add(tr("&Paste"), QStringLiteral(":/images/menu_paste.png"), &Bookmarks::slotMoveToFolder, EntryPaste);
    m_copyId = EntryCopy;
    m_pasteId = EntryPaste;
    popupEntry(m_copyId)->setEnabled(false);
    popupEntry(m_pasteId)->setEnabled(false);
    m_clipboard = nullptr;
}

void Bookmarks::clearMark()
{
    m_clipboard = nullptr;
    popupEntry(m_pasteId)->setEnabled(false);
}

void Bookmarks::moveEntry(QTreeWidgetItem *entry, QTreeWidgetItem *newParent, QTreeWidgetItem *after)
{
    QList<QTreeWidgetItem *> expanded;
    collectExpanded(entry, &expanded);
    const bool wasSelected = entry->isSelected();
    QTreeWidgetItem *oldParent = entry->parent();
    oldParent->takeChild(oldParent->indexOfChild(entry));
    newParent->insertChild(after ? newParent->indexOfChild(after) + 1 : 0, entry);
    for (QTreeWidgetItem *e : std::as_const(expanded))
        e->setExpanded(true);
    if (wasSelected) {
        m_lvTree->setCurrentItem(entry);
        entry->setSelected(true);
    }
}

void Bookmarks::writeOrder()
{
    m_store.order.clear();
    for (QTreeWidgetItem *root : {m_menuRoot, m_toolbarRoot}) {
        // Iterative pre-order: folders may nest deeper than a stack likes.
        QList<QTreeWidgetItem *> pending;
        for (int i = root->childCount() - 1; i >= 0; --i)
            pending.append(root->child(i));
        while (!pending.isEmpty()) {
            QTreeWidgetItem *entry = pending.takeLast();
            m_store.order.append(idOf(entry));
            for (int i = entry->childCount() - 1; i >= 0; --i)
                pending.append(entry->child(i));
        }
    }
}

// ---------------------------------------------------------------- slots

void Bookmarks::slotItemExpanded(QTreeWidgetItem *item)
{
    if (item)
        item->setIcon(ColumnName, m_folderOpenIcon);
}

void Bookmarks::slotItemCollapsed(QTreeWidgetItem *item)
{
    if (item)
        item->setIcon(ColumnName, m_folderClosedIcon);
}

void Bookmarks::slotItemDoubleClick(QTreeWidgetItem *item)
{
    if (isBookmarkId(idOf(item)))
        slotEdit();
}

void Bookmarks::slotPopupMenu(QTreeWidgetItem *item, const QPoint &point, int)
{
    if (item) {
        m_lvTree->setCurrentItem(item);
        item->setSelected(true);
    }
    popupEntry(m_copyId)->setEnabled(isBookmarkId(idOf(item)));
    m_popup->popup(point);
}

void Bookmarks::slotNewBookmark()
{
    QTreeWidgetItem *selected = selection();

    editbookmark dialog(this, QStringLiteral("new_bookmark"), true);
    dialog.m_radioLocal->setChecked(true);
    dialog.m_editName->setText(tr("New connection"));
    dialog.m_editUser->setText(QStringLiteral("Admin"));
    fillApplications(dialog, nullptr);
    dialog.limitTexts(encryptedLimits());
    dialog.m_editName->selectAll();
    dialog.m_editName->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return;

    const bool local = dialog.m_radioLocal->isChecked();
    if (local)
        dialog.m_editHost->setText(QStringLiteral("localhost"));
    const int section = chosenSection(dialog);
    const Application app = application(section);

    QTreeWidgetItem *target = selected ? selected : m_menuRoot;
    if (isBookmarkId(idOf(target)))
        target = target->parent();

    BookmarkItem item;
    item.application = app.id;
    item.name = dialog.m_editName->text();
    item.host = dialog.m_editHost->text();
    item.parent = idOf(target);
    item.username = dialog.m_editUser->text();
    item.password = dialog.m_editPass->text();
    item.local = local;
    item.savePassword = dialog.m_chbPasswd->isChecked();
    if (!item.savePassword)
        item.password.clear();

    QTreeWidgetItem *entry = new QTreeWidgetItem;
    target->insertChild(0, entry);
    showBookmark(entry, item, app.name, app.icon);
    target->setExpanded(true);
    m_lvTree->setCurrentItem(entry);
    entry->setSelected(true);
    item.link = entry;
    const int id = m_store.addItem(item);
    m_itemIds.insert(entry, id);
}

void Bookmarks::slotNewFolder()
{
    QTreeWidgetItem *selected = selection();
    if (selected == m_toolbarRoot)
        return;
    QTreeWidgetItem *target = m_menuRoot;
    const int selectedId = idOf(selected);
    if (selected && isBookmarkId(selectedId)) {
        target = selected->parent();
        if (target == m_toolbarRoot)
            return;   // folders never lie under the toolbar root
    } else if (selectedId > 0) {
        target = selected;
    }

    editdlg dialog(this, QStringLiteral("new_folder"), true);
    dialog.m_editName->setText(tr("New folder"));
    dialog.limitTexts(encryptedLimits());
    dialog.m_editName->selectAll();
    dialog.m_editName->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return;

    const QString name = dialog.m_editName->text();
    target->setExpanded(true);
    QTreeWidgetItem *entry = new QTreeWidgetItem;
    target->insertChild(0, entry);
    showFolder(entry, name);
    m_lvTree->setCurrentItem(entry);
    entry->setSelected(true);
    const int id = m_store.createFolder(name, entry, idOf(target));
    m_itemIds.insert(entry, id);
}

void Bookmarks::slotEdit()
{
    QTreeWidgetItem *entry = selection();
    const int id = idOf(entry);
    if (BookmarkIds::isFolder(id)) {
        const auto record = m_store.folders.find(id);
        if (record != m_store.folders.end())
            editFolder(entry, *record);
    } else if (isBookmarkId(id)) {
        const auto record = m_store.items.find(id);
        if (record != m_store.items.end())
            editBookmark(entry, *record);
    }
}

void Bookmarks::editFolder(QTreeWidgetItem *entry, BookmarkFolder &folder)
{
    editdlg dialog(this, QStringLiteral("edit_folder"), true);
    dialog.m_editName->setText(folder.name);
    dialog.limitTexts(encryptedLimits());
    dialog.m_editName->selectAll();
    dialog.m_editName->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return;
    folder.name = dialog.m_editName->text();
    entry->setText(ColumnName, folder.name);
}

void Bookmarks::editBookmark(QTreeWidgetItem *entry, BookmarkItem &item)
{
    editbookmark dialog(this, QStringLiteral("edit_bookmark"), true);
    dialog.m_editName->setText(item.name);
    dialog.m_editHost->setText(item.host);
    dialog.m_editPass->setText(kPasswordPlaceholder);
    dialog.m_editUser->setText(item.username);
    dialog.m_radioLocal->setChecked(item.local);
    dialog.m_radioRemote->setChecked(!item.local);
    dialog.m_chbPasswd->setChecked(item.savePassword);
    fillApplications(dialog, &item.application);
    dialog.limitTexts(encryptedLimits());
    dialog.m_editName->selectAll();
    dialog.m_editName->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return;

    if (dialog.m_radioLocal->isChecked())
        dialog.m_editHost->setText(QStringLiteral("localhost"));
    if (!dialog.m_chbPasswd->isChecked())
        dialog.m_editPass->clear();
    const int section = chosenSection(dialog);
    const Application app = application(section);

    item.name = dialog.m_editName->text();
    item.application = app.id;
    item.host = dialog.m_editHost->text();
    if (dialog.m_editPass->text() != kPasswordPlaceholder)
        item.password = dialog.m_editPass->text();
    item.username = dialog.m_editUser->text();
    item.local = dialog.m_radioLocal->isChecked();
    item.savePassword = dialog.m_chbPasswd->isChecked();
    showBookmark(entry, item, app.name, app.icon);
}

void Bookmarks::slotDelete()
{
    QTreeWidgetItem *entry = selection();
    if (!entry || !entry->parent())
        return;   // nothing selected, or a root
    const int id = idOf(entry);
    if (isBookmarkId(id)) {
        m_store.items.remove(id);
    } else if (BookmarkIds::isFolder(id)) {
        if (entry->childCount() > 0) {
            ConsoleMessage::warning(this, tr("The folder is not empty"));
            return;
        }
        m_store.folders.remove(id);
    } else {
        return;
    }
    m_itemIds.remove(entry);
    if (entry == m_clipboard)
        clearMark();
    delete entry;
}

void Bookmarks::slotUp()
{
    QTreeWidgetItem *entry = selection();
    if (!entry || !entry->parent())
        return;
    QTreeWidgetItem *parent = entry->parent();
    const int index = parent->indexOfChild(entry);
    if (index == 0)
        return;
    // The sibling moves below, so the selection itself stays put.
    moveEntry(parent->child(index - 1), parent, entry);
}

void Bookmarks::slotDown()
{
    QTreeWidgetItem *entry = selection();
    if (!entry || !entry->parent())
        return;
    QTreeWidgetItem *parent = entry->parent();
    const int index = parent->indexOfChild(entry);
    if (index + 1 >= parent->childCount())
        return;
    moveEntry(parent->child(index + 1), parent, index > 0 ? parent->child(index - 1) : nullptr);
}

void Bookmarks::slotItemMoved()
{
    m_clipboard = selection();
    m_copyMode = false;
    popupEntry(m_pasteId)->setEnabled(true);
}

void Bookmarks::slotItemCopy()
{
    m_clipboard = selection();
    m_copyMode = true;
    popupEntry(m_pasteId)->setEnabled(true);
}

void Bookmarks::slotMoveToFolder()
{
    QTreeWidgetItem *target = selection();
    if (!target)
        target = m_menuRoot;
    const bool targetIsBookmark = isBookmarkId(idOf(target));
    QTreeWidgetItem *newParent = targetIsBookmark ? target->parent() : target;
    const int markedId = idOf(m_clipboard);

    if (m_copyMode) {
        const auto source = m_store.items.constFind(markedId);
        if (!m_clipboard || !isBookmarkId(markedId) || source == m_store.items.cend()) {
            clearMark();
            return;
        }
        BookmarkItem copy;
        copy.application = source->application;
        copy.name = source->name;
        copy.host = source->host;
        copy.local = source->local;
        copy.password = source->password;
        copy.savePassword = source->savePassword;
        copy.username = source->username;
        copy.parent = idOf(newParent);

        auto *entry = new QTreeWidgetItem;
        newParent->insertChild(targetIsBookmark ? newParent->indexOfChild(target) + 1 : 0, entry);
        showBookmark(entry, copy);
        copy.link = entry;
        m_itemIds.insert(entry, m_store.addItem(copy));
        clearMark();
        return;
    }

    if (!m_clipboard || !m_clipboard->parent()) {
        clearMark();   // no mark, or a root: nothing can move
        return;
    }
    if (target == m_clipboard)
        return;
    if (!isBookmarkId(markedId)) {
        // A folder never goes under the toolbar root, nor into itself.
        if (target == m_toolbarRoot || target->parent() == m_toolbarRoot)
            return;
        if (isInside(newParent, m_clipboard))
            return;
    }

    moveEntry(m_clipboard, newParent, targetIsBookmark ? target : nullptr);
    const int parentId = idOf(newParent);
    if (isBookmarkId(markedId)) {
        const auto record = m_store.items.find(markedId);
        if (record != m_store.items.end())
            record->parent = parentId;
    } else {
        const auto record = m_store.folders.find(markedId);
        if (record != m_store.folders.end())
            record->parent = parentId;
    }
    clearMark();
}

void Bookmarks::showStoreTexts()
{
    for (auto it = m_itemIds.cbegin(); it != m_itemIds.cend(); ++it) {
        auto *entry = const_cast<QTreeWidgetItem *>(it.key());
        if (isBookmarkId(it.value())) {
            const auto item = m_store.items.constFind(it.value());
            if (item != m_store.items.cend())
                showBookmark(entry, *item);
        } else if (it.value() > 10) {
            const auto folder = m_store.folders.constFind(it.value());
            if (folder != m_store.folders.cend())
                showFolder(entry, folder->name);
        }
    }
}

void Bookmarks::done(int result)
{
    saveSizes();
    writeOrder();
    clearMark();
    tbookmark::done(result);
}

// ---------------------------------------------------------------- filter

void Bookmarks::applyFilter(const QString &text)
{
    const FuzzyMatch::Pattern pattern(text);
    QList<QTreeWidgetItem *> all;   // every entry below the roots, in pre-order
    for (QTreeWidgetItem *root : {m_menuRoot, m_toolbarRoot}) {
        QList<QTreeWidgetItem *> pending{root};
        while (!pending.isEmpty()) {
            QTreeWidgetItem *entry = pending.takeLast();
            all.append(entry);
            for (int i = entry->childCount() - 1; i >= 0; --i)
                pending.append(entry->child(i));
        }
    }

    if (pattern.isEmpty()) {
        if (m_filterMatches < 0)
            return;
        for (QTreeWidgetItem *entry : std::as_const(all)) {
            entry->setHidden(false);
            const auto open = m_openBeforeFilter.constFind(idOf(entry));
            if (!isBookmarkId(idOf(entry)) && open != m_openBeforeFilter.cend())
                entry->setExpanded(*open);
        }
        m_openBeforeFilter.clear();
        m_filterMatches = -1;
        m_filterCount->clear();
        if (QTreeWidgetItem *current = m_lvTree->currentItem())
            m_lvTree->scrollToItem(current);
        return;
    }

    if (m_filterMatches < 0) {
        for (QTreeWidgetItem *entry : std::as_const(all)) {
            if (!isBookmarkId(idOf(entry)))
                m_openBeforeFilter.insert(idOf(entry), entry->isExpanded());
        }
    }

    // The folder path of an entry's children, built on the way down.
    QHash<const QTreeWidgetItem *, QString> paths;
    QSet<const QTreeWidgetItem *> shown;
    int matches = 0;
    for (QTreeWidgetItem *entry : std::as_const(all)) {
        QTreeWidgetItem *parent = entry->parent();
        if (!parent)
            continue;   // a root: always shown
        if (!isBookmarkId(idOf(entry))) {
            // Folded once per folder; its bookmarks share it.
            const QString above = paths.value(parent);
            const QString name = FuzzyMatch::fold(entry->text(ColumnName));
            paths.insert(entry, above.isEmpty() ? name : above + QLatin1Char('/') + name);
            continue;
        }
        const QString name = FuzzyMatch::fold(entry->text(ColumnName));
        const QString host = FuzzyMatch::fold(entry->text(ColumnHost));
        const QString user = FuzzyMatch::fold(entry->text(ColumnUsername));
        const QString path = paths.value(parent);
        const FuzzyMatch::Field fields[] = {{name, 0}, {host, 0}, {user, 0}, {path, 0}};
        if (pattern.match(fields, 4) == FuzzyMatch::Pattern::NoMatch)
            continue;
        ++matches;
        for (const QTreeWidgetItem *e = entry; e && !shown.contains(e); e = e->parent())
            shown.insert(e);
    }
    for (QTreeWidgetItem *entry : std::as_const(all)) {
        if (!entry->parent())
            continue;
        const bool show = shown.contains(entry);
        if (entry->isHidden() == show)
            entry->setHidden(!show);
        if (show && entry->childCount() > 0 && !entry->isExpanded())
            entry->setExpanded(true);
    }
    m_menuRoot->setExpanded(true);
    m_toolbarRoot->setExpanded(true);
    m_filterMatches = matches;
    m_filterCount->setText(tr("Matches: %1").arg(matches));
    if (QTreeWidgetItem *current = m_lvTree->currentItem(); current && !current->isHidden())
        m_lvTree->scrollToItem(current);
}

// ---------------------------------------------------------------- keys and sizes

void Bookmarks::buildShortcuts()
{
    // The keys work while the tree has the focus; the context menu shows
    // them beside its entries. Copy applies to a bookmark and Paste to a
    // mark, as in the menu.
    const auto key = [this](int entry, const QKeySequence &sequence, const std::function<void()> &run) {
        QAction *shown = popupEntry(entry);
        shown->setShortcut(sequence);
        shown->setShortcutContext(Qt::WidgetShortcut);   // only while the menu itself is open
        auto *action = new QAction(m_lvTree);
        action->setShortcut(sequence);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, run);
        m_lvTree->addAction(action);
    };
    key(EntryEdit, QKeySequence(Qt::Key_F2), [this] { slotEdit(); });
    key(EntryDelete, QKeySequence::Delete, [this] { slotDelete(); });
    key(EntryCut, QKeySequence::Cut, [this] { slotItemMoved(); });
    key(EntryCopy, QKeySequence::Copy, [this] {
        if (isBookmarkId(idOf(selection())))
            slotItemCopy();
    });
    key(EntryPaste, QKeySequence::Paste, [this] {
        if (popupEntry(m_pasteId)->isEnabled())
            slotMoveToFolder();
    });
}

void Bookmarks::restoreSizes()
{
    QHeaderView *header = m_lvTree->header();
    const int savedWidth = m_container.getInt(0, kWidthKey, true, kWidthPath, 0);
    const int savedHeight = m_container.getInt(0, kHeightKey, true, kHeightPath, 0);
    const QStringList columns =
        m_container.getString(0, kColumnsKey, true, kColumnsPath, QString()).split(QLatin1Char(','));
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1024, 768);

    bool columnsKept = columns.size() == 3;
    QList<int> widths;
    for (const QString &column : columns) {
        bool ok = false;
        const int w = column.toInt(&ok);
        columnsKept = columnsKept && ok && w > 0 && w <= 4000;
        widths.append(w);
    }
    if (columnsKept) {
        header->resizeSection(ColumnApplication, widths.at(0));
        header->resizeSection(ColumnHost, widths.at(1));
        header->resizeSection(ColumnUsername, widths.at(2));
    } else {
        // First start: the Host column shows its longest host whole (within
        // reason), and the dialog grows so the names keep their room.
        int longest = 0;
        const QFontMetrics metrics = m_lvTree->fontMetrics();
        for (const BookmarkItem &item : std::as_const(m_store.items))
            longest = qMax(longest, metrics.horizontalAdvance(item.host));
        const int margins = 2 * (m_lvTree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 8;
        const int hostWidth = qBound(header->sectionSize(ColumnHost), longest + margins, kMaxFirstHostWidth);
        header->resizeSection(ColumnHost, hostWidth);
    }
    if (savedWidth > 0 && savedHeight > 0) {
        resize(qBound(minimumSizeHint().width(), savedWidth, qMax(screen.width(), minimumSizeHint().width())),
               qBound(minimumSizeHint().height(), savedHeight, qMax(screen.height(), minimumSizeHint().height())));
        return;
    }
    const int fixedColumns =
        header->sectionSize(ColumnApplication) + header->sectionSize(ColumnHost) + header->sectionSize(ColumnUsername);
    // Beside the tree's viewport: the margins, the column of arrow buttons,
    // the tree's frame and its scroll bar.
    const QMargins margins = layout()->contentsMargins();
    const int around = margins.left() + margins.right() + 6 + m_btnUp->sizeHint().width()
                     + 2 * m_lvTree->frameWidth() + m_lvTree->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int needed = fixedColumns + kNameRoom + around;
    if (needed > width())
        resize(qMin(needed, screen.width()), height());
}

void Bookmarks::saveSizes()
{
    const QHeaderView *header = m_lvTree->header();
    m_container.setInt(0, kWidthKey, width(), kWidthPath, true);
    m_container.setInt(0, kHeightKey, height(), kHeightPath, true);
    m_container.setString(0, kColumnsKey,
                          QStringLiteral("%1,%2,%3")
                              .arg(header->sectionSize(ColumnApplication))
                              .arg(header->sectionSize(ColumnHost))
                              .arg(header->sectionSize(ColumnUsername)),
                          kColumnsPath, true);
}

// ---------------------------------------------------------------- entry point

bool runBookmarkManager(QWidget *mainWindow, BookmarkFile &file, KontContainer &container,
                        const std::function<void()> &encrypt)
{
    BookmarkStore &store = file.store();
    BookmarkStore before;
    before.items = store.items;
    before.folders = store.folders;
    before.order = store.order;

    Bookmarks manager(store, container, mainWindow, QStringLiteral("bookm"), true);
    manager.setEncryptedQuery([&file] { return file.isEncrypted(); });
    QObject::connect(manager.m_btnPassword, &QPushButton::clicked, &manager, [&manager, &encrypt] {
        // A passphrase change saves at once: with the tree's order, not the
        // one from before the manager opened.
        manager.writeOrder();
        if (encrypt)
            encrypt();
        // A new passphrase may have shortened texts to fit the file.
        manager.showStoreTexts();
    });
    manager.exec();
    return !store.sameContent(before);
}
