// A button of the Bookmarks toolbar: one per bookmark that lies directly
// under the toolbar root, carrying the bookmark's menu id.
#pragma once

#include <QToolButton>

class QPixmap;
class QToolBar;

class BookmarkButton : public QToolButton
{
    Q_OBJECT

public:
    // text is shown as it is: an "&" in a bookmark's name is no shortcut.
    BookmarkButton(const QPixmap &icon, const QString &text, QToolBar *parent, int id);

    int id() const { return m_id; }

public Q_SLOTS:
    void slotClicked();

Q_SIGNALS:
    void signalClicked(int id);

private:
    qint32 m_id;
};
