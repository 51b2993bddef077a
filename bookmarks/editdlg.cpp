#include "editdlg.h"

#include "recordtextvalidator.h"
#include "ui_editdlg.h"

editdlg::editdlg(QWidget *parent, const QString &name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_ui(std::make_unique<Ui::editdlg>())
{
    if (!name.isEmpty())
        setObjectName(name);
    setModal(modal);
    m_ui->setupUi(this);
    m_mainText = m_ui->m_mainText;
    m_editName = m_ui->m_editName;
    m_btnOk = m_ui->m_btnOk;
    m_btnCancel = m_ui->m_btnCancel;
}

editdlg::~editdlg() = default;

void editdlg::limitTexts(bool encrypted)
{
    RecordTextValidator::limit(m_editName, RecordText::Name, encrypted);
}
