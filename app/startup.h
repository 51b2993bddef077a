// The decisions start-up makes around the main window, kept out of main() so
// the program and its tests run the same code.
#pragma once

#include "commandline.h"

#include <QLabel>

#include <chrono>
#include <memory>

class QLoggingCategory;
class QSettings;
class QTranslator;
class WndAMain;

namespace Startup {

// How long the start-up splash holds the screen.
inline constexpr std::chrono::milliseconds SplashPause{2000};
// The direct connection starts this long after the event loop has started.
inline constexpr int DirectConnectionDelayMs = 10;

// The settings file keeps the hosts and user names last used: readable by
// its owner only. Made so before anything is written to it (the settings
// keep the permissions of the file they replace), and mended where an
// earlier version left it readable by others.
void protectSettingsFile(const QSettings &settings);

// The start-up splash, centred on the primary screen. It is shown, and holds
// the screen for pause, only when "/Admin/show_main_splash" is on (default).
// The label is returned either way; start-up deletes it once the main window
// is shown.
std::unique_ptr<QLabel> showSplash(QSettings &settings, std::chrono::milliseconds pause);

// Loads the console's translation for the preferred languages and installs
// it in the application; false when there is none.
bool installTranslation(QTranslator &translator, QSettings &settings);

// With the console translated, Qt's own texts (the buttons of message boxes,
// the context menus of text fields) in the same language, from Qt's
// translations folder when they are installed there; false otherwise.
bool installToolkitTranslation(QTranslator &toolkit, const QTranslator &console);

// What follows the shown main window: the direct connection the command line
// describes, scheduled for once the event loop runs; otherwise the connect
// dialog, unless the settings switch it off.
void begin(WndAMain &window, const CommandLineRequest &request);

// Tells the desktop which entry the console's windows belong to, and gives
// every window without an icon of its own (the main window, every dialog)
// the application's icon.
void identifyApplication();

// Start-up diagnostics, off unless asked for with
// QT_LOGGING_RULES="tovan.startup.debug=true": the program folder, the
// translation loaded, every registered plug-in, and "idle" once the event
// loop first waits with the main window on the screen. Installation checks and
// the start-up benchmark read them.
const QLoggingCategory &lcStartup();

} // namespace Startup
