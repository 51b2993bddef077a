#include "demologindialog.h"

#include "democlient.h"

#include <QCloseEvent>

DemoLoginDialog::DemoLoginDialog(const QString &server, const QString &user, QWidget *parent)
    : DlgDemoLogin(parent)
{
    setObjectName(QStringLiteral("demoLoginDialog"));
    setWindowIcon(QIcon(QStringLiteral(":/demoadmin/icon16.png")));
    m_lbServer->setTextFormat(Qt::PlainText);
    m_lbProblem->setTextFormat(Qt::PlainText);
    m_lbServer->setText(server);
    m_edtUser->setText(user);
    m_lbProblem->hide();
    // The workspace focuses the dialog itself; the password is what is missing.
    setFocusProxy(m_edtPassword);
}

void DemoLoginDialog::slotOk()
{
    const QString user = m_edtUser->text().trimmed();
    QString problem;
    if (!DemoClient::validUserName(user))
        problem = tr("A user name has 1 to 32 letters, digits, dots, underscores or hyphens.");
    else if (!DemoClient::validPassword(m_edtPassword->text()))
        problem = tr("Enter the password: 1 to 256 bytes, no control characters.");
    if (!problem.isEmpty()) {
        m_lbProblem->setText(problem);
        m_lbProblem->show();
        return;
    }
    Q_EMIT loginRequested(user, m_edtPassword->text());
}

void DemoLoginDialog::slotCancel()
{
    Q_EMIT cancelled();
}

void DemoLoginDialog::reject()
{
    slotCancel();
}

void DemoLoginDialog::closeEvent(QCloseEvent *event)
{
    event->accept();
}
