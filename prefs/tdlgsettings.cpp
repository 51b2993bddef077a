#include "tdlgsettings.h"

TDlgSettings::TDlgSettings(QWidget *parent, const QString &name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    if (!name.isEmpty())
        setObjectName(name);
    setModal(modal);
    setupUi(this);
    // The check boxes sit at the top of their groups, however tall the page.
    ButtonGroup1Layout->setAlignment(Qt::AlignTop);
    ButtonGroup3Layout->setAlignment(Qt::AlignTop);
}
