// Texts are the main window's and are translated in its context.
#include "windowmenu.h"

#include "languages.h"
#include "listwindow.h"
#include "menuentries.h"
#include "ttoolbar.h"
#include "tovan/desktop.h"
#include "tovan/kontcontainer.h"
#include "tovan/plugininterface.h"
#include "tovan/pluginwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QHash>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionTitleBar>

using namespace TovanKeys;

namespace {

// Entry numbers of the Window menu besides the windows (1 to 10).
enum : int { CascadeEntry = 100, TileEntry = 101, WindowsDialogEntry = 102 };

// Windows beyond these get no toolbar button (no menu entry beyond ten).
constexpr int MaxMenuWindows = 10;
constexpr int MaxToolbarWindows = 40;

// Built once per process.
const QIcon &cascadeIcon()
{
    static const QIcon icon(QStringLiteral(":/images/cascade.png"));
    return icon;
}

const QIcon &tileIcon()
{
    static const QIcon icon(QStringLiteral(":/images/tile.png"));
    return icon;
}

const QIcon &helpIcon()
{
    static const QIcon icon(QStringLiteral(":/images/help.png"));
    return icon;
}

// The part of a caption after its last " - " (plug-ins caption their windows
// "<server> - <what>"), or the whole caption.
QString shortCaption(const QString &caption)
{
    const qsizetype dash = caption.lastIndexOf(QStringLiteral(" - "));
    return dash < 0 ? caption : caption.mid(dash + 3);
}

QString menuLabel(int n, const QString &caption)
{
    const QString prefix = n < 10 ? QStringLiteral("&%1 ").arg(n) : QStringLiteral("1&0 ");
    return prefix + MenuEntries::plainText(caption);
}

// The size a workspace window had before Tile changed it, so that Cascade
// gives it back.
const char NormalSizeProperty[] = "tovan_normal_size";

void rememberNormalSizes(QMdiArea *area)
{
    const QList<QMdiSubWindow *> frames = area->subWindowList();
    for (QMdiSubWindow *frame : frames) {
        if (!frame->property(NormalSizeProperty).isValid() && !frame->isMinimized() && !frame->isMaximized())
            frame->setProperty(NormalSizeProperty, frame->size());
    }
}

// Stairs from the top left corner in stacking order: the window at the back
// first, the active one (on top) last, so each window's title bar shows above
// the ones in front of it. Every window gets its normal size, cut to what is
// left of the workspace from its place, so none reaches past the edge.
void cascadeWindows(QMdiArea *area)
{
    QList<QMdiSubWindow *> frames;
    const QList<QMdiSubWindow *> stack = area->subWindowList(QMdiArea::StackingOrder);
    for (QMdiSubWindow *frame : stack)
        if (!frame->isHidden())
            frames.append(frame);
    if (frames.isEmpty())
        return;

    const QRect domain = area->viewport()->rect();
    QStyleOptionTitleBar option;
    option.initFrom(frames.first());
    const int step = frames.first()->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, frames.first()) + 4;

    QPoint place(0, 0);
    for (QMdiSubWindow *frame : frames) {
        if (frame->isMinimized() || frame->isMaximized())
            frame->showNormal();
        QSize size = frame->property(NormalSizeProperty).isValid() ? frame->property(NormalSizeProperty).toSize()
                                                                    : frame->size();
        frame->setProperty(NormalSizeProperty, QVariant());
        const QSize least = frame->minimumSizeHint().expandedTo(frame->minimumSize());
        // A window that would have less than its least size from this step
        // on starts the stairs again at the top.
        if (place != QPoint(0, 0)
            && (place.x() + least.width() > domain.width() || place.y() + least.height() > domain.height()))
            place = QPoint(0, 0);
        size = size.boundedTo(domain.size() - QSize(place.x(), place.y())).expandedTo(least);
        frame->setGeometry(QRect(domain.topLeft() + place, size));
        place += QPoint(step, step);
    }
}

} // namespace

WindowMenu::WindowMenu(const Parts &parts, QObject *parent) : QObject(parent), m_parts(parts) {}

