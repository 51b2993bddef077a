#include "passwdedt.h"

#include <QPushButton>

passwdedt::passwdedt(QWidget *parent, const QString &name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    if (!name.isEmpty())
        setObjectName(name);
    setModal(modal);
    setupUi(this);
    connect(PushButton19, &QPushButton::clicked, this, &passwdedt::slotOk);
}

void passwdedt::slotOk()
{
    qWarning("passwdedt::slotOk(): Not implemented yet!");
}
