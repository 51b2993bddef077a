#include "encryptdlg.h"

#include <QLayout>
#include <QStyle>

encryptdlg::encryptdlg(QWidget *parent, const QString &name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    if (!name.isEmpty())
        setObjectName(name);
    setModal(modal);
    setupUi(this);
    // The reason the keyring cannot be used stands under the text of its box.
    m_lblKeyring->setIndent(style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, m_chkKeyring)
                            + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, m_chkKeyring));
    connect(m_edtPassword, &QLineEdit::textChanged, this, &encryptdlg::updateChoices);
    updateChoices();
    fitContents();
}

void encryptdlg::setKeyringUnavailable(const QString &reason)
{
    m_keyringReason = reason;
    m_chkKeyring->setChecked(false);
    m_lblKeyring->setText(reason);
    m_lblKeyring->setVisible(!reason.isEmpty());
    updateChoices();
    fitContents();
}

void encryptdlg::updateChoices()
{
    const bool passphrase = !m_edtPassword->text().isEmpty();
    m_chkStrong->setEnabled(passphrase);
    m_chkKeyring->setEnabled(passphrase && m_keyringReason.isEmpty());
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
