// Finds the plug-in modules in a folder and registers each one as a numbered
// plug-in section of the console's container; plus the small module-loading
// layer that the connect and unload code reuse.
#pragma once

#include <QImage>
#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <tovan/plugininterface.h>

#include "moduleloader.h"

class KontContainer;
class RegistryCache;

// "tovan.plugins": each module registered or rejected (with the reason), each
// load for a connection and each unload, and a module that stays in memory
// after its unload. Rejections and modules that stay are warnings; the rest
// is shown with QT_LOGGING_RULES="tovan.plugins.info=true".
Q_DECLARE_LOGGING_CATEGORY(lcPlugins)

// Scans directory (the program's folder) once: every plain file whose
// complete suffix is "dll" in any case, in name order ignoring case, is a
// candidate. No module's code runs in the console for this: a module's
// metadata record is read from its file; a module without one is examined
// in a separate process under a time limit (its init function called there),
// and with a cache that answer is kept until the file changes. Plug-ins get
// sections from section 0's "modules" on, which grows by one per plug-in (it
// is set to 10000 first if absent); their "main_function" and
// "init_function" hold 0 until a connection loads the module. Files that are
// no plug-in are refused, each with a warning under lcPlugins that says why;
// names that look like modules but are skipped by the rules are logged at
// info level. PluginManager (pluginmanager.h) does the work and keeps what
// it found; this form forgets it.
void registerPlugins(KontContainer &container, const QString &directory, RegistryCache *cache = nullptr);

// Plug-ins get container sections from this one on; section 0's "modules"
// holds the next free one.
constexpr int FirstPluginSection = 10000;
// What a lookup that matched no plug-in returns.
constexpr int NoPluginSection = -1;

// The registered plug-in sections in registration order:
//     for (const int section : pluginSections(container))
// The end is read once, when the range is made.
class PluginSectionRange
{
public:
    class Iterator
    {
    public:
        explicit Iterator(int section) : m_section(section) {}
        int operator*() const { return m_section; }
        Iterator &operator++() { ++m_section; return *this; }
        bool operator!=(const Iterator &other) const { return m_section != other.m_section; }

    private:
        int m_section;
    };

    explicit PluginSectionRange(int end) : m_end(end < FirstPluginSection ? FirstPluginSection : end) {}
    Iterator begin() const { return Iterator(FirstPluginSection); }
    Iterator end() const { return Iterator(m_end); }
    bool isEmpty() const { return m_end == FirstPluginSection; }
    // The section past the last plug-in: section 0's "modules".
    int endSection() const { return m_end; }

private:
    int m_end;
};
PluginSectionRange pluginSections(KontContainer &container);

// The versions a server's greeting names; a plug-in serves it only when it
// carries all three.
struct ServerVersions
{
    int major = 0;
    int minor = 0;
    int library = 0;   // the plug-in's "vextor_version"
};

// The first plug-in section (registration order) whose "id" is
// applicationId and, when versions are given, whose major, minor and library
// versions are those; NoPluginSection when no registered plug-in matches.
int findPluginSection(KontContainer &container, int applicationId, const ServerVersions *versions = nullptr);

// Why a module's "init_interface" record is refused, or an empty text when
// it is acceptable: not exported, another interface or toolkit version, or
// without its init or main function. The same words wherever the record is
// checked (from the file, in the examining process, loaded).
QString interfaceRefusal(bool exported, qint32 interfaceVersion, qint32 toolkitVersion, bool hasFunctions);
QString interfaceRefusal(const TovanInitInterface *record);

// A registered plug-in's icon ("icon_16x16", PNG data in its section); null
// when it has none or the data is no PNG.
QImage pluginIcon(const KontContainer &container, int section);

// The "path" value for a file name: its local 8-bit form cut to 511 bytes,
// dropping a multibyte character that the cut split.
QString registryPathName(const QString &fileName);
