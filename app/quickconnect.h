// The quick-connect palette: one line to type in and, below it, the servers
// that match, best first, from the bookmarks, the connect dialog's recent
// hosts and the sessions already open. The main window gathers the entries
// and acts on the one chosen; the palette only finds and reports it.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>

#include <vector>

class Desktop;
class KontContainer;
class QFrame;
class QLabel;
class QLineEdit;
class QTreeView;
class BookmarkStore;

struct QuickConnectEntry
{
    enum Source { Session, History, Bookmark };

    Source source = Bookmark;
    QString name;
    QString host;
    QString user;          // searched, not shown
    QString where;         // the folder path, or where else the entry comes from
    QIcon icon;
    bool enabled = true;
    QString reason;        // why a disabled entry cannot connect
    int bookmarkId = 0;    // Bookmark: the record's id
    QPointer<QWidget> window;  // Session: its workspace window
};

// Builds the entries the palette offers. Never reads a bookmark's password.
namespace QuickConnectSources {
// Every bookmark in tree order, with the folder path it lies in; one whose
// application has no registered plug-in is disabled with the reason.
QList<QuickConnectEntry> bookmarks(const BookmarkStore &store, KontContainer &container);
// The connect dialog's remembered remote hosts, newest first.
QList<QuickConnectEntry> recentHosts(KontContainer &container);
} // namespace QuickConnectSources

// Remembers for each plug-in window put into the workspace the connection it
// was opened for (the plug-in's latest host, port and user at that moment),
// so the palette can find an open session by its server.
class OpenSessions : public QObject
{
public:
    OpenSessions(Desktop *desktop, KontContainer &container, QObject *parent);
    // The top-level windows of the workspace that are still there, in the
    // workspace's order.
    QList<QuickConnectEntry> entries() const;

private:
    struct Connection
    {
        int section = -1;
        QString host;
        QString user;
    };
    void recordNewWindows();

    Desktop *m_desktop;
    KontContainer &m_container;
    QHash<QWidget *, Connection> m_connections;
};

class QuickConnectModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { ColumnName, ColumnHost, ColumnSource, ColumnCount };

    explicit QuickConnectModel(QObject *parent = nullptr);

    void setEntries(QList<QuickConnectEntry> entries);
    // Shows the entries that match query, best first; ties keep the order
    // the entries were given in.
    void setQuery(const QString &query);

    const QuickConnectEntry &entryAt(int row) const { return m_entries.at(m_shown.at(size_t(row))); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    // Every entry, in order, as with an empty query.
    void showAll();
    struct Folded
    {
        QString name;
        QString host;
        QString user;
        QString where;
    };
    QList<QuickConnectEntry> m_entries;
    std::vector<Folded> m_folded;
    std::vector<int> m_shown;
    // The last query and the entries it matched, in entry order: a query
    // that only adds to it can match no others.
    QString m_lastQuery;
    std::vector<int> m_lastMatched;
};

class QuickConnect : public QDialog
{
    Q_OBJECT

public:
    explicit QuickConnect(QWidget *parent);

    void setEntries(QList<QuickConnectEntry> entries);
    // Shown below the matches, e.g. that the locked bookmarks were left out.
    void setNote(const QString &note);

    QLineEdit *queryEdit() const { return m_query; }
    QTreeView *resultView() const { return m_view; }
    QuickConnectModel *model() const { return m_model; }

    // After an accepted run: the entry chosen, and whether Shift asked for
    // a connection with logging.
    const QuickConnectEntry &chosen() const { return m_chosen; }
    bool logRequested() const { return m_log; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void search();
    void choose(const QModelIndex &index, bool log);
    void selectFirstEnabled();
    void fitHeight();

    static constexpr int MaxRows = 14;

    QLineEdit *m_query = nullptr;
    QTreeView *m_view = nullptr;
    QLabel *m_note = nullptr;
    QFrame *m_frame = nullptr;
    QuickConnectModel *m_model = nullptr;
    QuickConnectEntry m_chosen;
    bool m_log = false;
    QPoint m_place;        // where the palette was put when shown
    bool m_placed = false;
};
