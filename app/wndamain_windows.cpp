// The main window's ways to the plug-in windows: the Window menu, the Windows
// toolbar and the "Windows" dialog, rebuilt together with the Help menu
// whenever the workspace's windows change.
#include "wndamain.h"

#include "languages.h"
#include "listwindow.h"
#include "menuentries.h"
#include "ttoolbar.h"
#include "tovan/desktop.h"
#include "tovan/plugininterface.h"
#include "tovan/pluginwindow.h"

#include <QAction>
#include <QIcon>
#include <QMenu>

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
    return prefix + caption;
}

} // namespace

void WndAMain::slotMenuWindow()
{
    QWidget *active = m_desktop->activePluginWindow();
    m_disconnectAction->setEnabled(active != nullptr);

    MenuEntries::discard(m_windowMenu);
    MenuEntries::discard(m_helpMenu);
    MenuEntries::discard(m_windowsToolbar);
    m_windowMap.clear();

    m_windowMenu->addAction(cascadeIcon(), tr("&Cascade"))->setData(CascadeEntry);
    m_windowMenu->addAction(tileIcon(), tr("&Tile"))->setData(TileEntry);

    const QList<QWidget *> windows = m_desktop->windows();
    if (!windows.isEmpty())
        m_windowMenu->addSeparator();
    m_windowsToolbar->setVisible(!windows.isEmpty());

    int n = 1;
    for (QWidget *window : windows) {
        if (n > MaxToolbarWindows)
            break;
        const bool isActive = window == active;
        const QString caption = window->windowTitle();

        auto *button = new WindowButton(window->windowIcon(), shortCaption(caption), m_windowsToolbar, n);
        button->setChecked(isActive);
        connect(button, &WindowButton::signalClicked, this, &WndAMain::slotPopupWindow);
        connect(button, &WindowButton::signalClicked, this, &WndAMain::slotMenuWindow);
        m_windowsToolbar->addWidget(button);

        if (n <= MaxMenuWindows) {
            QAction *entry = m_windowMenu->addAction(menuLabel(n, caption));
            entry->setData(n);
            // Only the active window's entry is checkable, so the others show
            // no empty check box.
            entry->setCheckable(isActive);
            entry->setChecked(isActive);
        }
        m_windowMap.insert(n, window);
        ++n;
    }

    m_windowMenu->addSeparator();
    m_windowMenu->addAction(tr("&Windows..."))->setData(WindowsDialogEntry);

    PluginWindow *plugin = active ? PluginWindow::of(active) : nullptr;
    if (plugin) {
        const int section = plugin->pluginSection();
        const QString entryText = m_container.runString(section, HelpMenuItem);
        if (!entryText.isEmpty()) {
            QAction *help = m_helpMenu->addAction(helpIcon(), entryText);
            connect(help, &QAction::triggered, this, &WndAMain::slotHelp);
            m_helpMenu->addSeparator();
            const QString file = findHelpFile(helpFileBase(m_container, section),
                                              preferredLanguage(m_container, 1), preferredLanguage(m_container, 2));
            help->setEnabled(!file.isEmpty());
        }
    }
    m_helpMenu->addAction(m_aboutAction);
}

void WndAMain::slotPopupWindow(int id)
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
        ListWindow dialog(m_desktop, this);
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
        m_desktop->cascadeSubWindows();
        break;
    case Act::Tile:
        m_desktop->tileSubWindows();
        break;
    case Act::Activate:
        if (window)
            m_desktop->activateWindow(window);
        break;
    case Act::Close:
        if (window)
            m_desktop->slotCloseWindow(window);
        break;
    case Act::Nothing:
        break;
    }
}
