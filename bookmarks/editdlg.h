// Form of the folder dialog (forms/editdlg.ui), which names a new folder or
// renames one; the bookmark manager prepares and runs it.
#pragma once

#include "ui_editdlg.h"

#include <QDialog>

class editdlg : public QDialog, public Ui::editdlg
{
    Q_OBJECT

public:
    explicit editdlg(QWidget *parent = nullptr, const QString &name = QString(), bool modal = false,
                     Qt::WindowFlags flags = Qt::WindowFlags());

    // Keeps the name within one line of a bookmark file in the given mode.
    // Call after the name has been set.
    void limitTexts(bool encrypted);

};
