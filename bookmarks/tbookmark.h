// Form of the bookmark manager (forms/tbookmark.ui): the tree with its two
// roots, the move buttons and the row of commands. Bookmarks derives from it
// and does the work. m_btnPassword is left unconnected: the caller wires it.
#pragma once

#include "ui_tbookmark.h"

#include <QDialog>

class tbookmark : public QDialog, public Ui::tbookmark
{
    Q_OBJECT

public:
    explicit tbookmark(QWidget *parent = nullptr, const QString &name = QString(), bool modal = false,
                       Qt::WindowFlags flags = Qt::WindowFlags());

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
    // Runs at the end of construction; the form's own is empty. Not
    // virtual: from the constructor a derived class's version is not reached.
    void init();
};
