#include "registrycache.h"

#include "moduleimage.h"
#include "modulerecord.h"
#include "pluginregistry.h"

#include <tovan/kontcontainer.h>
#include <tovan/plugininterface.h>

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr quint32 Magic = 0x54504c43; // "TPLC"
constexpr quint32 FormatVersion = 2;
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

// Only finds damage. With seed 0 the hash is the same in every process (no
// per-process seed is mixed in); it may differ between Qt versions, but the
// Qt version is part of the console identity and so of the file's name.
quint64 checksum(const char *bytes, qsizetype size)
{
    return quint64(qHashBits(bytes, size_t(size), 0));
}

bool statIdentity(const QByteArray &encodedPath, ModuleFileIdentity *identity)
{
    struct stat status;
    if (::stat(encodedPath.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    identity->device = quint64(status.st_dev);
    identity->inode = quint64(status.st_ino);
    identity->size = qint64(status.st_size);
    identity->modifiedNs = nanoseconds(status.st_mtim);
    identity->changedNs = nanoseconds(status.st_ctim);
    return true;
}

QDataStream &operator<<(QDataStream &out, const ModuleFileIdentity &identity)
{
    return out << identity.device << identity.inode << identity.size << identity.modifiedNs
               << identity.changedNs << identity.content;
}

QDataStream &operator>>(QDataStream &in, ModuleFileIdentity &identity)
{
    return in >> identity.device >> identity.inode >> identity.size >> identity.modifiedNs
              >> identity.changedNs >> identity.content;
}

// Texts in the file came from modules, so they are only taken when showing
// them raw could do no harm: what printableText() leaves as it is. Its cut
// to a length is for display and no concern here.
bool printable(const QString &text)
{
    return printableText(text, int(text.size())) == text;
}

bool printable(const ModuleVerdict &verdict)
{
    if (!verdict.registered)
        return printable(verdict.refusal);
    for (const QString &text : verdict.metadata.strings) {
        if (!printable(text))
            return false;
    }
    return true;
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

void logNotUsed(const QString &what, const QString &why)
{
    qCInfo(lcPlugins).noquote() << QStringLiteral("plug-in cache not used: \"%1\" %2").arg(what, why);
}

// Whether a missing folder may be made in parent: only in a folder of this
// user's. Root run with a user's HOME would otherwise leave folders in it
// that the user can neither use nor remove.
bool mayMakeIn(int parent)
{
    struct stat status;
    return ::fstat(parent, &status) == 0 && status.st_uid == ::geteuid();
}

// Opens the folder at path, making it (mode 0700) and the missing folders
// above it where that is allowed; -1 with errno set when that fails. The
// folders above may be symbolic links (a cache folder kept on another disk).
int openOrMakeFolder(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 || errno != ENOENT)
        return fd;
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return -1;
    const int parent = openOrMakeFolder(slash > 0 ? path.left(slash) : QByteArray("/"));
    if (parent < 0)
        return -1;
    const QByteArray name = path.mid(slash + 1);
    if (!mayMakeIn(parent) || (::mkdirat(parent, name.constData(), 0700) != 0 && errno != EEXIST)) {
        ::close(parent);
        errno = ENOENT;
        return -1;
    }
    const int made = ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(parent);
    return made;
}

// Opens the cache folder (made 0700 when missing) as a descriptor that all
// reads and writes go through, so that what was checked is what is used;
// -1 after logging why it is not used. Nothing is ever chmodded here: a
// folder that was already there is taken as it is or not at all.
int openFolder(const QString &folder)
{
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray name = path.mid(slash + 1);
    if (slash < 0 || name.isEmpty() || name == "..") {
        logNotUsed(folder, QStringLiteral("is no folder name"));
        return -1;
    }
    const int parent = openOrMakeFolder(slash > 0 ? path.left(slash) : QByteArray("/"));
    if (parent < 0) {
        logNotUsed(folder, QStringLiteral("cannot be reached or made: %1").arg(errorText(errno)));
        return -1;
    }
    const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::openat(parent, name.constData(), flags);
    QString why;
    if (fd < 0 && errno == ENOENT) {
        if (!mayMakeIn(parent))
            why = QStringLiteral("is missing, and is not made in a folder of another user's");
        else if (::mkdirat(parent, name.constData(), 0700) != 0 && errno != EEXIST)
            why = QStringLiteral("cannot be made: %1").arg(errorText(errno));
        else
            fd = ::openat(parent, name.constData(), flags);
    }
    struct stat status;
    if (fd < 0 && why.isEmpty()) {
        const int openError = errno;
        if (::fstatat(parent, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode))
            why = QStringLiteral("is a symbolic link");
        else if (openError == ENOTDIR)
            why = QStringLiteral("is not a folder");
        else
            why = QStringLiteral("cannot be opened: %1").arg(errorText(openError));
    }
    ::close(parent);
    if (fd >= 0) {
        if (::fstat(fd, &status) != 0)
            why = QStringLiteral("cannot be looked at: %1").arg(errorText(errno));
        else if (!S_ISDIR(status.st_mode))
            why = QStringLiteral("is not a folder");
        else if (status.st_uid != ::geteuid())
            why = QStringLiteral("belongs to user %1, not to this user (%2)").arg(status.st_uid).arg(::geteuid());
        else if (status.st_mode & (S_IWGRP | S_IWOTH))
            why = QStringLiteral("can be written by others than its owner (mode %1)")
                      .arg(int(status.st_mode & 07777), 4, 8, QLatin1Char('0'));
    }
    if (!why.isEmpty()) {
        logNotUsed(folder, why);
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    return fd;
}

// The whole of a regular file of this user's in the folder; empty, with why
// when that is worth telling, when there is none or it is too large.
QByteArray readFile(int folder, const QByteArray &name, QString *why)
{
    // Not through a symbolic link, and without blocking on a FIFO.
    const int fd = ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ELOOP)
            *why = QStringLiteral("is a symbolic link");
        else if (errno != ENOENT)
            *why = QStringLiteral("cannot be opened: %1").arg(errorText(errno));
        return QByteArray();
    }
    QByteArray bytes;
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        *why = QStringLiteral("cannot be looked at: %1").arg(errorText(errno));
    } else if (!S_ISREG(status.st_mode)) {
        *why = QStringLiteral("is not a plain file");
    } else if (status.st_uid != ::geteuid()) {
        *why = QStringLiteral("belongs to user %1, not to this user (%2)").arg(status.st_uid).arg(::geteuid());
    } else if (status.st_size <= MaxFileBytes) {
        // One byte more than the size said, to see a file that grew.
        bytes.resize(qsizetype(status.st_size) + 1);
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += got;
        }
        if (done == qsizetype(status.st_size))
            bytes.truncate(done);
        else
            bytes.clear();
    }
    ::close(fd);
    return bytes;
}

