#include "editdlg.h"

#include "recordtextvalidator.h"

editdlg::editdlg(QWidget *parent, const QString &name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    if (!name.isEmpty())
        setObjectName(name);
    setModal(modal);
    setupUi(this);
}

void editdlg::limitTexts(bool encrypted)
{
    RecordTextValidator::limit(m_editName, RecordText::Name, encrypted);
}
