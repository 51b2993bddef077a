// Asks for the user name and password of a new session. It lives in the
// workspace, owned by the status window, which acts on its answer.
#pragma once

#include "dlgdemologin.h"

class DemoLoginDialog : public DlgDemoLogin
{
    Q_OBJECT

public:
    DemoLoginDialog(const QString &server, const QString &user, QWidget *parent = nullptr);

public Q_SLOTS:
    void slotOk() override;
    void slotCancel() override;
    // Escape, too, only asks the owner to close the dialog: it sits in a
    // workspace frame that must go with it.
    void reject() override;

protected:
    // Closing is the owner's business and always succeeds: QDialog's own
    // closeEvent() would reject, which here asks for another close.
    void closeEvent(QCloseEvent *event) override;

Q_SIGNALS:
    void loginRequested(const QString &user, const QString &password);
    void cancelled();
};
