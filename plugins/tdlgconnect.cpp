#include "tdlgconnect.h"

#include <QComboBox>

TDlgConnect::TDlgConnect(QWidget *parent, const QString &name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setupUi(this);
    if (!name.isEmpty())
        setObjectName(name);
    setModal(modal);

    // A host typed as the prefix of a remembered one must stay as typed,
    // not be completed into another server's name.
    m_comboHost->setCompleter(nullptr);

    // uic can only connect to slots of QDialog itself.
    connect(ButtonOk, &QPushButton::clicked, this, &TDlgConnect::slotOk);
    init();
}

void TDlgConnect::slotOk()
{
    qWarning("TDlgConnect::slotOk(): Not implemented yet!");
}

void TDlgConnect::init() {}
