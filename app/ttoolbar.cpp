#include "ttoolbar.h"

#include <QEvent>
#include <QMainWindow>

TToolBar::TToolBar(const QString &label, QMainWindow *mainWindow) : QToolBar(label, mainWindow)
{
    setObjectName(QStringLiteral("windows"));
    mainWindow->addToolBar(Qt::TopToolBarArea, this);
}

bool TToolBar::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return QToolBar::event(event);
    }
}
