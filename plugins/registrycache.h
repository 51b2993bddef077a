// What the plug-in scan learnt about each older module file (one without a
// metadata record, whose init function had to be run in a separate process
// to learn its metadata), kept between runs so that a start-up with
// unchanged modules examines none of them.
//
// The answers only depend on the module file itself and on this console, so
// they are kept in a file under the user's cache folder, one per plug-in
// folder and console build, and used again while the module file is the very
// same: same device and inode, size, modification and status-change times to
// the nanosecond, and same content as moduleContentId() names it (a file
// system with one-second times lets a module be rewritten with the same size
// within the second the scan met it). Any doubt about the file (missing,
// damaged, written by another build, holding a text no terminal should get)
// means the scan simply examines every module again and rewrites the file.
//
// The file is a cache and nothing more: it is only used in a folder that
// belongs to this user alone, never through a symbolic link, and written
// without following one, so that a console run by root with a user's HOME
// cannot be made to replace or change the mode of anything elsewhere.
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
    // moduleContentId() of the file: "build-id:<hex>" or "sha256:<hex>". An
    // identity without it never finds an entry in the cache.
    QByteArray content;

    // The status fields, then the content. False when the file cannot be
    // looked at or read.
    bool read(const QByteArray &encodedPath);
    // The status fields alone; content is left empty.
    bool readStatus(const QByteArray &encodedPath);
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
    // The cache file of one plug-in folder for this build of the console,
    // in "tovan" under the user's cache folder.
    static QString fileFor(const QString &pluginDirectory);

    // Opens the file's folder, making it (mode 0700) when it is missing and
    // the folder it goes in is this user's, and reads the file; a missing,
    // damaged or foreign file leaves the cache empty (and makes save() write
    // a fresh one). A folder that is a symbolic link, no folder, someone
    // else's, or writable by others than its owner is not used at all: the
    // cache stays empty, save() writes nothing, and why is logged once under
    // lcPlugins at info level.
    explicit RegistryCache(const QString &file);
    ~RegistryCache();
    RegistryCache(const RegistryCache &) = delete;
    RegistryCache &operator=(const RegistryCache &) = delete;

    const QString &file() const { return m_file; }
    // False when the folder is not used (see the constructor).
    bool isUsed() const { return m_folder >= 0; }

    // The verdict kept for this file name, or null when there is none for
    // a file of exactly this identity. A found entry is kept by save().
    const ModuleVerdict *find(const QString &fileName, const ModuleFileIdentity &identity);
    // A verdict with a text that printableText() would change (control
    // characters, line breaks, direction marks) is not kept: the reader
    // refuses a file holding one, so such a module is examined at every
    // start rather than spoiling the cache for every other one.
    void remember(const QString &fileName, const ModuleFileIdentity &identity, const ModuleVerdict &verdict);

    // Writes the entries found or remembered since construction, when they
    // differ from what was read: entries of files that have gone (not found
    // nor remembered by this scan) are dropped. Atomic (a reader sees the
    // old or the new file, never a part); false when it could not be
    // written, which only costs the next start the time to examine the
    // modules again. True without writing when the cache is not used.
    bool save();

    // For tests: what this console takes as its own identity in place of
    // the real one (see consoleIdentity()); empty gives the real one again.
    static void setConsoleIdentityForTesting(const QByteArray &identity);

private:
    struct Entry
    {
        ModuleFileIdentity identity;
        ModuleVerdict verdict;
    };

    void read();
    static QByteArray consoleIdentity();

    QString m_file;
    QByteArray m_name;              // the file's name in its folder, encoded
    int m_folder = -1;              // the folder, opened; -1 when not used
    QByteArray m_console;           // consoleIdentity(), once
    QHash<QString, Entry> m_read;   // as read from the file
    QHash<QString, Entry> m_kept;   // found or remembered in this scan
    bool m_changed = false;
};
