#include "tdlgabout.h"

#include "pixmaps.h"
#include "ui_tdlgabout.h"

#include <QHeaderView>
#include <QTreeWidget>

TDlgAbout::TDlgAbout(QWidget *parent, const QString &name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_ui(std::make_unique<Ui::TDlgAbout>())
{
    if (!name.isEmpty())
        setObjectName(name);
    setModal(modal);
    m_ui->setupUi(this);
    tabwidget = m_ui->tabwidget;
    Frame10 = m_ui->Frame10;
    m_txName = m_ui->m_txName;
    m_txVersion = m_ui->m_txVersion;
    m_txCopyright = m_ui->m_txCopyright;
    PixmapLabel1 = m_ui->PixmapLabel1;
    PixmapLabel1->setPixmap(Pixmaps::load(QStringLiteral(":/sdk/logo.png")));
    m_lvModules = m_ui->m_lvModules;
    PushButton17 = m_ui->PushButton17;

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

TDlgAbout::~TDlgAbout() = default;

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
