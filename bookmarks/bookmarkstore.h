// The user's connection bookmarks and the folders that group them, held in
// memory by the main window and edited by the bookmark manager.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <utility>

// Ids share one number space: 0 is the root "Bookmarks menu", 1 the root
// "Bookmarks toolbar", 2 to 9 are never handed out, folders get 11 and up,
// bookmarks -1 and down.
namespace BookmarkIds {
constexpr int MenuRoot = 0;
constexpr int ToolbarRoot = 1;
constexpr int FirstFolder = 11;

// The one rule for what a folder is, shared by the menu, the manager and the
// file: a record under 2 to 10 (only a crafted file has one) is none.
constexpr bool isFolder(int id) { return id >= FirstFolder; }
} // namespace BookmarkIds

struct BookmarkItem
{
    QString name;
    void *link = nullptr;   // the view entry showing the record; never stored
    int id = 0;             // -1 or lower
    int parent = 0;         // 0, 1 or a folder id
    int application = 0;    // plug-in "id" of the server's administration module
    QString host;
    QString username;
    QString password;       // meaningful only while savePassword is true
    bool local = false;     // connect to this computer rather than to host
    bool savePassword = false;

    // Equal in everything that is stored (link is not).
    bool sameRecord(const BookmarkItem &other) const;
};

// The bookmarks by id, offering the part of QHash's interface the program
// uses. The records lie side by side in one list, and each id's place in it
// is kept apart in a few bytes: a load of many records then writes memory in
// sequence instead of at random spots of a table far larger than the
// processor's cache. Iteration order is unspecified; removing a record moves
// the last one into its place. As with QHash, adding a record may move the
// others.
class BookmarkItemTable
{
    template <typename Table, typename Item>
    class Iterator
    {
    public:
        Iterator(Table *table, qsizetype at) : m_table(table), m_at(at) {}
        int key() const { return m_table->m_ids.at(m_at); }
        Item &value() const { return m_table->m_records[m_at]; }
        Item &operator*() const { return value(); }
        Item *operator->() const { return &value(); }
        Iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        bool operator==(const Iterator &other) const { return m_at == other.m_at; }
        bool operator!=(const Iterator &other) const { return m_at != other.m_at; }

    private:
        Table *m_table;
        qsizetype m_at;
    };

public:
    using iterator = Iterator<BookmarkItemTable, BookmarkItem>;
    using const_iterator = Iterator<const BookmarkItemTable, const BookmarkItem>;

    qsizetype size() const { return m_records.size(); }
    bool isEmpty() const { return m_records.isEmpty(); }
    bool contains(int id) const { return placeOf(id) >= 0; }
    BookmarkItem value(int id, const BookmarkItem &absent = {}) const
    {
        const qsizetype at = placeOf(id);
        return at < 0 ? absent : m_records.at(at);
    }

    // Like QHash's: adds a default record when id has none.
    BookmarkItem &operator[](int id)
    {
        const qsizetype at = placeOf(id);
        return m_records[at < 0 ? add(id) : at];
    }
    BookmarkItem operator[](int id) const { return value(id); }
    // Both replace the record id has, if any.
    iterator insert(int id, BookmarkItem item) { return emplace(id, std::move(item)); }
    template <typename... Args>
    iterator emplace(int id, Args &&...args)
    {
        qsizetype at = placeOf(id);
        if (at < 0)
            at = add(id, std::forward<Args>(args)...);
        else
            m_records[at] = BookmarkItem(std::forward<Args>(args)...);
        return {this, at};
    }
    bool remove(int id);
    void clear();
    void reserve(qsizetype records);

    iterator find(int id) { return {this, endIfAbsent(placeOf(id))}; }
    const_iterator find(int id) const { return constFind(id); }
    const_iterator constFind(int id) const { return {this, endIfAbsent(placeOf(id))}; }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size()}; }
    const_iterator begin() const { return cbegin(); }
    const_iterator end() const { return cend(); }
    const_iterator cbegin() const { return {this, 0}; }
    const_iterator cend() const { return {this, size()}; }

private:
    // Slot of id in m_near: bookmark ids are handed out downwards from -1.
    static qsizetype nearSlot(int id) { return -qsizetype(id) - 1; }
    // The place of id's record, or -1.
    qsizetype placeOf(int id) const
    {
        const qsizetype slot = nearSlot(id);
        if (slot >= 0 && slot < m_near.size() && m_near.at(slot) >= 0)
            return m_near.at(slot);
        return m_far.isEmpty() ? -1 : m_far.value(id, -1);
    }
    qsizetype endIfAbsent(qsizetype at) const { return at < 0 ? size() : at; }
    void setPlace(int id, qsizetype at);
    // Appends a record made from args for id, which has none, and returns its place.
    template <typename... Args>
    qsizetype add(int id, Args &&...args)
    {
        const qsizetype at = size();
        m_records.emplaceBack(std::forward<Args>(args)...);
        m_ids.append(id);
        setPlace(id, at);
        return at;
    }

    QList<BookmarkItem> m_records;
    QList<int> m_ids;               // m_ids[i] is the id of m_records[i]
    // Where each id's record is. Most ids lie between -1 and minus a few times
    // the number of records, and find their place in m_near, indexed by
    // nearSlot(), -1 for none; ids beyond (left by deleting many records, or
    // read from a crafted file) are in m_far instead. No id is in both.
    QList<qsizetype> m_near;
    QHash<int, qsizetype> m_far;
};

struct BookmarkFolder
{
    QString name;
    void *link = nullptr;   // the manager's entry or the menu built for it; never stored
    int id = 0;             // 11 or higher when handed out
    int parent = 0;         // 0 or a folder id

    bool sameRecord(const BookmarkFolder &other) const;
};

// Records are held by value: removing an id from items or folders frees the
// record. order lists every id once, in tree pre-order, the menu root's
// subtree before the toolbar root's.
class BookmarkStore
{
public:
    static constexpr int kInitialMaxFolderId = 10;
    static constexpr int kInitialMinItemId = 0;

    // Hands out the next bookmark id (minItemId - 1), stores the item under it
    // and returns it. order is not touched. Returns 0 and stores nothing when
    // the id space is used up, which only a crafted file can bring about.
    int addItem(BookmarkItem item);
    // The same for folders, with maxFolderId + 1.
    int addFolder(BookmarkFolder folder);
    int createFolder(const QString &name, void *link, int parent);

    // Empties the store and resets the counters to 10 and 0.
    void clear();

    bool isEmpty() const { return items.isEmpty() && folders.isEmpty() && order.isEmpty(); }
    // Equal in every stored record and in order; links and counters aside.
    bool sameContent(const BookmarkStore &other) const;

    int maxFolderId = kInitialMaxFolderId;   // highest folder id handed out or read
    int minItemId = kInitialMinItemId;       // lowest bookmark id handed out or read
    BookmarkItemTable items;
    QHash<int, BookmarkFolder> folders;
    QList<int> order;
};
