// Form of the dialog that sets or clears the bookmark file's passphrase
// (forms/encryptdlg.ui); used directly by the main window.
#pragma once

#include "ui_encryptdlg.h"

#include <QDialog>

class encryptdlg : public QDialog, public Ui::encryptdlg
{
    Q_OBJECT

public:
    explicit encryptdlg(QWidget *parent = nullptr, const QString &name = QString(), bool modal = false,
                        Qt::WindowFlags flags = Qt::WindowFlags());
};
