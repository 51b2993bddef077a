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
// uses. The records lie side by side in one list, and a small hash maps each
// id to its place: a load of many records then writes memory in sequence
// instead of at random spots of a table far larger than the processor's
// cache. Iteration order is unspecified; removing a record moves the last
// one into its place. As with QHash, adding a record may move the others.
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
    bool contains(int id) const { return m_places.contains(id); }
    BookmarkItem value(int id, const BookmarkItem &absent = {}) const
    {
        const qsizetype at = m_places.value(id, -1);
        return at < 0 ? absent : m_records.at(at);
    }

    // Like QHash's: adds a default record when id has none.
    BookmarkItem &operator[](int id) { return m_records[placeOf(id)]; }
    BookmarkItem operator[](int id) const { return value(id); }
    // Both replace the record id has, if any.
    iterator insert(int id, BookmarkItem item);
    template <typename... Args>
    iterator emplace(int id, Args &&...args)
    {
        const qsizetype records = size();
        const qsizetype at = placeOf(id, std::forward<Args>(args)...);
        if (size() == records)
            m_records[at] = BookmarkItem(std::forward<Args>(args)...);
        return {this, at};
    }
    bool remove(int id);
    void clear();
    void reserve(qsizetype records);

    iterator find(int id) { return {this, m_places.value(id, size())}; }
    const_iterator find(int id) const { return constFind(id); }
    const_iterator constFind(int id) const { return {this, m_places.value(id, size())}; }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size()}; }
    const_iterator begin() const { return cbegin(); }
    const_iterator end() const { return cend(); }
    const_iterator cbegin() const { return {this, 0}; }
    const_iterator cend() const { return {this, size()}; }

private:
    // The place of id's record, appending one made from args when it has none.
    template <typename... Args>
    qsizetype placeOf(int id, Args &&...args)
    {
        const qsizetype ids = m_places.size();
        qsizetype &at = m_places[id];
        if (m_places.size() != ids) {
            at = m_records.size();
            m_records.emplaceBack(std::forward<Args>(args)...);
            m_ids.append(id);
        }
        return at;
    }

    QList<BookmarkItem> m_records;
    QList<int> m_ids;                   // m_ids[i] is the id of m_records[i]
    QHash<int, qsizetype> m_places;     // id to its place in both lists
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
