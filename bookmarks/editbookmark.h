// Form of the bookmark dialog (forms/editbookmark.ui): name, server
// application, where the server runs, user name and password of one
// bookmark. The bookmark manager prepares and runs it.
#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace Ui {
class editbookmark;
}

class editbookmark : public QDialog
{
    Q_OBJECT

public:
    explicit editbookmark(QWidget *parent = nullptr, const QString &name = QString(), bool modal = false,
                          Qt::WindowFlags flags = Qt::WindowFlags());
    ~editbookmark() override;

    // Keeps name, host, user name and password within one line of a bookmark
    // file in the given mode. Call after the texts have been set.
    void limitTexts(bool encrypted);

    QLabel *TextLabel3;
    QLineEdit *m_editName;
    QGroupBox *GroupBox1;
    QLabel *TextLabel2;
    QComboBox *m_comboApp;
    QWidget *ButtonGroup4;
    QLabel *TextLabel1_5;
    QRadioButton *m_radioLocal;
    QRadioButton *m_radioRemote;
    QLabel *m_labelHost;
    QLineEdit *m_editHost;
    QLabel *TextLabel1_2_2;
    QLineEdit *m_editUser;
    QLabel *m_txtPasswd;
    QLineEdit *m_editPass;
    QCheckBox *m_chbPasswd;
    QPushButton *m_btnOk;
    QPushButton *m_btnCancel;

private:
    std::unique_ptr<Ui::editbookmark> m_ui;
};
