#include "tdlgsettings.h"

#include "ui_tdlgsettings.h"

TDlgSettings::TDlgSettings(QWidget *parent, const QString &name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_ui(std::make_unique<Ui::TDlgSettings>())
{
    if (!name.isEmpty())
        setObjectName(name);
    setModal(modal);
    m_ui->setupUi(this);
    // The check boxes sit at the top of their groups, however tall the page.
    m_ui->ButtonGroup1Layout->setAlignment(Qt::AlignTop);
    m_ui->ButtonGroup3Layout->setAlignment(Qt::AlignTop);
    m_cb = m_ui->m_cb;
    m_chbShowConnect = m_ui->m_chbShowConnect;
    m_chbSplashMain = m_ui->m_chbSplashMain;
    m_chbSplashModule = m_ui->m_chbSplashModule;
    m_cbLanguage1 = m_ui->m_cbLanguage1;
    m_cbLanguage2 = m_ui->m_cbLanguage2;
    PushButton1 = m_ui->PushButton1;
    PushButton2 = m_ui->PushButton2;
}

TDlgSettings::~TDlgSettings() = default;
