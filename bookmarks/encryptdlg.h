// Form of the dialog that sets or clears the bookmark file's passphrase
// (forms/encryptdlg.ui), with the choice of the sealed form and of keeping
// the passphrase in the desktop keyring; used directly by the main window.
#pragma once

#include "ui_encryptdlg.h"

#include <QDialog>

class encryptdlg : public QDialog, public Ui::encryptdlg
{
    Q_OBJECT

public:
    explicit encryptdlg(QWidget *parent = nullptr, const QString &name = QString(), bool modal = false,
                        Qt::WindowFlags flags = Qt::WindowFlags());

    // Disables the keyring box and says why under it.
    void setKeyringUnavailable(const QString &reason);

private:
    // The boxes apply to a passphrase: off while the field is empty.
    void updateChoices();
    void fitContents();

    QString m_keyringReason;
};
