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
    case QEvent::ContextMenu:
        // Accepted here, the request never reaches the main window, whose
        // menu would offer to hide the only way to the windows.
        event->accept();
        return true;
    default:
        return QToolBar::event(event);
    }
}

WindowButton::WindowButton(const QIcon &icon, const QString &text, QWidget *parent, int number)
    : QPushButton(icon, text, parent), m_number(number)
{
    setCheckable(true);
    connect(this, &QPushButton::clicked, this, &WindowButton::slotClicked);
}

void WindowButton::slotClicked()
{
    Q_EMIT signalClicked(m_number);
}

bool WindowButton::event(QEvent *event)
{
    if (event->type() == QEvent::ContextMenu)
        return true;
    return QPushButton::event(event);
}
