// Form of the connect dialog (forms/tdlgconnect.ui): which server application,
// where it runs, and as whom to log in. ConnectDialog derives from it and
// does the work.
#pragma once

#include "ui_tdlgconnect.h"

#include <QDialog>

class TDlgConnect : public QDialog, public Ui::TDlgConnect
{
    Q_OBJECT

public:
    explicit TDlgConnect(QWidget *parent = nullptr, const QString &name = QString(), bool modal = false,
                         Qt::WindowFlags flags = {});

public Q_SLOTS:
    virtual void slotOk();

protected Q_SLOTS:
    // Runs at the end of construction; the form's own is empty. Not
    // virtual: from the constructor a derived class's version is not reached.
    void init();
};
