#include "encryptdlg.h"

#include "messagebox.h"
#include "sealedform.h"

#include <zxcvbn.h>

#include <QLayout>
#include <QLocale>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The bar's colour per level: deep enough to read on a light window and
// bright enough on a dark one; the words beside it keep the text colour.
constexpr QRgb kLevelColours[] = {0xd93b30, 0xe57a2e, 0xd9a90b, 0x55a84a, 0x2e9e5b};

// Lower bounds of the levels above "very weak", in bits. "weak" ends where
// OK starts to ask (kWeakBits).
constexpr double kLevelBits[] = {25, encryptdlg::kWeakBits, 65, 80};

QString superscript(int number)
{
    static const char16_t digits[] = u"\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079";
    QString text;
    for (const QChar c : QString::number(number))
        text += QChar(digits[c.digitValue()]);
    return text;
}

} // namespace

encryptdlg::encryptdlg(QWidget *parent, const QString &name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    if (!name.isEmpty())
        setObjectName(name);
    setModal(modal);
    setupUi(this);
    // The explanations stand under the text of their boxes.
    const int indent = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, m_chkKeyring)
        + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, m_chkKeyring);
    m_lblKeyring->setIndent(indent);
    m_lblStrong->setIndent(indent);
    // As tall as a line of text: a meter, not a progress of work.
    m_barStrength->setFixedHeight(m_lblStrength->fontMetrics().height() * 2 / 3);
    m_barStrength->setFocusPolicy(Qt::NoFocus);
    connect(m_edtPassword, &QLineEdit::textChanged, this, &encryptdlg::updateChoices);
    connect(m_edtPassword, &QLineEdit::textChanged, this, &encryptdlg::updateStrength);
    updateChoices();
    updateStrength();
}

encryptdlg::Strength encryptdlg::estimateStrength(const QString &passphrase)
{
    Strength strength;
    if (passphrase.isEmpty())
        return strength;
    // Words that say little in this program's passphrases, and the user's
    // login name.
    QByteArray user = qgetenv("USER");
    std::vector<const char *> words = {"tovan", "admin", "administration", "console", "bookmark", "bookmarks",
                                       "passphrase", "keyring"};
    if (!user.isEmpty())
        words.push_back(user.constData());
    words.push_back(nullptr);
    QByteArray bytes = passphrase.toUtf8();
    strength.bits = std::max(0.0, ZxcvbnMatch(bytes.constData(), words.data(), nullptr));
    wipeBytes(bytes);
    for (const double bound : kLevelBits) {
        if (strength.bits >= bound)
            ++strength.level;
    }
    return strength;
}

QString encryptdlg::levelName(int level)
{
    switch (level) {
    case 0:
        return tr("very weak");
    case 1:
        return tr("weak");
    case 2:
        return tr("fair");
    case 3:
        return tr("strong");
    default:
        return tr("very strong");
    }
}

QString encryptdlg::guessesText(double bits)
{
    const double powerOfTen = bits * std::log10(2.0);
    if (powerOfTen < 3)
        return tr("fewer than a thousand guesses");
    if (powerOfTen < 6)
        return tr("about %1 guesses").arg(QLocale().toString(qint64(std::llround(std::exp2(bits)))));
    return tr("about %1 guesses").arg(QStringLiteral("10") + superscript(int(std::floor(powerOfTen))));
}

void encryptdlg::setKeyringUnavailable(const QString &reason)
{
    m_keyringReason = reason;
    m_chkKeyring->setChecked(false);
    showKeyringNote(reason);
    updateChoices();
}

void encryptdlg::setKeyringEntry(KeyringEntry entry, const QString &reason)
{
    m_keyringEntry = entry;
    m_chkKeyring->setChecked(entry == KeyringEntry::Kept);
    if (entry == KeyringEntry::Unknown) {
        showKeyringNote(tr("%1 Left unticked, the box leaves the keyring as it is.").arg(reason));
    } else if (m_keyringReason.isEmpty()) {
        showKeyringNote(QString());
    }
}

void encryptdlg::showKeyringNote(const QString &text)
{
    m_lblKeyring->setText(text);
    m_lblKeyring->setVisible(!text.isEmpty());
    m_chkKeyring->setAccessibleDescription(text);
    fitContents();
}

void encryptdlg::accept()
{
    const QString passphrase = m_edtPassword->text();
    // A mismatch is told after the dialog, weak or not.
    if (!passphrase.isEmpty() && m_edtVerify->text() == passphrase && m_strength.bits < kWeakBits) {
        const QString text = tr("This passphrase is weak: it could be found in %1.\n\nUse it anyway?")
                                 .arg(guessesText(m_strength.bits));
        if (!ConsoleMessage::question(this, text, tr("&Use it anyway"), tr("&Choose another"))) {
            m_edtPassword->setFocus();
            m_edtPassword->selectAll();
            return;
        }
    }
    QDialog::accept();
}

void encryptdlg::updateChoices()
{
    const bool passphrase = !m_edtPassword->text().isEmpty();
    m_chkStrong->setEnabled(passphrase);
    m_lblStrong->setEnabled(passphrase);
    m_chkKeyring->setEnabled(passphrase && m_keyringReason.isEmpty());
}

void encryptdlg::updateStrength()
{
    const QString passphrase = m_edtPassword->text();
    m_strength = estimateStrength(passphrase);
    QString words;
    QString spoken;
    if (passphrase.isEmpty()) {
        words = tr("No passphrase: not encrypted.");
        spoken = words;
        m_barStrength->setValue(0);
    } else {
        const QString name = levelName(m_strength.level);
        words = tr("%1, %2").arg(name.at(0).toUpper() + name.mid(1), guessesText(m_strength.bits));
        // A screen reader would read the raised power as a plain number.
        const int power = int(std::floor(m_strength.bits * std::log10(2.0)));
        spoken = power < 6 ? words : tr("%1, about 10 to the power of %2 guesses").arg(name).arg(power);
        QPalette palette = m_barStrength->palette();
        palette.setColor(QPalette::Highlight, QColor(kLevelColours[m_strength.level]));
        m_barStrength->setPalette(palette);
        m_barStrength->setValue(m_strength.level + 1);
    }
    m_lblStrength->setText(words);
    m_barStrength->setFormat(words);
    m_barStrength->setAccessibleDescription(spoken);
    // Heard while typing, where the focus is.
    m_edtPassword->setAccessibleDescription(tr("Strength: %1").arg(spoken));
    // Words that wrap to another line make the dialog taller; the spare
    // room of shorter ones goes below the boxes.
    fitContents();
}

void encryptdlg::fitContents()
{
    // The check boxes do not wrap, so the dialog is as wide as they need;
    // the explanation wraps to that width, and where a translation needs more
    // lines than the English, the dialog starts taller. A shortfall within
    // the font's descent costs no line and leaves the form's size.
    resize(qMax(width(), minimumSizeHint().width()), height());
    layout()->activate();
    const int missing = layout()->totalHeightForWidth(width()) - height();
    if (missing > TextLabel1_2->fontMetrics().descent())
        resize(width(), height() + missing);
}
