#include "encryptdlg.h"

#include <QLayout>

encryptdlg::encryptdlg(QWidget *parent, const QString &name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    if (!name.isEmpty())
        setObjectName(name);
    setModal(modal);
    setupUi(this);
    // The explanation wraps to the dialog's width: where a translation needs
    // more lines than the English, the dialog starts taller. A shortfall
    // within the font's descent costs no line and leaves the form's size.
    layout()->activate();
    const int missing = TextLabel1_2->heightForWidth(TextLabel1_2->width()) - TextLabel1_2->height();
    if (missing > TextLabel1_2->fontMetrics().descent())
        resize(width(), height() + missing);
}
