// Form of the "Windows" dialog (forms/dlgwindows.ui): the workspace's windows
// as a tree, and buttons to activate, close, tile or cascade them. ListWindow
// derives from it and does the work.
#pragma once

#include <QDialog>

#include <memory>

class QPushButton;
class QTreeWidget;

namespace Ui {
class dlgwindows;
}

class dlgwindows : public QDialog
{
    Q_OBJECT

public:
    explicit dlgwindows(QWidget *parent = nullptr, const QString &name = QString(), bool modal = false,
                        Qt::WindowFlags flags = Qt::WindowFlags());
    ~dlgwindows() override;

    QTreeWidget *m_lvWindows;
    QPushButton *m_btnActivate;
    QPushButton *m_btnOk;
    QPushButton *m_btnClose;
    QPushButton *m_btnTile;
    QPushButton *m_btnCascade;

public Q_SLOTS:
    virtual void slotCascadeWindows();
    virtual void slotActivateWindow();
    virtual void slotCloseWindow();
    virtual void slotTileWindows();

protected Q_SLOTS:
    virtual void init();
    virtual void destroy();

private:
    std::unique_ptr<Ui::dlgwindows> m_ui;
};
