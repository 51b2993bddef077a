// The contract between the console and a plug-in module. A module is an ELF
// shared object whose file name ends in ".dll", lying beside the console. It
// exports one record, "init_interface", built with TOVAN_DECLARE_PLUGIN.
#pragma once

#include <QLatin1String>

#include <cstddef>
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

// The console reads this record from modules built against older copies of
// this header: a change of its layout must fail to compile here.
#if UINTPTR_MAX == UINT64_MAX
static_assert(offsetof(TovanInitInterface, interfaceVersion) == 0, "interface version at offset 0");
static_assert(offsetof(TovanInitInterface, toolkitVersion) == 24, "toolkit version at offset 24");
static_assert(offsetof(TovanInitInterface, initFunction) == 32, "init function at offset 32");
static_assert(offsetof(TovanInitInterface, mainFunction) == 40, "main function at offset 40");
static_assert(sizeof(TovanInitInterface) == 48, "init_interface is 48 bytes");
#elif UINTPTR_MAX == UINT32_MAX
static_assert(offsetof(TovanInitInterface, interfaceVersion) == 0, "interface version at offset 0");
static_assert(offsetof(TovanInitInterface, toolkitVersion) == 24, "toolkit version at offset 24");
static_assert(offsetof(TovanInitInterface, initFunction) == 28, "init function at offset 28");
static_assert(offsetof(TovanInitInterface, mainFunction) == 32, "main function at offset 32");
static_assert(sizeof(TovanInitInterface) == 36, "init_interface is 36 bytes");
#endif

// Exported name of the record.
#define TOVAN_INIT_INTERFACE_SYMBOL "init_interface"

// Defines the exported record for a module:
//   TOVAN_DECLARE_PLUGIN(myInit, myMain)
#define TOVAN_DECLARE_PLUGIN(initFn, mainFn)                                          \
    extern "C" __attribute__((visibility("default"))) const TovanInitInterface        \
        init_interface = {TOVAN_INTERFACE_VERSION, {0, 0, 0, 0, 0}, TOVAN_TOOLKIT_VERSION, \
                          (initFn), (mainFn)}

// Keys of the data container; they convert to QString where a key is expected.
// Each is a constant with internal linkage: every module has its own copy, so
// none becomes a symbol that modules share and none keeps a module loaded.
namespace TovanKeys {
// Metadata a module publishes in section 0 of its own container.
constexpr QLatin1String Id{"id"};                       // integer: application identifier
constexpr QLatin1String MajorVersion{"major_version"};  // integer
constexpr QLatin1String MinorVersion{"minor_version"};  // integer
constexpr QLatin1String BuildVersion{"build_version"};  // integer
constexpr QLatin1String VextorVersion{"vextor_version"}; // integer: server communication library
constexpr QLatin1String QtVersion{"qt_version"};        // integer
constexpr QLatin1String QtVersionStr{"qt_version_str"}; // string
constexpr QLatin1String DefaultPort{"default_port"};    // integer
constexpr QLatin1String Name{"name"};                   // string: display name
constexpr QLatin1String ShortName{"shortname"};         // string
constexpr QLatin1String FileName{"filename"};           // string: translation base name
constexpr QLatin1String Edition{"edition"};             // string
constexpr QLatin1String Configuration{"configuration"}; // string
constexpr QLatin1String HelpFileName{"help_filename"};  // string
constexpr QLatin1String HelpMenuItem{"help_menu_item"}; // string
constexpr QLatin1String MinimalWidth{"minimal_width"};  // integer
constexpr QLatin1String MinimalHeight{"minimal_height"}; // integer
constexpr QLatin1String PluginVersion{"plugin_version"}; // integer
constexpr QLatin1String PluginMinVersion{"plugin_min_version"}; // integer
constexpr QLatin1String Icon16{"icon_16x16"};           // raw PNG bytes
constexpr QLatin1String SplashScreen{"splash_screen"};  // raw PNG bytes

// Written by the console into the module's plug-in section.
constexpr QLatin1String Path{"path"};
constexpr QLatin1String MainFunction{"main_function"};  // address
constexpr QLatin1String InitFunction{"init_function"};  // address
constexpr QLatin1String MenuItem{"menu_item"};
constexpr QLatin1String Open{"open"};
constexpr QLatin1String Closing{"closing"};
constexpr QLatin1String Dll{"dll"};                     // address (module handle)
constexpr QLatin1String Translator{"translator"};
constexpr QLatin1String PluginLanguage{"plugin_language"};
constexpr QLatin1String LastHost{"last_host"};
constexpr QLatin1String LastPort{"last_port"};
constexpr QLatin1String LastUser{"last_user"};
constexpr QLatin1String LastPasswd{"last_passwd"};
constexpr QLatin1String LastLog{"last_log"};
constexpr QLatin1String LastSocket{"last_socket"};      // address-sized: the descriptor

// Section 0 of the console's container.
constexpr QLatin1String Modules{"modules"};
constexpr QLatin1String Instances{"instances"};
constexpr QLatin1String DesktopAddress{"desktop"};     // address of the Desktop
constexpr QLatin1String StatusBarAddress{"statusbar"}; // address of the QStatusBar

// A connection request a plug-in writes into a section of its own choice
// before calling WndAMain::actionConnect(int) or Desktop::slotCloseWindow(QWidget*, int).
constexpr QLatin1String ReqHost{"host"};
constexpr QLatin1String ReqPort{"port"};
constexpr QLatin1String ReqUser{"user"};
constexpr QLatin1String ReqPasswd{"passwd"};
constexpr QLatin1String ReqLog{"log"};
constexpr QLatin1String ReqPid{"pid"};
} // namespace TovanKeys
