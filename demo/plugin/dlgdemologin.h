// Form of the dialog that starts a new session with other credentials
// (dlgdemologin.ui). DemoLoginDialog derives from it and does the work.
#pragma once

#include "ui_dlgdemologin.h"

#include <QDialog>

class DlgDemoLogin : public QDialog, public Ui::DlgDemoLogin
{
    Q_OBJECT

public:
    explicit DlgDemoLogin(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

public Q_SLOTS:
    virtual void slotOk();
    virtual void slotCancel();
};
