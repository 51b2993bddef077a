// The form of the dialog that explains a failed connection attempt: warning
// sign, fixed headline, a message and a panel of possible reasons.
#pragma once

#include <QDialog>

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;

namespace Ui {
class TDlgFailed;
}

class TDlgFailed : public QDialog
{
    Q_OBJECT

public:
    explicit TDlgFailed(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~TDlgFailed() override;

    QLabel *PixmapLabel1;
    QLabel *m_lbError;
    QLabel *m_lbDesc;
    QGroupBox *GroupBox1;
    QLabel *m_lbReasons;
    QPushButton *PushButton5;

private:
    std::unique_ptr<Ui::TDlgFailed> m_ui;
};
