#include "tdlgfailed.h"

#include "pixmaps.h"

TDlgFailed::TDlgFailed(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setupUi(this);
    GroupBox1Layout->setAlignment(Qt::AlignTop);
    PixmapLabel1->setPixmap(Pixmaps::load(QStringLiteral(":/images/warning.png")));
}
