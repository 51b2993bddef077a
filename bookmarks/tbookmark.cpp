#include "tbookmark.h"

#include <QHeaderView>

tbookmark::tbookmark(QWidget *parent, const QString &name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    if (!name.isEmpty())
        setObjectName(name);
    setModal(modal);
    setupUi(this);
    // The buttons may shrink to their 90-pixel minimum, below their text:
    // where a translation's button texts need more room than the form's
    // width leaves, the dialog starts wider instead.
    resize(size().expandedTo(sizeHint()));

    // Entries stay where they are placed: no sorting by the header.
    m_lvTree->header()->setSectionsClickable(false);
    m_lvTree->header()->setSortIndicatorShown(false);

    connect(m_btnNewItem, &QPushButton::clicked, this, &tbookmark::slotNewBookmark);
    connect(m_btnNewFolder, &QPushButton::clicked, this, &tbookmark::slotNewFolder);
    connect(m_btnEdit, &QPushButton::clicked, this, &tbookmark::slotEdit);
    connect(m_btnDelete, &QPushButton::clicked, this, &tbookmark::slotDelete);
    connect(m_btnUp, &QPushButton::clicked, this, &tbookmark::slotUp);
    connect(m_btnDown, &QPushButton::clicked, this, &tbookmark::slotDown);
    connect(m_lvTree, &QTreeWidget::itemExpanded, this, &tbookmark::slotItemExpanded);
    connect(m_lvTree, &QTreeWidget::itemCollapsed, this, &tbookmark::slotItemCollapsed);
    connect(m_lvTree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item, int) { slotItemDoubleClick(item); });
    connect(m_lvTree, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QTreeWidgetItem *item = m_lvTree->itemAt(pos);
        slotPopupMenu(item, m_lvTree->viewport()->mapToGlobal(pos), item ? m_lvTree->columnAt(pos.x()) : -1);
    });
    init();
}

void tbookmark::slotDelete()
{
    qWarning("tbookmark::slotDelete(): Not implemented yet!");
}

void tbookmark::slotDown()
{
    qWarning("tbookmark::slotDown(): Not implemented yet!");
}

void tbookmark::slotEdit()
{
    qWarning("tbookmark::slotEdit(): Not implemented yet!");
}

void tbookmark::slotItemCollapsed(QTreeWidgetItem *)
{
    qWarning("tbookmark::slotItemCollapsed(QTreeWidgetItem*): Not implemented yet!");
}

void tbookmark::slotItemDoubleClick(QTreeWidgetItem *)
{
    qWarning("tbookmark::slotItemDoubleClick(QTreeWidgetItem*): Not implemented yet!");
}

void tbookmark::slotItemExpanded(QTreeWidgetItem *)
{
    qWarning("tbookmark::slotItemExpanded(QTreeWidgetItem*): Not implemented yet!");
}

void tbookmark::slotNewBookmark()
{
    qWarning("tbookmark::slotNewBookmark(): Not implemented yet!");
}

void tbookmark::slotNewFolder()
{
    qWarning("tbookmark::slotNewFolder(): Not implemented yet!");
}

void tbookmark::slotPopupMenu(QTreeWidgetItem *, const QPoint &, int)
{
    qWarning("tbookmark::slotPopupMenu(QTreeWidgetItem*,const QPoint&,int): Not implemented yet!");
}

void tbookmark::slotUp()
{
    qWarning("tbookmark::slotUp(): Not implemented yet!");
}

void tbookmark::init() {}
