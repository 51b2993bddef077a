#include "tdlgconnect.h"

#include "ui_tdlgconnect.h"

#include <QComboBox>

TDlgConnect::TDlgConnect(QWidget *parent, const QString &name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_ui(std::make_unique<Ui::TDlgConnect>())
{
    m_ui->setupUi(this);
    if (!name.isEmpty())
        setObjectName(name);
    setModal(modal);

    TextLabel1_4 = m_ui->TextLabel1_4;
    m_comboApp = m_ui->m_comboApp;
    Line1 = m_ui->Line1;
    ButtonGroup4 = m_ui->ButtonGroup4;
    TextLabel1_5 = m_ui->TextLabel1_5;
    m_radioLocal = m_ui->m_radioLocal;
    m_radioRemote = m_ui->m_radioRemote;
    TextLabel1 = m_ui->TextLabel1;
    m_comboHost = m_ui->m_comboHost;
    Line2 = m_ui->Line2;
    m_editUser = m_ui->m_editUser;
    TextLabel1_2 = m_ui->TextLabel1_2;
    m_editPass = m_ui->m_editPass;
    TextLabel1_3 = m_ui->TextLabel1_3;
    Line15 = m_ui->Line15;
    ButtonOk = m_ui->ButtonOk;
    ButtonCancel = m_ui->ButtonCancel;

    // A host typed as the prefix of a remembered one must stay as typed,
    // not be completed into another server's name.
    m_comboHost->setCompleter(nullptr);

    // uic can only connect to slots of QDialog itself.
    connect(ButtonOk, &QPushButton::clicked, this, &TDlgConnect::slotOk);
    init();
}

TDlgConnect::~TDlgConnect()
{
    destroy();
}

void TDlgConnect::slotOk()
{
    qWarning("TDlgConnect::slotOk(): Not implemented yet!");
}

void TDlgConnect::init() {}

void TDlgConnect::destroy() {}
