// The demo server's administration plug-in: what it tells the console about
// itself, and the start of an instance for each connection.

#include "demostatuswindow.h"

#include <tovan/desktop.h>
#include <tovan/kontcontainer.h>
#include <tovan/plugininterface.h>

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

namespace {

// The console reads the metadata before the plug-in's translation is
// installed; each start puts the entry in the user's language.
const char *const HelpMenuText = QT_TRANSLATE_NOOP("DemoPlugin", "Demo Server &Help");

// What the demo server states in its greeting.
constexpr int ServerId = 7001;
constexpr int ServerMajor = 1;
constexpr int ServerMinor = 0;
constexpr int ServerLibrary = 20;
constexpr int ServerPort = 7001;

void putImage(KontContainer &c, const QString &key, const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray png = file.readAll();
    c.setData(0, key, png.constData(), int(png.size()));
}

KontContainer *metadata()
{
    // Read once while the console registers the module, which is unloaded
    // right after; the container must stay valid until then.
    static KontContainer c;
    using namespace TovanKeys;
    c.setRunInt(0, Id, ServerId);
    c.setRunInt(0, MajorVersion, ServerMajor);
    c.setRunInt(0, MinorVersion, ServerMinor);
    c.setRunInt(0, BuildVersion, 1);
    c.setRunInt(0, VextorVersion, ServerLibrary);
    c.setRunInt(0, QtVersion, QT_VERSION);
    c.setRunString(0, QtVersionStr, QStringLiteral(QT_VERSION_STR));
    c.setRunInt(0, DefaultPort, ServerPort);
    c.setRunString(0, Name, QStringLiteral("Demo Server"));
    c.setRunString(0, ShortName, QStringLiteral("Demo"));
    // Translations are demoadmin_1_0_<language>.qm, help pages
    // demoadmin_1_0_<language>.html, beside the console.
    c.setRunString(0, FileName, QStringLiteral("demoadmin"));
    c.setRunString(0, HelpFileName, QStringLiteral("demoadmin"));
    c.setRunString(0, HelpMenuItem, QLatin1String(HelpMenuText));
    c.setRunString(0, Edition, QStringLiteral("Demo"));
    c.setRunInt(0, MinimalWidth, 460);
    c.setRunInt(0, MinimalHeight, 400);
    c.setRunInt(0, PluginVersion, 1);
    c.setRunInt(0, PluginMinVersion, 1);
    putImage(c, Icon16, QStringLiteral(":/demoadmin/icon16.png"));
    putImage(c, SplashScreen, QStringLiteral(":/demoadmin/splash.png"));
    return &c;
}

void start(int section, int instance, KontContainer *console)
{
    auto *desktop = console->getPointer<Desktop>(0, TovanKeys::DesktopAddress);
    if (!desktop) {
        // Nowhere to show a window: give the connection back to the system.
        if (const auto fd = int(console->getAddress(section, TovanKeys::LastSocket)); fd > 0)
            ::close(fd);
        return;
    }
    console->setRunString(section, TovanKeys::HelpMenuItem, QCoreApplication::translate("DemoPlugin", HelpMenuText));
    auto *status = new DemoStatusWindow(desktop, console, section, instance);
    desktop->addWindow(status);
    status->arrange();
    desktop->activateWindow(status);
}

} // namespace

TOVAN_DECLARE_PLUGIN(metadata, start);
