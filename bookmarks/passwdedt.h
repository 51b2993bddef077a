// Form of the passphrase entry dialog (forms/passwdedt.ui). EnterPassword
// derives from it and does the work.
#pragma once

#include "ui_passwdedt.h"

#include <QDialog>

class passwdedt : public QDialog, public Ui::passwdedt
{
    Q_OBJECT

public:
    explicit passwdedt(QWidget *parent = nullptr, const QString &name = QString(), bool modal = false,
                       Qt::WindowFlags flags = Qt::WindowFlags());

public Q_SLOTS:
    virtual void slotOk();
};
