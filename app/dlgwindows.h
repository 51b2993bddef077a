// Form of the "Windows" dialog (forms/dlgwindows.ui): the workspace's windows
// as a tree, and buttons to activate, close, tile or cascade them. ListWindow
// derives from it and does the work.
#pragma once

#include "ui_dlgwindows.h"

#include <QDialog>

class dlgwindows : public QDialog, public Ui::dlgwindows
{
    Q_OBJECT

public:
    explicit dlgwindows(QWidget *parent = nullptr, const QString &name = QString(), bool modal = false,
                        Qt::WindowFlags flags = Qt::WindowFlags());

public Q_SLOTS:
    virtual void slotCascadeWindows();
    virtual void slotActivateWindow();
    virtual void slotCloseWindow();
    virtual void slotTileWindows();

protected Q_SLOTS:
    // Runs at the end of construction; the form's own is empty. Not
    // virtual: from the constructor a derived class's version is not reached.
    void init();
};
