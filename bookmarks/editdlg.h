// Form of the folder dialog (forms/editdlg.ui), which names a new folder or
// renames one; the bookmark manager prepares and runs it.
#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class editdlg;
}

class editdlg : public QDialog
{
    Q_OBJECT

public:
    explicit editdlg(QWidget *parent = nullptr, const QString &name = QString(), bool modal = false,
                     Qt::WindowFlags flags = Qt::WindowFlags());
    ~editdlg() override;

    // Keeps the name within one line of a bookmark file in the given mode.
    // Call after the name has been set.
    void limitTexts(bool encrypted);

    QLabel *m_mainText;
    QLineEdit *m_editName;
    QPushButton *m_btnOk;
    QPushButton *m_btnCancel;

private:
    std::unique_ptr<Ui::editdlg> m_ui;
};
