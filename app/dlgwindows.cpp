#include "dlgwindows.h"

#include "ui_dlgwindows.h"

dlgwindows::dlgwindows(QWidget *parent, const QString &name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_ui(std::make_unique<Ui::dlgwindows>())
{
    if (!name.isEmpty())
        setObjectName(name);
    m_ui->setupUi(this); // keeps a name given before
    setModal(modal);
    m_lvWindows = m_ui->m_lvWindows;
    m_btnActivate = m_ui->m_btnActivate;
    m_btnOk = m_ui->m_btnOk;
    m_btnClose = m_ui->m_btnClose;
    m_btnTile = m_ui->m_btnTile;
    m_btnCascade = m_ui->m_btnCascade;

    // Through the virtual slots, so the derived dialog's versions answer.
    connect(m_btnActivate, &QPushButton::clicked, this, &dlgwindows::slotActivateWindow);
    connect(m_btnClose, &QPushButton::clicked, this, &dlgwindows::slotCloseWindow);
    connect(m_btnTile, &QPushButton::clicked, this, &dlgwindows::slotTileWindows);
    connect(m_btnCascade, &QPushButton::clicked, this, &dlgwindows::slotCascadeWindows);
    connect(m_lvWindows, &QTreeWidget::itemDoubleClicked, this, &dlgwindows::slotActivateWindow);
    init();
}

dlgwindows::~dlgwindows()
{
    destroy();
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

void dlgwindows::destroy() {}