void WindowMenu::rebuild()
{
    QWidget *active = m_parts.desktop->activePluginWindow();
    m_parts.disconnectAction->setEnabled(active != nullptr);

    MenuEntries::discard(m_parts.windowMenu);
    MenuEntries::discard(m_parts.helpMenu);
    MenuEntries::discard(m_parts.windowsToolbar);
    m_windowMap.clear();

    m_parts.windowMenu->addAction(cascadeIcon(), QCoreApplication::translate("WndAMain", "&Cascade"))->setData(CascadeEntry);
    m_parts.windowMenu->addAction(tileIcon(), QCoreApplication::translate("WndAMain", "&Tile"))->setData(TileEntry);

    const QList<QWidget *> windows = m_parts.desktop->windows();
    if (!windows.isEmpty())
        m_parts.windowMenu->addSeparator();
    m_parts.windowsToolbar->setVisible(!windows.isEmpty());

    const QStringList captions = MenuEntries::distinctCaptions(windows);
    int n = 1;
    for (QWidget *window : windows) {
        if (n > MaxToolbarWindows)
            break;
        const bool isActive = window == active;
        const QString caption = captions.at(n - 1);

        auto *button = new WindowButton(window->windowIcon(), MenuEntries::plainText(shortCaption(caption)),
                                        m_parts.windowsToolbar, n);
        button->setToolTip(QStringLiteral("<qt>%1</qt>").arg(caption.toHtmlEscaped()));
        button->setChecked(isActive);
        connect(button, &WindowButton::signalClicked, this, &WindowMenu::choose);
        connect(button, &WindowButton::signalClicked, this, &WindowMenu::rebuild);
        m_parts.windowsToolbar->addWidget(button);

        if (n <= MaxMenuWindows) {
            QAction *entry = m_parts.windowMenu->addAction(menuLabel(n, caption));
            entry->setData(n);
            // Only the active window's entry is checkable, so the others show
            // no empty check box.
            entry->setCheckable(isActive);
            entry->setChecked(isActive);
        }
        m_windowMap.insert(n, window);
        ++n;
    }

    m_parts.windowMenu->addSeparator();
    m_parts.windowMenu->addAction(QCoreApplication::translate("WndAMain", "&Windows..."))->setData(WindowsDialogEntry);

    PluginWindow *plugin = active ? PluginWindow::of(active) : nullptr;
    if (plugin) {
        const int section = plugin->pluginSection();
        const QString entryText = m_parts.container->runString(section, HelpMenuItem);
        if (!entryText.isEmpty()) {
            QAction *help = m_parts.helpMenu->addAction(helpIcon(), entryText);
            connect(help, &QAction::triggered, this, &WindowMenu::helpRequested);
            m_parts.helpMenu->addSeparator();
            const QString file = findHelpFile(helpFileBase(*m_parts.container, section),
                                              preferredLanguage(*m_parts.container, 1), preferredLanguage(*m_parts.container, 2));
            help->setEnabled(!file.isEmpty());
        }
    }
    if (m_parts.pluginsAction)
        m_parts.helpMenu->addAction(m_parts.pluginsAction);
    m_parts.helpMenu->addAction(m_parts.aboutAction);
}

void WindowMenu::choose(int id)
{
    enum class Act { Nothing, Cascade, Tile, Activate, Close };
    Act act = Act::Nothing;
    QWidget *window = nullptr;

    if (id >= 1 && id <= MaxToolbarWindows) {
        // Menu entries are 1 to 10; buttons 11 to 40 activate their window too.
        window = m_windowMap.value(id);
        act = Act::Activate;
    } else if (id == CascadeEntry) {
        act = Act::Cascade;
    } else if (id == TileEntry) {
        act = Act::Tile;
    } else if (id == WindowsDialogEntry) {
        ListWindow dialog(m_parts.desktop, m_parts.window);
        if (dialog.exec() != QDialog::Accepted)
            return;
        window = dialog.chosenWindow();
        switch (dialog.chosenCommand()) {
        case ListWindow::Cascade: act = Act::Cascade; break;
        case ListWindow::Tile: act = Act::Tile; break;
        case ListWindow::Activate: act = Act::Activate; break;
        case ListWindow::Close: act = Act::Close; break;
        default: break;
        }
    }

    switch (act) {
    case Act::Cascade:
        cascadeWindows(m_parts.desktop);
        break;
    case Act::Tile:
        rememberNormalSizes(m_parts.desktop);
        m_parts.desktop->tileSubWindows();
        break;
    case Act::Activate:
        if (window)
            m_parts.desktop->activateWindow(window);
        break;
    case Act::Close:
        if (window)
            m_parts.desktop->slotCloseWindow(window);
        break;
    case Act::Nothing:
        break;
    }
}
