// The form of the options dialog (forms/tdlgsettings.ui): start-up switches
// and the two preferred languages. The main window uses it directly.
#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;

namespace Ui {
class TDlgSettings;
}

class TDlgSettings : public QDialog
{
    Q_OBJECT

public:
    explicit TDlgSettings(QWidget *parent = nullptr, const QString &name = QString(), bool modal = false,
                          Qt::WindowFlags flags = {});
    ~TDlgSettings() override;

    QTabWidget *m_cb;
    QCheckBox *m_chbShowConnect;
    QCheckBox *m_chbSplashMain;
    QCheckBox *m_chbSplashModule;
    QComboBox *m_cbLanguage1;
    QComboBox *m_cbLanguage2;
    QPushButton *PushButton1;
    QPushButton *PushButton2;

private:
    std::unique_ptr<Ui::TDlgSettings> m_ui;
};
