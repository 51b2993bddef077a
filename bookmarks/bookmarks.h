// The bookmark manager: a modal dialog that edits the store's tree of folders
// and bookmarks in place and, when it closes, writes the display order back.
#pragma once

#include "bookmarkstore.h"
#include "tbookmark.h"

#include <QHash>
#include <QLatin1String>
#include <QPixmap>

#include <functional>

class BookmarkFile;
class KontContainer;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class editbookmark;

class Bookmarks : public tbookmark
{
    Q_OBJECT

public:
    // Numbers of the context menu's entries (QAction::data()).
    enum PopupEntry {
        EntryEdit = 1,
        EntryDelete,
        EntryNewItem,
        EntryNewFolder,
        EntryUp,
        EntryDown,
        EntryCut,
        EntryCopy,
        EntryPaste,
    };

    // Shown in the password field instead of the stored password; OK with
    // the field still holding it leaves the password as it was.
    static constexpr QLatin1String kPasswordPlaceholder{"*;'o[}*69"};

    // Fills the tree from store; container supplies the plug-ins' names and
    // icons. Neither is owned.
    Bookmarks(BookmarkStore &store, KontContainer &container, QWidget *parent = nullptr,
              const QString &name = QString(), bool modal = false,
              Qt::WindowFlags flags = Qt::WindowFlags());
    ~Bookmarks() override;

    // Asked each time an edit dialog opens: whether the bookmark file is
    // encrypted, which decides how long its texts may be. Until it is set,
    // the shorter limits of an encrypted file apply.
    void setEncryptedQuery(std::function<bool()> isEncrypted);

    // Rewrites the store's order from the tree, in pre-order, as closing does.
    void writeOrder();
    // Shows every entry's texts as the store holds them now.
    void showStoreTexts();

    QTreeWidgetItem *menuRoot() const { return m_menuRoot; }
    QTreeWidgetItem *toolbarRoot() const { return m_toolbarRoot; }
    // The id an entry shows; 0 for none and for entries the dialog does not know.
    int idOf(const QTreeWidgetItem *entry) const;
    QMenu *popupMenu() const { return m_popup; }
    QAction *popupEntry(int entry) const;

    // The filter above the tree: narrows it to the bookmarks whose name,
    // host, user name or folder path match (forgiving gaps and case) and the
    // folders that lead to them. Only hides entries: every command works on
    // what is shown, and the order written back is the whole tree's.
    QLineEdit *filterEdit() const { return m_filter; }
    // Bookmarks the filter shows; -1 while it is empty.
    int filterMatches() const { return m_filterMatches; }

public Q_SLOTS:
    void slotNewBookmark() override;
    void slotNewFolder() override;
    void slotEdit() override;
    void slotDelete() override;
    void slotUp() override;
    void slotDown() override;
    virtual void slotMoveToFolder();
    void slotItemExpanded(QTreeWidgetItem *item) override;
    void slotItemCollapsed(QTreeWidgetItem *item) override;
    void slotItemDoubleClick(QTreeWidgetItem *item) override;
    virtual void slotItemMoved();
    virtual void slotItemCopy();
    void slotPopupMenu(QTreeWidgetItem *item, const QPoint &point, int column) override;

protected:
    void done(int result) override;

private:
    // A plug-in section as the dialogs show it.
    struct Application
    {
        int id = 0;
        QString name;
        QPixmap icon;   // null when the section has no usable icon
    };

    // Read once per section and kept; a copy, as the cache may grow.
    Application application(int section);
    void fillApplications(editbookmark &dialog, const int *currentId);
    int chosenSection(const editbookmark &dialog);
    bool encryptedLimits() const;

    void fillTree();
    void buildPopup();
    QTreeWidgetItem *selection() const;
    // A new last child of parent, known by id.
    QTreeWidgetItem *newEntry(QTreeWidgetItem *parent, int id);
    void showBookmark(QTreeWidgetItem *entry, const BookmarkItem &item);
    void showBookmark(QTreeWidgetItem *entry, const BookmarkItem &item, const QString &applicationName,
                      const QPixmap &icon);
    void showFolder(QTreeWidgetItem *entry, const QString &name);
    // Moves entry with its subtree under newParent, directly after the child
    // after, or first when after is null; open folders stay open.
    void moveEntry(QTreeWidgetItem *entry, QTreeWidgetItem *newParent, QTreeWidgetItem *after);
    void editBookmark(QTreeWidgetItem *entry, BookmarkItem &item);
    void editFolder(QTreeWidgetItem *entry, BookmarkFolder &folder);
    void clearMark();
    void applyFilter(const QString &text);
    void buildShortcuts();
    void restoreSizes();
    void saveSizes();

    BookmarkStore &m_store;
    QHash<const QTreeWidgetItem *, int> m_itemIds;
    KontContainer &m_container;
    QMenu *m_popup = nullptr;
    QTreeWidgetItem *m_menuRoot = nullptr;
    QTreeWidgetItem *m_toolbarRoot = nullptr;
    QTreeWidgetItem *m_clipboard = nullptr;
    int m_pasteId = EntryPaste;
    int m_copyId = EntryCopy;
    bool m_copyMode = false;
    QPixmap m_bookmarkIcon;

    QPixmap m_folderClosedIcon;
    QPixmap m_folderOpenIcon;
    QHash<int, Application> m_applications;   // by section, read once
    std::function<bool()> m_isEncrypted;

    QLineEdit *m_filter = nullptr;
    QLabel *m_filterCount = nullptr;
    int m_filterMatches = -1;
    // Whether each folder and root was open before the filter began, by id;
    // clearing the filter opens and closes them so again.
    QHash<int, bool> m_openBeforeFilter;
};

// Runs the manager modally over the store of file, as "Manage bookmarks..."
// does, with mainWindow as parent. The Encrypt button first writes the
// tree's order to the store and then calls encrypt. Returns whether the
// store's records or order differ afterwards. Saving the file and rebuilding
// the menus are left to the caller.
bool runBookmarkManager(QWidget *mainWindow, BookmarkFile &file, KontContainer &container,
                        const std::function<void()> &encrypt);
