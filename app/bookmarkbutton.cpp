#include "bookmarkbutton.h"

#include <QIcon>
#include <QPixmap>
#include <QToolBar>

namespace {
// Buttons take "&" as the mark of a shortcut key; a name is plain text.
QString literalText(const QString &text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
} // namespace

BookmarkButton::BookmarkButton(const QPixmap &icon, const QString &text, QToolBar *parent, int id)
    : QToolButton(parent), m_id(id)
{
    setIcon(QIcon(icon));
    setText(literalText(text));
    setStatusTip(text);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setAutoRaise(true);
    connect(this, &QToolButton::clicked, this, &BookmarkButton::slotClicked);
}

void BookmarkButton::slotClicked()
{
    Q_EMIT signalClicked(m_id);
}
