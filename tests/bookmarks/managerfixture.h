// Shared pieces of the bookmark manager tests: a container with three
// plug-ins, a small nested store, the state each test starts from, the tree
// written as a short text, and the mouse work of the context menu.
#pragma once

#include "bookmarks.h"
#include "messagebox.h"
#include "tovan/kontcontainer.h"
#include "tovan/plugininterface.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace ManagerFixture {

// Plug-in sections 10000 "Alpha" (id 3, with an icon), 10001 "Beta" (id 7,
// no icon) and 10002 "Alpha" again (id 9, with an icon).
inline void addPlugins(KontContainer &container)
{
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(QColor(0x20, 0x80, 0x20));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    icon.save(&buffer, "PNG");

    const struct { int id; const char *name; bool icon; } plugins[] = {
        {3, "Alpha", true}, {7, "Beta", false}, {9, "Alpha", true}};
    int section = 10000;
    for (const auto &p : plugins) {
        container.setRunInt(section, TovanKeys::Id, p.id);
        container.setRunString(section, TovanKeys::Name, QString::fromLatin1(p.name));
        if (p.icon)
            container.setData(section, TovanKeys::Icon16, png.constData(), int(png.size()));
        ++section;
    }
    container.setRunInt(0, TovanKeys::Modules, section);
}

inline BookmarkItem bookmark(int id, const char *name, int parent, int application)
{
    BookmarkItem item;
    item.id = id;
    item.name = QString::fromLatin1(name);
    item.parent = parent;
    item.application = application;
    item.host = QStringLiteral("%1.example.org").arg(item.name);
    item.username = QStringLiteral("admin");
    item.password = QStringLiteral("pw-%1").arg(item.name);
    item.savePassword = true;
    return item;
}

inline BookmarkFolder folder(int id, const char *name, int parent)
{
    BookmarkFolder f;
    f.id = id;
    f.name = QString::fromLatin1(name);
    f.parent = parent;
    return f;
}

// M(11(-1 12(-2) -3) -4 13()) T(-5 -6): the menu root holds folder 11 with a
// bookmark, folder 12 (holding -2) and another bookmark, then a bookmark and
// the empty folder 13; the toolbar root holds two bookmarks.
inline void fillNested(BookmarkStore &store)
{
    for (const BookmarkFolder &f : {folder(11, "Servers", 0), folder(12, "Deep", 11), folder(13, "Empty", 0)})
        store.folders.insert(f.id, f);
    for (const BookmarkItem &i : {bookmark(-1, "db1", 11, 3), bookmark(-2, "inner", 12, 7),
                                  bookmark(-3, "web", 11, 99), bookmark(-4, "top", 0, 3),
                                  bookmark(-5, "tb1", 1, 7), bookmark(-6, "tb2", 1, 9)})
        store.items.insert(i.id, i);
    store.items[-2].host = QStringLiteral("localhost");
    store.items[-2].local = true;
    store.order = {11, -1, 12, -2, -3, -4, 13, -5, -6};
    store.maxFolderId = 13;
    store.minItemId = -6;
}

inline const QString kNested = QStringLiteral("M(11(-1 12(-2) -3) -4 13()) T(-5 -6)");

// What each manager test starts from: a fresh container with the plug-ins
// above, the nested store, and the console's messages caught instead of
// shown. A test's init() calls setUp(), its cleanup() tearDown().
struct Start
{
    std::unique_ptr<KontContainer> m_container;
    BookmarkStore m_store;
    QStringList m_messages;

    void setUp()
    {
        m_container = std::make_unique<KontContainer>();
        addPlugins(*m_container);
        m_store.clear();
        fillNested(m_store);
        m_messages.clear();
        ConsoleMessage::setHandler([this](QMessageBox::Icon, const QString &text) { m_messages << text; });
    }

    void tearDown() { ConsoleMessage::setHandler({}); }
};

// Which entries shape() writes: all of them, or only those not hidden (the
// roots are always written).
enum class Entries { All, Shown };

// The tree as text: ids in display order, a folder's or root's children in
// brackets, the roots as M and T.
inline QString shape(const Bookmarks &manager, const QTreeWidgetItem *entry, Entries which = Entries::All)
{
    QString text = entry == manager.menuRoot()      ? QStringLiteral("M")
                 : entry == manager.toolbarRoot()   ? QStringLiteral("T")
                                                    : QString::number(manager.idOf(entry));
    if (entry->parent() && manager.idOf(entry) < 0)
        return text;
    QStringList children;
    for (int i = 0; i < entry->childCount(); ++i) {
        if (which == Entries::All || !entry->child(i)->isHidden())
            children << shape(manager, entry->child(i), which);
    }
    return text + QLatin1Char('(') + children.join(QLatin1Char(' ')) + QLatin1Char(')');
}

inline QString shape(const Bookmarks &manager, Entries which = Entries::All)
{
    QStringList roots;
    for (int i = 0; i < manager.m_lvTree->topLevelItemCount(); ++i)
        roots << shape(manager, manager.m_lvTree->topLevelItem(i), which);
    return roots.join(QLatin1Char(' '));
}

// The tree entry of a record, through its link; the roots by their ids.
inline QTreeWidgetItem *entryOf(const Bookmarks &manager, const BookmarkStore &store, int id)
{
    if (id == 0)
        return manager.menuRoot();
    if (id == 1)
        return manager.toolbarRoot();
    void *link = id < 0 ? store.items.value(id).link : store.folders.value(id).link;
    return static_cast<QTreeWidgetItem *>(link);
}

inline bool showsIcon(const QTreeWidgetItem *entry, const QString &image)
{
    return entry->icon(0).pixmap(17).toImage().convertToFormat(QImage::Format_ARGB32)
        == QImage(image).convertToFormat(QImage::Format_ARGB32);
}

inline void select(Bookmarks &manager, QTreeWidgetItem *entry)
{
    manager.m_lvTree->clearSelection();
    if (!entry)
        return;
    manager.m_lvTree->scrollToItem(entry);
    QTest::mouseClick(manager.m_lvTree->viewport(), Qt::LeftButton, {},
                      manager.m_lvTree->visualItemRect(entry).center());
}

// A right click as the tree receives it: a context menu event on the entry,
// or on empty space below the last entry when entry is null.
inline void rightClick(Bookmarks &manager, QTreeWidgetItem *entry)
{
    QWidget *viewport = manager.m_lvTree->viewport();
    QPoint pos(4, viewport->height() - 2);
    if (entry) {
        manager.m_lvTree->scrollToItem(entry);
        pos = manager.m_lvTree->visualItemRect(entry).center();
    }
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, viewport->mapToGlobal(pos));
    QApplication::sendEvent(viewport, &event);
}

// Clicks an entry of the open context menu; a disabled one leaves the menu
// open, so it is closed then.
inline void choose(Bookmarks &manager, int entry)
{
    QMenu *menu = manager.popupMenu();
    QTRY_VERIFY(menu->isVisible());
    QAction *action = manager.popupEntry(entry);
    QVERIFY(action);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    if (menu->isVisible())
        menu->hide();
}

} // namespace ManagerFixture
