// What the plug-in scan learnt about each module file, kept between runs so
// that a start-up with unchanged modules loads none of them.
//
// Loading a module costs the dynamic loader about a third of a millisecond
// (mapping it, matching its dependencies against the loaded libraries,
// relocating it); its metadata function adds more. The answers only depend
// on the module file itself and on this console, so they are kept in a file
// under the user's cache folder, one per plug-in folder, and used again while
// the module file is the very same: same device and inode, size, and
// modification and status-change times to the nanosecond (the status-change
// time cannot be set back by anyone but the clock). Any doubt about the file
// (missing, damaged, written by another build of the console) means the scan
// simply loads every module again and rewrites the file.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QLatin1String>
#include <QString>
#include <QtGlobal>

#include <array>


class KontContainer;

// The identity of a module file as the scan met it.
struct ModuleFileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    // False when the file cannot be looked at.
    bool read(const QByteArray &encodedPath);
    bool operator==(const ModuleFileIdentity &other) const;
};

// A plug-in's metadata as the registry copies it into the plug-in's section:
// the integer and string keys in their fixed order, the images as bytes
// (empty when the plug-in has none).
struct PluginMetadata
{
    static constexpr int IntCount = 11;
    static constexpr int StringCount = 8;
    std::array<qint32, IntCount> ints{};
    std::array<QString, StringCount> strings;
    QByteArray icon;
    QByteArray splash;

    // The keys of ints and strings, index by index.
    static const std::array<QLatin1String, IntCount> &intKeys();
    static const std::array<QLatin1String, StringCount> &stringKeys();

    bool operator==(const PluginMetadata &other) const
    {
        return ints == other.ints && strings == other.strings && icon == other.icon && splash == other.splash;
    }

    // Reads section 0 of the plug-in's own container; null gives all zeros
    // and empty strings.
    static PluginMetadata fromPlugin(KontContainer *source);
    // Writes every key into section s: integers and strings always, each
    // image only when it is not empty.
    void writeTo(KontContainer &target, int s) const;
};

// The scan's answer for one module file that loaded: registered with its
// metadata, or refused for a reason that lies in the file itself.
struct ModuleVerdict
{
    bool registered = false;
    QString refusal;          // when not registered
    PluginMetadata metadata;  // when registered
};

class RegistryCache
{
public:
    // The cache file of one plug-in folder, under the user's cache folder.
    static QString fileFor(const QString &pluginDirectory);

    // Reads the file; a missing, damaged or foreign file leaves the cache
    // empty (and makes save() write a fresh one).
    explicit RegistryCache(const QString &file);

    const QString &file() const { return m_file; }

    // The verdict kept for this file name, or null when there is none for
    // a file of exactly this identity. A found entry is kept by save().
    const ModuleVerdict *find(const QString &fileName, const ModuleFileIdentity &identity);
    void remember(const QString &fileName, const ModuleFileIdentity &identity, const ModuleVerdict &verdict);

    // Writes the entries found or remembered since construction, when they
    // differ from what was read: entries of files that have gone are
    // dropped. Atomic (a reader sees the old or the new file, never a
    // part); false when it could not be written, which only costs the next
    // start the time to load the modules again.
    bool save();

private:
    struct Entry
    {
        ModuleFileIdentity identity;
        ModuleVerdict verdict;
    };

    void read();
    static QByteArray consoleIdentity();

    QString m_file;
    QByteArray m_console;           // consoleIdentity(), once
    QHash<QString, Entry> m_read;   // as read from the file
    QHash<QString, Entry> m_kept;   // found or remembered in this scan
    bool m_changed = false;
};
