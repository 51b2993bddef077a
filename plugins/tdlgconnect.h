// Form of the connect dialog (forms/tdlgconnect.ui): which server application,
// where it runs, and as whom to log in. ConnectDialog derives from it and
// does the work.
#pragma once

#include <QDialog>

#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace Ui {
class TDlgConnect;
}

class TDlgConnect : public QDialog
{
    Q_OBJECT

public:
    explicit TDlgConnect(QWidget *parent = nullptr, const QString &name = QString(), bool modal = false,
                         Qt::WindowFlags flags = {});
    ~TDlgConnect() override;

    QLabel *TextLabel1_4;
    QComboBox *m_comboApp;
    QFrame *Line1;
    QWidget *ButtonGroup4;
    QLabel *TextLabel1_5;
    QRadioButton *m_radioLocal;
    QRadioButton *m_radioRemote;
    QLabel *TextLabel1;
    QComboBox *m_comboHost;
    QFrame *Line2;
    QLineEdit *m_editUser;
    QLabel *TextLabel1_2;
    QLineEdit *m_editPass;
    QLabel *TextLabel1_3;
    QFrame *Line15;
    QPushButton *ButtonOk;
    QPushButton *ButtonCancel;

public Q_SLOTS:
    virtual void slotOk();

protected Q_SLOTS:
    // Run from the constructor and the destructor, where a derived class's
    // override would not be reached, so they are not virtual.
    void init();
    void destroy();

private:
    std::unique_ptr<Ui::TDlgConnect> m_ui;
};
