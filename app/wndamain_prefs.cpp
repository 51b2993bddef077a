// The main window's Settings and Help entries: the options dialog, the
// active plug-in's help, the Plug-ins dialog and the about dialog.
#include "wndamain.h"

#include "connectworkflow.h"
#include "helpviewer.h"
#include "languages.h"
#include "messagebox.h"
#include "pixmaps.h"
#include "pluginregistry.h"
#include "pluginsdialog.h"
#include "tdlgabout.h"
#include "tdlgsettings.h"
#include "tovan/desktop.h"
#include "tovan/plugininterface.h"
#include "tovan/pluginwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>

using namespace TovanKeys;

namespace {

// The console's version and copyright year, as the build gives them
// (cmake/TovanRelease.cmake).
constexpr QLatin1String ConsoleVersion{TOVAN_VERSION};
constexpr QLatin1String CopyrightYear{TOVAN_COPYRIGHT_YEAR};

// A stored preference of section 0, backed by its settings entry.
struct Switch
{
    QLatin1String key;
    QLatin1String path;
};
constexpr Switch ShowConnect{QLatin1String("show_connect_dialog"), QLatin1String("/Admin/show_connect_dialog")};
constexpr Switch SplashMain{QLatin1String("show_main_splash"), QLatin1String("/Admin/show_main_splash")};
constexpr Switch SplashModule{QLatin1String("show_plugin_splash"), QLatin1String("/Admin/show_plugin_splash")};

bool readSwitch(KontContainer &container, const Switch &s)
{
    return container.getBool(0, s.key, true, s.path, true);
}

void writeSwitch(KontContainer &container, const Switch &s, bool value)
{
    container.setBool(0, s.key, value, s.path, true);
}

void writeLanguage(KontContainer &container, int which, int language)
{
    const QString key = QStringLiteral("preferred_language_%1").arg(which);
    container.setInt(0, key, language, QStringLiteral("/Admin/") + key, true);
}

} // namespace

void WndAMain::slotPopupSettings(int id)
{
    if (id != 1)
        return;

    TDlgSettings dialog(this, QString(), true);
    dialog.m_chbShowConnect->setChecked(readSwitch(m_container, ShowConnect));
    dialog.m_chbSplashMain->setChecked(readSwitch(m_container, SplashMain));
    dialog.m_chbSplashModule->setChecked(readSwitch(m_container, SplashModule));
    const int language1 = preferredLanguage(m_container, 1);
    const int language2 = preferredLanguage(m_container, 2);
    dialog.m_cbLanguage1->setCurrentIndex(language1);
    dialog.m_cbLanguage2->setCurrentIndex(language2);

    if (dialog.exec() != QDialog::Accepted)
        return;

    writeSwitch(m_container, ShowConnect, dialog.m_chbShowConnect->isChecked());
    writeSwitch(m_container, SplashMain, dialog.m_chbSplashMain->isChecked());
    writeSwitch(m_container, SplashModule, dialog.m_chbSplashModule->isChecked());
    writeLanguage(m_container, 1, dialog.m_cbLanguage1->currentIndex());
    writeLanguage(m_container, 2, dialog.m_cbLanguage2->currentIndex());

    // The translators were chosen at start-up and stay for the whole run.
    if (dialog.m_cbLanguage1->currentIndex() != language1 || dialog.m_cbLanguage2->currentIndex() != language2)
        ConsoleMessage::warning(this, tr("Changes in language settings require restart of Administration Console."));
}

void WndAMain::slotHelp()
{
    QWidget *window = m_desktop->activePluginWindow();
    const PluginWindow *plugin = window ? PluginWindow::of(window) : nullptr;
    if (!plugin)
        return;

    const QString file = findHelpFile(helpFileBase(m_container, plugin->pluginSection()),
                                      preferredLanguage(m_container, 1), preferredLanguage(m_container, 2));
    if (!file.isEmpty())
        openHelpFile(QDir(languageFolder()).absoluteFilePath(file));
}

void WndAMain::slotPlugins()
{
    openPluginsDialog(this);
}

void WndAMain::openPluginsDialog(QWidget *parent)
{
    // Seen: the status bar need not say it any more.
    delete m_refusedNotice;
    PluginsDialog dialog(m_connect->plugins(), parent);
    dialog.exec();
}

void WndAMain::slotAboutAbout()
{
    TDlgAbout dialog(this, QString(), true);
    dialog.PushButton17->setMinimumSize(80, 30);
    dialog.m_pbPlugins->setMinimumSize(80, 30);
    connect(dialog.m_pbPlugins, &QPushButton::clicked, &dialog, [this, &dialog] { openPluginsDialog(&dialog); });

    QTreeWidget *list = dialog.m_lvModules;
    for (const int section : pluginSections(m_container)) {
        auto *item = new PluginListItem(list);
        item->setIcon(PluginListItem::NameColumn, Pixmaps::iconOrBlank(pluginIcon(m_container, section)));
        item->setText(PluginListItem::NameColumn, m_container.runString(section, Name));
        item->setText(PluginListItem::IdColumn, QString::number(m_container.runInt(section, Id)));
        item->setText(PluginListItem::VersionColumn, tr("%1.%2 (build %3)")
                                                         .arg(m_container.runInt(section, MajorVersion))
                                                         .arg(m_container.runInt(section, MinorVersion))
                                                         .arg(m_container.runInt(section, BuildVersion)));
        item->setText(PluginListItem::LibraryColumn, QString::number(m_container.runInt(section, VextorVersion)));
        item->setText(PluginListItem::PortColumn, QString::number(m_container.runInt(section, DefaultPort)));
    }

    dialog.m_txName->setText(QCoreApplication::translate("QObject", "Tovan Administration Console"));
    dialog.m_txVersion->setText(tr("Version %1").arg(ConsoleVersion));
    dialog.m_txCopyright->setText(tr("Copyright © %1 %2").arg(CopyrightYear).arg(tr("the Tovan developers")));

    // A click on a header sorts by that column; the list opens sorted by ID.
    list->setSortingEnabled(true);
    list->sortByColumn(PluginListItem::IdColumn, Qt::AscendingOrder);

    dialog.exec();
}
