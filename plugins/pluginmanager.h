// The console's knowledge of its plug-in modules: one PluginSpec per module
// file the scan met, owned by the PluginManager, which alone writes the
// plug-in sections of the console's container and loads and unloads the
// modules for connections.
#pragma once

#include "registrycache.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class KontContainer;
class ModuleExaminer;

// One module file of the plug-in folder.
class PluginSpec
{
public:
    enum class State {
        Registered, // has a plug-in section; may be loaded for connections
        Refused,    // no section; errorString() says why
    };
    // Where the metadata came from.
    enum class Source {
        None,     // refused before any metadata was read
        Record,   // the module's metadata record, read from the file
        Examined, // its init function, run in a separate process
        Cache,    // an earlier examination of the very same file
    };

    const QString &fileName() const { return m_fileName; }
    const QString &filePath() const { return m_filePath; }
    State state() const { return m_state; }
    bool isRegistered() const { return m_state == State::Registered; }
    // Why the module was refused, in English, printable (no control
    // characters); empty for a registered module.
    const QString &errorString() const { return m_error; }
    Source source() const { return m_source; }
    // The plug-in section, or NoPluginSection (-1) when refused.
    int section() const { return m_section; }
    // What the module declares; all zeros and empty for a module refused
    // before its metadata was read.
    const PluginMetadata &metadata() const { return m_metadata; }
    // Convenience readers of the metadata.
    QString name() const;
    int applicationId() const;
    int majorVersion() const;
    int minorVersion() const;
    int libraryVersion() const;  // "vextor_version"

private:
    friend class PluginManager;
    QString m_fileName;
    QString m_filePath;
    State m_state = State::Refused;
    QString m_error;
    Source m_source = Source::None;
    int m_section = -1;
    PluginMetadata m_metadata;
};

class PluginManager
{
public:
    explicit PluginManager(KontContainer &container);
    ~PluginManager();
    PluginManager(const PluginManager &) = delete;
    PluginManager &operator=(const PluginManager &) = delete;

    // Scans the folder once (see registerPlugins() in pluginregistry.h for
    // the rules, which are the same): fills one PluginSpec per module file and the container's
    // plug-in sections. With a cache, examinations of older modules are
    // remembered between runs.
    void scan(const QString &directory, RegistryCache *cache = nullptr);

    // Every module file the scan met, registered or refused, in the scan's
    // order (name order ignoring case).
    const std::vector<std::unique_ptr<PluginSpec>> &modules() const { return m_modules; }
    const PluginSpec *moduleForSection(int section) const;
    int refusedCount() const;

    // The module's live state, from the container: its handle is not 0
    // while it is loaded, "open" counts the sessions running in it.
    bool isLoaded(const PluginSpec &module) const;
    int openSessions(const PluginSpec &module) const;

private:
    KontContainer &m_container;
    std::vector<std::unique_ptr<PluginSpec>> m_modules;
};
