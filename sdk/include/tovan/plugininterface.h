// The contract between the console and a plug-in module. A module is an ELF
// shared object whose file name ends in ".dll", lying beside the console. It
// exports one record, "init_interface", built with TOVAN_DECLARE_PLUGIN.
#pragma once

#include <cstdint>

class KontContainer;

// Interface and toolkit versions the console accepts.
enum : std::int32_t {
    TOVAN_INTERFACE_VERSION = 6,
    TOVAN_TOOLKIT_VERSION = 303
};

extern "C" {

// Called once per run while the console registers the module; returns the
// module's own container with its metadata (keys below) in section 0. The
// container belongs to the module and must outlive the call.
typedef KontContainer *(*TovanInitFunction)(void);

// Called once per connection: the plug-in section the console registered the
// module under, the instance number (20000 and up, one per connection) and the
// console's container. The section holds "last_host", "last_port",
// "last_user", "last_passwd", "last_log" and "last_socket" (a connected file
// descriptor of which the console has read the 7-byte greeting; it now
// belongs to the module). Section 0 holds "desktop" and "statusbar".
typedef void (*TovanMainFunction)(int section, int instance, KontContainer *container);

// Natural alignment: interface version at 0, five reserved fields at 4 to 20,
// toolkit version at 24, the init function at 32 and the main function at 40
// (on 64-bit systems).
struct TovanInitInterface
{
    std::int32_t interfaceVersion;
    std::int32_t reserved[5];
    std::int32_t toolkitVersion;
    TovanInitFunction initFunction;
    TovanMainFunction mainFunction;
};

} // extern "C"

// Exported name of the record.
#define TOVAN_INIT_INTERFACE_SYMBOL "init_interface"

// Defines the exported record for a module:
//   TOVAN_DECLARE_PLUGIN(myInit, myMain)
#define TOVAN_DECLARE_PLUGIN(initFn, mainFn)                                          \
    extern "C" __attribute__((visibility("default"))) const TovanInitInterface        \
        init_interface = {TOVAN_INTERFACE_VERSION, {0, 0, 0, 0, 0}, TOVAN_TOOLKIT_VERSION, \
                          (initFn), (mainFn)}

namespace TovanKeys {
// Metadata a module publishes in section 0 of its own container.
inline constexpr char Id[] = "id";                       // integer: application identifier
inline constexpr char MajorVersion[] = "major_version";  // integer
inline constexpr char MinorVersion[] = "minor_version";  // integer
inline constexpr char BuildVersion[] = "build_version";  // integer
inline constexpr char VextorVersion[] = "vextor_version"; // integer: server communication library
inline constexpr char QtVersion[] = "qt_version";        // integer
inline constexpr char QtVersionStr[] = "qt_version_str"; // string
inline constexpr char DefaultPort[] = "default_port";    // integer
inline constexpr char Name[] = "name";                   // string: display name
inline constexpr char ShortName[] = "shortname";         // string
inline constexpr char FileName[] = "filename";           // string: translation base name
inline constexpr char Edition[] = "edition";             // string
inline constexpr char Configuration[] = "configuration"; // string
inline constexpr char HelpFileName[] = "help_filename";  // string
inline constexpr char HelpMenuItem[] = "help_menu_item"; // string
inline constexpr char MinimalWidth[] = "minimal_width";  // integer
inline constexpr char MinimalHeight[] = "minimal_height"; // integer
inline constexpr char PluginVersion[] = "plugin_version"; // integer
inline constexpr char PluginMinVersion[] = "plugin_min_version"; // integer
inline constexpr char Icon16[] = "icon_16x16";           // raw PNG bytes
inline constexpr char SplashScreen[] = "splash_screen";  // raw PNG bytes

// Written by the console into the module's plug-in section.
inline constexpr char Path[] = "path";
inline constexpr char MainFunction[] = "main_function";  // address
inline constexpr char InitFunction[] = "init_function";  // address
inline constexpr char MenuItem[] = "menu_item";
inline constexpr char Open[] = "open";
inline constexpr char Closing[] = "closing";
inline constexpr char Dll[] = "dll";                     // address (module handle)
inline constexpr char Translator[] = "translator";
inline constexpr char PluginLanguage[] = "plugin_language";
inline constexpr char LastHost[] = "last_host";
inline constexpr char LastPort[] = "last_port";
inline constexpr char LastUser[] = "last_user";
inline constexpr char LastPasswd[] = "last_passwd";
inline constexpr char LastLog[] = "last_log";
inline constexpr char LastSocket[] = "last_socket";      // address-sized: the descriptor

// Section 0 of the console's container.
inline constexpr char Modules[] = "modules";
inline constexpr char Instances[] = "instances";
inline constexpr char DesktopAddress[] = "desktop";     // address of the Desktop
inline constexpr char StatusBarAddress[] = "statusbar"; // address of the QStatusBar

// A connection request a plug-in writes into a section of its own choice
// before calling WndAMain::actionConnect(int) or Desktop::slotCloseWindow(QWidget*, int).
inline constexpr char ReqHost[] = "host";
inline constexpr char ReqPort[] = "port";
inline constexpr char ReqUser[] = "user";
inline constexpr char ReqPasswd[] = "passwd";
inline constexpr char ReqLog[] = "log";
inline constexpr char ReqPid[] = "pid";
} // namespace TovanKeys
