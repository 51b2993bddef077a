#include "editbookmark.h"

#include "recordtextvalidator.h"
#include "ui_editbookmark.h"

#include <algorithm>

editbookmark::editbookmark(QWidget *parent, const QString &name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_ui(std::make_unique<Ui::editbookmark>())
{
    if (!name.isEmpty())
        setObjectName(name);
    setModal(modal);
    m_ui->setupUi(this);
    m_ui->GroupBox1Layout->setAlignment(Qt::AlignTop);
    TextLabel3 = m_ui->TextLabel3;
    m_editName = m_ui->m_editName;
    GroupBox1 = m_ui->GroupBox1;
    TextLabel2 = m_ui->TextLabel2;
    m_comboApp = m_ui->m_comboApp;
    ButtonGroup4 = m_ui->ButtonGroup4;
    TextLabel1_5 = m_ui->TextLabel1_5;
    m_radioLocal = m_ui->m_radioLocal;
    m_radioRemote = m_ui->m_radioRemote;
    m_labelHost = m_ui->m_labelHost;
    m_editHost = m_ui->m_editHost;
    TextLabel1_2_2 = m_ui->TextLabel1_2_2;
    m_editUser = m_ui->m_editUser;
    m_txtPasswd = m_ui->m_txtPasswd;
    m_editPass = m_ui->m_editPass;
    m_chbPasswd = m_ui->m_chbPasswd;
    m_btnOk = m_ui->m_btnOk;
    m_btnCancel = m_ui->m_btnCancel;

    // The host lies in a row of its own: give its label the width of the
    // labels below, so that the three fields line up.
    const int labelWidth = std::max({m_labelHost->sizeHint().width(), TextLabel1_2_2->sizeHint().width(),
                                     m_txtPasswd->sizeHint().width()});
    m_labelHost->setMinimumWidth(labelWidth);
    TextLabel1_2_2->setMinimumWidth(labelWidth);
}

editbookmark::~editbookmark() = default;

void editbookmark::limitTexts(bool encrypted)
{
    RecordTextValidator::limit(m_editName, RecordText::Name, encrypted);
    RecordTextValidator::limit(m_editHost, RecordText::Host, encrypted);
    RecordTextValidator::limit(m_editUser, RecordText::Username, encrypted);
    RecordTextValidator::limit(m_editPass, RecordText::Password, encrypted);
}
