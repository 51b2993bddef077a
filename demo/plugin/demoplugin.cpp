// The demo server's administration plug-in: the start of an instance for each
// connection. What it tells the console about itself is its metadata record,
// given in CMakeLists.txt (tovan_plugin_metadata()), which also makes the
// init function tovanRecordedMetadata().

#include "demostatuswindow.h"

#include <tovan/desktop.h>
#include <tovan/kontcontainer.h>
#include <tovan/plugininterface.h>
#include <tovan/pluginrecord.h>

#include <QCoreApplication>

#include <unistd.h>

namespace {

// The record carries this text in English (HELP_MENU_ITEM, the same text),
// since the console reads it before the plug-in's translation is installed;
// each start puts the entry in the user's language.
const char *const HelpMenuText = QT_TRANSLATE_NOOP("DemoPlugin", "Demo Server &Help");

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

TOVAN_DECLARE_PLUGIN(tovanRecordedMetadata, start);
