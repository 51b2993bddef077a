#include "encryptdlg.h"

encryptdlg::encryptdlg(QWidget *parent, const QString &name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    if (!name.isEmpty())
        setObjectName(name);
    setModal(modal);
    setupUi(this);
}
