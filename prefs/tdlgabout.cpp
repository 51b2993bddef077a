#include "tdlgabout.h"

#include "pixmaps.h"

#include <QHeaderView>
#include <QTreeWidget>

TDlgAbout::TDlgAbout(QWidget *parent, const QString &name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    if (!name.isEmpty())
        setObjectName(name);
    setModal(modal);
    setupUi(this);
    PixmapLabel1->setPixmap(Pixmaps::load(QStringLiteral(":/sdk/logo.png")));

    // The panel is white whatever the desktop's colours, so its text is black.
    QPalette white = Frame10->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    Frame10->setPalette(white);

    // The name takes what the numbers leave, so every column fits the page.
    QHeaderView *header = m_lvModules->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(PluginListItem::NameColumn, QHeaderView::Stretch);
}

QString PluginListItem::key(int column) const
{
    if (column == IdColumn)
        return QStringLiteral("%1").arg(uint(text(column).toInt()), 18, 10, QLatin1Char('0'));
    return text(column);
}

bool PluginListItem::operator<(const QTreeWidgetItem &other) const
{
    const QTreeWidget *list = treeWidget();
    const int column = list ? list->sortColumn() : 0;
    if (const auto *item = dynamic_cast<const PluginListItem *>(&other))
        return QString::localeAwareCompare(key(column), item->key(column)) < 0;
    return QTreeWidgetItem::operator<(other);
}
