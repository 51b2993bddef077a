// The user's connection bookmarks and the folders that group them, held in
// memory by the main window and edited by the bookmark manager.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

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
    QHash<int, BookmarkItem> items;
    QHash<int, BookmarkFolder> folders;
    QList<int> order;
};
