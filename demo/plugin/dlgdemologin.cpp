#include "dlgdemologin.h"

DlgDemoLogin::DlgDemoLogin(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setupUi(this);
    connect(m_btnOk, &QPushButton::clicked, this, &DlgDemoLogin::slotOk);
    connect(m_btnCancel, &QPushButton::clicked, this, &DlgDemoLogin::slotCancel);
}

void DlgDemoLogin::slotOk()
{
    qWarning("DlgDemoLogin::slotOk(): Not implemented yet!");
}

void DlgDemoLogin::slotCancel()
{
    qWarning("DlgDemoLogin::slotCancel(): Not implemented yet!");
}
