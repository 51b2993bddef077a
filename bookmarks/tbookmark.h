// Form of the bookmark manager (forms/tbookmark.ui): the tree with its two
// roots, the move buttons and the row of commands. Bookmarks derives from it
// and does the work.
#pragma once

#include <QDialog>

#include <memory>

class QPoint;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class tbookmark;
}

class tbookmark : public QDialog
{
    Q_OBJECT

public:
    explicit tbookmark(QWidget *parent = nullptr, const QString &name = QString(), bool modal = false,
                       Qt::WindowFlags flags = Qt::WindowFlags());
    ~tbookmark() override;

    QTreeWidget *m_lvTree;
    QPushButton *m_btnUp;
    QPushButton *m_btnDown;
    QPushButton *m_btnNewItem;
    QPushButton *m_btnNewFolder;
    QPushButton *m_btnEdit;
    QPushButton *m_btnDelete;
    QPushButton *m_btnPassword;   // left unconnected: the caller wires it
    QPushButton *m_btnOk;

public Q_SLOTS:
    virtual void slotDelete();
    virtual void slotDown();
    virtual void slotEdit();
    virtual void slotItemCollapsed(QTreeWidgetItem *item);
    virtual void slotItemDoubleClick(QTreeWidgetItem *item);
    virtual void slotItemExpanded(QTreeWidgetItem *item);
    virtual void slotNewBookmark();
    virtual void slotNewFolder();
    // point is in global coordinates; item is null and column -1 for a click
    // on empty space.
    virtual void slotPopupMenu(QTreeWidgetItem *item, const QPoint &point, int column);
    virtual void slotUp();

protected Q_SLOTS:
    virtual void init();
    virtual void destroy();

private:
    std::unique_ptr<Ui::tbookmark> m_ui;
};
