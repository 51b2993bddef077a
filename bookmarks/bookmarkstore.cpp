#include "bookmarkstore.h"

#include <limits>

bool BookmarkItem::sameRecord(const BookmarkItem &other) const
{
    return name == other.name && id == other.id && parent == other.parent
        && application == other.application && host == other.host
        && username == other.username && password == other.password && local == other.local
        && savePassword == other.savePassword;
}

bool BookmarkFolder::sameRecord(const BookmarkFolder &other) const
{
    return name == other.name && id == other.id && parent == other.parent;
}

void BookmarkItemTable::setPlace(int id, qsizetype at)
{
    const qsizetype slot = nearSlot(id);
    if (slot >= 0 && slot < m_near.size() && (m_near.at(slot) >= 0 || !m_far.contains(id))) {
        m_near[slot] = at;
        return;
    }
    // The array grows to an id only a few times the number of records away,
    // so that one far id cannot make it huge.
    if (slot >= m_near.size() && slot < 2 * size() + 1024 && !m_far.contains(id)) {
        m_near.resize(slot + 1, -1);
        m_near[slot] = at;
        return;
    }
    m_far.insert(id, at);
}

bool BookmarkItemTable::remove(int id)
{
    const qsizetype at = placeOf(id);
    if (at < 0)
        return false;
    const qsizetype slot = nearSlot(id);
    if (slot >= 0 && slot < m_near.size() && m_near.at(slot) == at)
        m_near[slot] = -1;
    else
        m_far.remove(id);
    const qsizetype last = size() - 1;
    if (at != last) {
        m_records[at] = std::move(m_records[last]);
        m_ids[at] = m_ids.at(last);
        setPlace(m_ids.at(at), at);
    }
    m_records.removeLast();
    m_ids.removeLast();
    return true;
}

void BookmarkItemTable::clear()
{
    *this = BookmarkItemTable();   // frees the room too, as QHash's does
}

void BookmarkItemTable::reserve(qsizetype records)
{
    m_records.reserve(records);
    m_ids.reserve(records);
    m_near.reserve(records);
}

int BookmarkStore::addItem(BookmarkItem item)
{
    if (minItemId == std::numeric_limits<int>::min())
        return 0;
    --minItemId;
    item.id = minItemId;
    items.insert(item.id, std::move(item));
    return minItemId;
}

int BookmarkStore::addFolder(BookmarkFolder folder)
{
    if (maxFolderId == std::numeric_limits<int>::max())
        return 0;
    ++maxFolderId;
    folder.id = maxFolderId;
    folders.insert(folder.id, std::move(folder));
    return maxFolderId;
}

int BookmarkStore::createFolder(const QString &name, void *link, int parent)
{
    BookmarkFolder folder;
    folder.name = name;
    folder.link = link;
    folder.parent = parent;
    return addFolder(std::move(folder));
}

void BookmarkStore::clear()
{
    items.clear();
    folders.clear();
    order.clear();
    maxFolderId = kInitialMaxFolderId;
    minItemId = kInitialMinItemId;
}

bool BookmarkStore::sameContent(const BookmarkStore &other) const
{
    if (order != other.order || items.size() != other.items.size()
        || folders.size() != other.folders.size())
        return false;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        const auto match = other.items.constFind(it.key());
        if (match == other.items.cend() || !match->sameRecord(*it))
            return false;
    }
    for (auto it = folders.cbegin(); it != folders.cend(); ++it) {
        const auto match = other.folders.constFind(it.key());
        if (match == other.folders.cend() || !match->sameRecord(*it))
            return false;
    }
    return true;
}
