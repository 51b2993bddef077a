// Form of the dialog that sets or clears the bookmark file's passphrase
// (forms/encryptdlg.ui), with a meter of the new passphrase's strength, the
// choice of the sealed form and of keeping the passphrase in the desktop
// keyring; used directly by the main window.
#pragma once

#include "ui_encryptdlg.h"

#include <QDialog>

class encryptdlg : public QDialog, public Ui::encryptdlg
{
    Q_OBJECT

public:
    explicit encryptdlg(QWidget *parent = nullptr, const QString &name = QString(), bool modal = false,
                        Qt::WindowFlags flags = Qt::WindowFlags());

    // How hard a passphrase is to guess, as zxcvbn estimates it: bits is the
    // base-2 logarithm of the guesses an attacker who knows how people pick
    // passphrases would need; level 0 (very weak) to 4 (very strong).
    struct Strength
    {
        double bits = 0;
        int level = 0;
    };
    static Strength estimateStrength(const QString &passphrase);
    // Below this, OK asks before taking the passphrase. Every guess costs an
    // attacker a key derivation in the sealed form, a single MD5 in the older
    // form: 2^50 of the latter is within reach of one machine.
    static constexpr double kWeakBits = 50;
    // "very weak" ... "very strong".
    static QString levelName(int level);
    // "about 4,000 guesses", "about 10^21 guesses" (the power raised).
    static QString guessesText(double bits);

    // Disables the keyring box and says why under it.
    void setKeyringUnavailable(const QString &reason);

    // What the keyring holds for the file, as looked up before the dialog.
    enum class KeyringEntry { NotKept, Kept, Unknown };
    // Ticks the box when the keyring keeps the passphrase; Unknown leaves it
    // unticked and says why under it (reason).
    void setKeyringEntry(KeyringEntry entry, const QString &reason = QString());
    KeyringEntry keyringEntry() const { return m_keyringEntry; }

public Q_SLOTS:
    // A weak passphrase is taken only when the user says so.
    void accept() override;

private:
    // The boxes apply to a passphrase: off while the field is empty.
    void updateChoices();
    void updateStrength();
    void showKeyringNote(const QString &text);
    void fitContents();

    QString m_keyringReason;
    KeyringEntry m_keyringEntry = KeyringEntry::NotKept;
    Strength m_strength;
};
