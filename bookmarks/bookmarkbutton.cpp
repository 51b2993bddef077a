#include "bookmarkbutton.h"

#include "menuentries.h"

#include <QIcon>
#include <QPixmap>
#include <QToolBar>

BookmarkButton::BookmarkButton(const QPixmap &icon, const QString &text, QToolBar *parent, int id)
    : QToolButton(parent), m_id(id)
{
    setIcon(QIcon(icon));
    setText(MenuEntries::plainText(text));
    setStatusTip(text);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setAutoRaise(true);
    connect(this, &QToolButton::clicked, this, &BookmarkButton::slotClicked);
}

void BookmarkButton::slotClicked()
{
    Q_EMIT signalClicked(m_id);
}
