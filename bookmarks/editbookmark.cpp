#include "editbookmark.h"

#include "recordtextvalidator.h"

#include <algorithm>

editbookmark::editbookmark(QWidget *parent, const QString &name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    if (!name.isEmpty())
        setObjectName(name);
    setModal(modal);
    setupUi(this);
    GroupBox1Layout->setAlignment(Qt::AlignTop);

    // The host lies in a row of its own: give its label the width of the
    // labels below, so that the three fields line up.
    const int labelWidth = std::max({m_labelHost->sizeHint().width(), TextLabel1_2_2->sizeHint().width(),
                                     m_txtPasswd->sizeHint().width()});
    m_labelHost->setMinimumWidth(labelWidth);
    TextLabel1_2_2->setMinimumWidth(labelWidth);
}

void editbookmark::limitTexts(bool encrypted)
{
    RecordTextValidator::limit(m_editName, RecordText::Name, encrypted);
    RecordTextValidator::limit(m_editHost, RecordText::Host, encrypted);
    RecordTextValidator::limit(m_editUser, RecordText::Username, encrypted);
    RecordTextValidator::limit(m_editPass, RecordText::Password, encrypted);
}
