#include "tdlgfailed.h"

#include "pixmaps.h"
#include "ui_tdlgfailed.h"

TDlgFailed::TDlgFailed(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_ui(std::make_unique<Ui::TDlgFailed>())
{
    m_ui->setupUi(this);
    m_ui->GroupBox1Layout->setAlignment(Qt::AlignTop);
    PixmapLabel1 = m_ui->PixmapLabel1;
    PixmapLabel1->setPixmap(Pixmaps::load(QStringLiteral(":/images/warning.png")));
    m_lbError = m_ui->m_lbError;
    m_lbDesc = m_ui->m_lbDesc;
    GroupBox1 = m_ui->GroupBox1;
    m_lbReasons = m_ui->m_lbReasons;
    PushButton5 = m_ui->PushButton5;
}

TDlgFailed::~TDlgFailed() = default;