// Replaces the file in the folder with bytes, whole or not at all.
//
// Not QSaveFile: it resolves a symbolic link at the file's name and writes
// the link's target (which, for root with a user's HOME, replaces a file of
// the user's choosing with one of root's), and it finds the folder by path
// again, so a folder swapped for a link after the checks would be followed.
// Here the temporary file is created afresh in the checked folder's
// descriptor, and the rename replaces whatever has the name, a link itself
// rather than its target.
bool writeFile(int folder, const QByteArray &name, const QByteArray &bytes)
{
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 8; ++attempt) {
        temporary = '.' + name + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".new";
        fd = ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            break;
        done += put;
    }
    bool ok = done == bytes.size() && ::fdatasync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::renameat(folder, temporary.constData(), folder, name.constData()) == 0;
    if (!ok)
        ::unlinkat(folder, temporary.constData(), 0);
    return ok;
}

QByteArray &consoleIdentityOverride()
{
    static QByteArray identity;
    return identity;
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
    // The content after the status: a file changed in between gets the
    // verdict on its new content, which a later scan checks against.
    if (!statIdentity(encodedPath, this))
        return false;
    content = moduleContentId(QFile::decodeName(encodedPath));
    return !content.isEmpty();
}

bool ModuleFileIdentity::readStatus(const QByteArray &encodedPath)
{
    content.clear();
    return statIdentity(encodedPath, this);
}

