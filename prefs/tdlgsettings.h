// The form of the options dialog (forms/tdlgsettings.ui): start-up switches
// and the two preferred languages. The main window uses it directly.
#pragma once

#include "ui_tdlgsettings.h"

#include <QDialog>

class TDlgSettings : public QDialog, public Ui::TDlgSettings
{
    Q_OBJECT

public:
    explicit TDlgSettings(QWidget *parent = nullptr, const QString &name = QString(), bool modal = false,
                          Qt::WindowFlags flags = {});

};
