#include "registrycache.h"

#include <tovan/kontcontainer.h>
#include <tovan/plugininterface.h>

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QSaveFile>
#include <QStandardPaths>

#include <sys/stat.h>

#include <cstring>

namespace {

constexpr quint32 Magic = 0x54504c43; // "TPLC"
constexpr quint32 FormatVersion = 1;
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_0;
// Far above anything real (a hundred plug-ins with large splash images take
// a few megabytes); a larger file is not read at all.
constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;
constexpr quint32 MaxEntries = 100000;
constexpr int CheckBytes = int(sizeof(quint64));

using namespace TovanKeys;

// The registry's key order: six integers, the toolkit version text, the
// default port, seven strings, four integers, then the images.
constexpr QLatin1String LeadingInts[] = {Id, MajorVersion, MinorVersion, BuildVersion, VextorVersion, QtVersion};
constexpr QLatin1String Strings[] = {Name, ShortName, FileName, Edition, Configuration, HelpFileName, HelpMenuItem};
constexpr QLatin1String TrailingInts[] = {MinimalWidth, MinimalHeight, PluginVersion, PluginMinVersion};
constexpr int DefaultPortIndex = int(std::size(LeadingInts));
constexpr int FirstTrailingInt = DefaultPortIndex + 1;
static_assert(FirstTrailingInt + int(std::size(TrailingInts)) == PluginMetadata::IntCount);
static_assert(1 + int(std::size(Strings)) == PluginMetadata::StringCount);

qint64 nanoseconds(const struct timespec &time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

quint64 checksum(const char *bytes, qsizetype size)
{
    return quint64(qHashBits(bytes, size_t(size), 0));
}

QDataStream &operator<<(QDataStream &out, const ModuleFileIdentity &identity)
{
    return out << identity.device << identity.inode << identity.size << identity.modifiedNs
               << identity.changedNs;
}

QDataStream &operator>>(QDataStream &in, ModuleFileIdentity &identity)
{
    return in >> identity.device >> identity.inode >> identity.size >> identity.modifiedNs
              >> identity.changedNs;
}

// Images are kept once per file however many plug-ins carry the same bytes
// (copies of one module, one vendor's icon): entries name them by their
// index in the file's image table, -1 for none.
class ImageTable
{
public:
    qint32 indexOf(const QByteArray &bytes)
    {
        if (bytes.isEmpty())
            return -1;
        const auto found = m_index.constFind(bytes);
        if (found != m_index.cend())
            return *found;
        const qint32 index = qint32(m_images.size());
        m_images.append(bytes);
        m_index.insert(bytes, index);
        return index;
    }
    QByteArray at(qint32 index, bool *ok) const
    {
        if (index == -1)
            return QByteArray();
        if (index < 0 || index >= m_images.size()) {
            *ok = false;
            return QByteArray();
        }
        return m_images.at(index);
    }
    QList<QByteArray> &images() { return m_images; }

private:
    QList<QByteArray> m_images;
    QHash<QByteArray, qint32> m_index;
};

void writeVerdict(QDataStream &out, const ModuleVerdict &verdict, ImageTable &images)
{
    out << quint8(verdict.registered ? 1 : 0);
    if (!verdict.registered) {
        out << verdict.refusal;
        return;
    }
    for (qint32 value : verdict.metadata.ints)
        out << value;
    for (const QString &text : verdict.metadata.strings)
        out << text;
    out << images.indexOf(verdict.metadata.icon) << images.indexOf(verdict.metadata.splash);
}

void readVerdict(QDataStream &in, ModuleVerdict &verdict, const ImageTable &images)
{
    quint8 registered = 0;
    in >> registered;
    if (registered > 1) {
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    verdict.registered = registered == 1;
    if (!verdict.registered) {
        in >> verdict.refusal;
        return;
    }
    for (qint32 &value : verdict.metadata.ints)
        in >> value;
    for (QString &text : verdict.metadata.strings)
        in >> text;
    qint32 icon = -1, splash = -1;
    in >> icon >> splash;
    bool ok = true;
    verdict.metadata.icon = images.at(icon, &ok);
    verdict.metadata.splash = images.at(splash, &ok);
    if (!ok)
        in.setStatus(QDataStream::ReadCorruptData);
}

} // namespace

bool ModuleFileIdentity::read(const QByteArray &encodedPath)
{
    struct stat status;
    if (::stat(encodedPath.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    device = quint64(status.st_dev);
    inode = quint64(status.st_ino);
    size = qint64(status.st_size);
    modifiedNs = nanoseconds(status.st_mtim);
    changedNs = nanoseconds(status.st_ctim);
    return true;
}

bool ModuleFileIdentity::operator==(const ModuleFileIdentity &other) const
{
    return device == other.device && inode == other.inode && size == other.size
        && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
}

const std::array<QLatin1String, PluginMetadata::IntCount> &PluginMetadata::intKeys()
{
    static const std::array<QLatin1String, IntCount> keys = [] {
        std::array<QLatin1String, IntCount> k{};
        int i = 0;
        for (QLatin1String key : LeadingInts)
            k[i++] = key;
        k[i++] = DefaultPort;
        for (QLatin1String key : TrailingInts)
            k[i++] = key;
        return k;
    }();
    return keys;
}

const std::array<QLatin1String, PluginMetadata::StringCount> &PluginMetadata::stringKeys()
{
    static const std::array<QLatin1String, StringCount> keys = [] {
        std::array<QLatin1String, StringCount> k{};
        int s = 0;
        k[s++] = QtVersionStr;
        for (QLatin1String key : Strings)
            k[s++] = key;
        return k;
    }();
    return keys;
}

PluginMetadata PluginMetadata::fromPlugin(KontContainer *source)
{
    PluginMetadata metadata;
    if (!source)
        return metadata;
    auto integer = [source](QLatin1String key) { return source->getInt(0, key, false, QString(), 0); };
    auto text = [source](QLatin1String key) { return source->getString(0, key, false, QString(), QString()); };
    auto bytes = [source](QLatin1String key) {
        int size = 0;
        const char *data = source->getData(0, key, &size);
        return data && size > 0 ? QByteArray(data, size) : QByteArray();
    };
    int i = 0;
    for (QLatin1String key : LeadingInts)
        metadata.ints[i++] = integer(key);
    metadata.ints[i++] = integer(DefaultPort);
    for (QLatin1String key : TrailingInts)
        metadata.ints[i++] = integer(key);
    int s = 0;
    metadata.strings[s++] = text(QtVersionStr);
    for (QLatin1String key : Strings)
        metadata.strings[s++] = text(key);
    metadata.icon = bytes(Icon16);
    metadata.splash = bytes(SplashScreen);
    return metadata;
}

void PluginMetadata::writeTo(KontContainer &target, int s) const
{
    int i = 0;
    for (QLatin1String key : LeadingInts)
        target.setRunInt(s, key, ints[i++]);
    target.setRunString(s, QtVersionStr, strings[0]);
    target.setRunInt(s, DefaultPort, ints[DefaultPortIndex]);
    int t = 1;
    for (QLatin1String key : Strings)
        target.setRunString(s, key, strings[t++]);
    i = FirstTrailingInt;
    for (QLatin1String key : TrailingInts)
        target.setRunInt(s, key, ints[i++]);
    // Shared, not copied: many plug-ins may carry the same images.
    if (!icon.isEmpty())
        target.setData(s, Icon16, icon);
    if (!splash.isEmpty())
        target.setData(s, SplashScreen, splash);
}

QString RegistryCache::fileFor(const QString &pluginDirectory)
{
    const QFileInfo folder(pluginDirectory);
    QString path = folder.canonicalFilePath();
    if (path.isEmpty())
        path = folder.absoluteFilePath();
    const QByteArray digest = QCryptographicHash::hash(QFile::encodeName(path), QCryptographicHash::Sha256);
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
         + QStringLiteral("/tovan/plugins-") + QString::fromLatin1(digest.left(10).toHex())
         + QStringLiteral(".cache");
}

RegistryCache::RegistryCache(const QString &file) : m_file(file), m_console(consoleIdentity())
{
    read();
}

// What the answers also depend on besides the module file: the interface
// this console expects, the toolkit it runs on, and the console's own build.
QByteArray RegistryCache::consoleIdentity()
{
    QByteArray identity = "interface " + QByteArray::number(int(TOVAN_INTERFACE_VERSION)) + " toolkit "
                        + QByteArray::number(int(TOVAN_TOOLKIT_VERSION)) + " qt " + qVersion();
    // The link's target rather than the link, which a tool that runs the
    // program (a debugger, a profiler) may show as itself.
    ModuleFileIdentity program;
    if (program.read(QFile::encodeName(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget())))
        identity += " program " + QByteArray::number(program.device) + ':' + QByteArray::number(program.inode)
                  + ':' + QByteArray::number(program.size) + ':' + QByteArray::number(program.modifiedNs);
    return identity;
}

void RegistryCache::read()
{
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const qint64 size = file.size();
    if (size < CheckBytes || size > MaxFileBytes)
        return;
    const QByteArray bytes = file.readAll();
    if (bytes.size() != size)
        return;
    quint64 stored = 0;
    std::memcpy(&stored, bytes.constData() + size - CheckBytes, CheckBytes);
    if (stored != checksum(bytes.constData(), size - CheckBytes))
        return;

    QDataStream in(bytes.first(size - CheckBytes));
    in.setVersion(StreamVersion);
    quint32 magic = 0, version = 0, count = 0;
    QByteArray console;
    in >> magic >> version >> console;
    if (in.status() != QDataStream::Ok || magic != Magic || version != FormatVersion
        || console != m_console)
        return;
    ImageTable images;
    in >> images.images() >> count;
    if (in.status() != QDataStream::Ok || count > MaxEntries)
        return;
    QHash<QString, Entry> entries;
    entries.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        QString name;
        Entry entry;
        in >> name >> entry.identity;
        readVerdict(in, entry.verdict, images);
        if (in.status() != QDataStream::Ok)
            return;
        entries.insert(name, std::move(entry));
    }
    if (!in.atEnd())
        return;
    m_read = std::move(entries);
}

const ModuleVerdict *RegistryCache::find(const QString &fileName, const ModuleFileIdentity &identity)
{
    const auto found = m_read.constFind(fileName);
    if (found == m_read.cend() || !(found->identity == identity))
        return nullptr;
    return &m_kept.insert(fileName, *found)->verdict;
}

void RegistryCache::remember(const QString &fileName, const ModuleFileIdentity &identity,
                             const ModuleVerdict &verdict)
{
    m_kept.insert(fileName, Entry{identity, verdict});
    m_changed = true;
}

bool RegistryCache::save()
{
    if (!m_changed && m_kept.size() == m_read.size())
        return true;

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(StreamVersion);
        // Entries first, to learn the images they use; the images go before
        // them in the file.
        ImageTable images;
        QByteArray entries;
        QDataStream entryOut(&entries, QIODevice::WriteOnly);
        entryOut.setVersion(StreamVersion);
        for (auto it = m_kept.cbegin(); it != m_kept.cend(); ++it) {
            entryOut << it.key() << it->identity;
            writeVerdict(entryOut, it->verdict, images);
        }
        out << Magic << FormatVersion << m_console << images.images() << quint32(m_kept.size());
        out.writeRawData(entries.constData(), int(entries.size()));
        if (out.status() != QDataStream::Ok || entryOut.status() != QDataStream::Ok)
            return false;
    }
    const quint64 check = checksum(bytes.constData(), bytes.size());
    bytes.append(reinterpret_cast<const char *>(&check), CheckBytes);

    // The folder is the user's own; the file only ever replaces itself whole.
    const QString folder = QFileInfo(m_file).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QSaveFile file(m_file);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (!file.commit())
        return false;
    m_read = m_kept;
    m_changed = false;
    return true;
}
