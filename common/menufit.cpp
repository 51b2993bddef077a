#include "menufit.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace MenuFit {

int entryLimit(const QMenu *menu, const QScreen *screen)
{
    QStyle *style = menu->style();
    QStyleOptionMenuItem option;
    option.initFrom(menu);
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.text = QStringLiteral("Xg");
    const int iconSize = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu);
    option.maxIconWidth = iconSize;
    QSize content = menu->fontMetrics().size(Qt::TextSingleLine | Qt::TextShowMnemonic, option.text);
    content.setHeight(qMax(content.height(), iconSize));
    const int entry = qMax(1, style->sizeFromContents(QStyle::CT_MenuItem, &option, content, menu).height());
    const int frame = 2 * (style->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, menu)
                           + style->pixelMetric(QStyle::PM_MenuVMargin, nullptr, menu));
    const int screenHeight = screen ? screen->availableGeometry().height() : 480;
    // One entry to spare for the menu bar or the entry a submenu opens from.
    return qMax(3, (screenHeight - frame) / entry - 1);
}

void split(QMenu *menu, int limit)
{
    limit = qMax(3, limit);
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (QMenu *submenu = action->menu<QMenu *>())
            split(submenu, limit);
    }
    if (actions.size() <= limit)
        return;
    // A child of the menu it continues, so that choices in it travel up the
    // same chain of menus as the others.
    auto *more = new QMenu(QCoreApplication::translate("MenuFit", "More..."), menu);
    for (qsizetype i = limit - 1; i < actions.size(); ++i) {
        menu->removeAction(actions.at(i));
        more->addAction(actions.at(i));
    }
    // No separator at either end of the continuation.
    while (!more->actions().isEmpty() && more->actions().constFirst()->isSeparator())
        more->removeAction(more->actions().constFirst());
    menu->addMenu(more);
    split(more, limit);
}

} // namespace MenuFit

ToolbarOverflow::ToolbarOverflow(QToolBar *toolbar, std::function<int(const QToolButton *)> numberOf,
                                 std::function<void(int)> choose)
    : QObject(toolbar), m_toolbar(toolbar), m_numberOf(std::move(numberOf)), m_choose(std::move(choose))
{
    if (QToolButton *button = extensionButton())
        button->installEventFilter(this);
}

QToolButton *ToolbarOverflow::extensionButton() const
{
    return m_toolbar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
}

bool ToolbarOverflow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            showMenu();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ToolbarOverflow::showMenu()
{
    QToolButton *extension = extensionButton();
    QMenu menu(m_toolbar);
    const QList<QAction *> actions = m_toolbar->actions();
    for (QAction *action : actions) {
        auto *button = qobject_cast<QToolButton *>(m_toolbar->widgetForAction(action));
        if (!button || button == extension || !button->isHidden())
            continue;
        QAction *entry = menu.addAction(button->icon(), button->text());
        entry->setData(m_numberOf(button));
        entry->setEnabled(button->isEnabled());
    }
    if (menu.isEmpty())
        return;
    const QPoint below = extension ? extension->mapToGlobal(QPoint(0, extension->height()))
                                   : m_toolbar->mapToGlobal(QPoint(m_toolbar->width(), m_toolbar->height()));
    MenuFit::split(&menu, MenuFit::entryLimit(&menu, m_toolbar->screen()));
    QAction *chosen = menu.exec(below);
    if (!chosen)
        return;
    // After the press that opened the menu is over: choosing may connect.
    const int number = chosen->data().toInt();
    QTimer::singleShot(0, this, [this, number] { m_choose(number); });
}
