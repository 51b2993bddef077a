#include "dlgwindows.h"

dlgwindows::dlgwindows(QWidget *parent, const QString &name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    if (!name.isEmpty())
        setObjectName(name);
    setupUi(this); // keeps a name given before
    setModal(modal);

    // Through the virtual slots, so the derived dialog's versions answer.
    connect(m_btnActivate, &QPushButton::clicked, this, &dlgwindows::slotActivateWindow);
    connect(m_btnClose, &QPushButton::clicked, this, &dlgwindows::slotCloseWindow);
    connect(m_btnTile, &QPushButton::clicked, this, &dlgwindows::slotTileWindows);
    connect(m_btnCascade, &QPushButton::clicked, this, &dlgwindows::slotCascadeWindows);
    connect(m_lvWindows, &QTreeWidget::itemDoubleClicked, this, &dlgwindows::slotActivateWindow);
    init();
}

void dlgwindows::slotCascadeWindows()
{
    qWarning("dlgwindows::slotCascadeWindows(): Not implemented yet!");
}

void dlgwindows::slotActivateWindow()
{
    qWarning("dlgwindows::slotActivateWindow(): Not implemented yet!");
}

void dlgwindows::slotCloseWindow()
{
    qWarning("dlgwindows::slotCloseWindow(): Not implemented yet!");
}

void dlgwindows::slotTileWindows()
{
    qWarning("dlgwindows::slotTileWindows(): Not implemented yet!");
}

void dlgwindows::init() {}