bool ModuleFileIdentity::operator==(const ModuleFileIdentity &other) const
{
    return device == other.device && inode == other.inode && size == other.size
        && modifiedNs == other.modifiedNs && changedNs == other.changedNs && content == other.content;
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
    // Named by the console build too: two builds sharing one plug-in folder
    // would otherwise take turns replacing each other's file at every start.
    // The files of other builds (older ones of a rebuilt console among them)
    // are left alone; they are small, and deleting any of them only costs
    // that build one start that examines its modules again.
    auto digest = [](const QByteArray &bytes, int length) {
        return QString::fromLatin1(
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).left(length).toHex());
    };
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
         + QStringLiteral("/tovan/plugins-") + digest(QFile::encodeName(path), 10) + QLatin1Char('-')
         + digest(consoleIdentity(), 6) + QStringLiteral(".cache");
}

RegistryCache::RegistryCache(const QString &file)
    : m_file(file), m_name(QFile::encodeName(QFileInfo(file).fileName())), m_console(consoleIdentity())
{
    m_folder = openFolder(QFileInfo(file).absolutePath());
    if (m_folder >= 0)
        read();
}

RegistryCache::~RegistryCache()
{
    if (m_folder >= 0)
        ::close(m_folder);
}

void RegistryCache::setConsoleIdentityForTesting(const QByteArray &identity)
{
    consoleIdentityOverride() = identity;
}

// What the answers also depend on besides the module file: the interface
// this console expects, the toolkit it runs on, and the console's own build.
// Worked out once per process: the code that runs is the program as it was
// started, whatever has become of its file since.
QByteArray RegistryCache::consoleIdentity()
{
    if (!consoleIdentityOverride().isEmpty())
        return consoleIdentityOverride();
    static const QByteArray identity = [] {
        QByteArray text = "interface " + QByteArray::number(int(TOVAN_INTERFACE_VERSION)) + " toolkit "
                        + QByteArray::number(int(TOVAN_TOOLKIT_VERSION)) + " qt " + qVersion();
        // The link's target rather than the link, which a tool that runs the
        // program (a debugger, a profiler) may show as itself.
        ModuleFileIdentity program;
        if (statIdentity(QFile::encodeName(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()), &program))
            text += " program " + QByteArray::number(program.device) + ':' + QByteArray::number(program.inode)
                  + ':' + QByteArray::number(program.size) + ':' + QByteArray::number(program.modifiedNs);
        return text;
    }();
    return identity;
}

void RegistryCache::read()
{
    QString why;
    const QByteArray bytes = readFile(m_folder, m_name, &why);
    if (!why.isEmpty()) {
        qCInfo(lcPlugins).noquote() << QStringLiteral("plug-in cache \"%1\" not read: it %2").arg(m_file, why);
        return;
    }
    const qint64 size = bytes.size();
    if (size < CheckBytes)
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
        // One such text and the file is not to be trusted at all.
        if (!printable(entry.verdict)) {
            qCInfo(lcPlugins).noquote()
                << QStringLiteral("plug-in cache \"%1\" not read: it holds a text with control characters").arg(m_file);
            return;
        }
        entries.insert(name, std::move(entry));
    }
    if (!in.atEnd())
        return;
    m_read = std::move(entries);
}

const ModuleVerdict *RegistryCache::find(const QString &fileName, const ModuleFileIdentity &identity)
{
    if (identity.content.isEmpty())
        return nullptr;
    const auto found = m_read.constFind(fileName);
    if (found == m_read.cend() || !(found->identity == identity))
        return nullptr;
    return &m_kept.insert(fileName, *found)->verdict;
}

void RegistryCache::remember(const QString &fileName, const ModuleFileIdentity &identity,
                             const ModuleVerdict &verdict)
{
    if (!printable(verdict)) {
        // Not kept, nor anything found for the name before: the next start
        // examines the module again.
        m_kept.remove(fileName);
        return;
    }
    m_kept.insert(fileName, Entry{identity, verdict});
    m_changed = true;
}

bool RegistryCache::save()
{
    if (m_folder < 0)
        return true;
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

    if (!writeFile(m_folder, m_name, bytes))
        return false;
    m_read = m_kept;
    m_changed = false;
    return true;
}
