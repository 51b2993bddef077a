// The form of the dialog that explains a failed connection attempt: warning
// sign, fixed headline, a message and a panel of possible reasons.
#pragma once

#include "ui_tdlgfailed.h"

#include <QDialog>

class TDlgFailed : public QDialog, public Ui::TDlgFailed
{
    Q_OBJECT

public:
    explicit TDlgFailed(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

};
