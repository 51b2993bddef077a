#include "moduleloader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

Q_DECLARE_LOGGING_CATEGORY(lcPlugins)

// Older system headers lack the flags that say whether a memory file may hold
// code; kernels that do not know them refuse them, and the copy is made again
// without.
#ifndef MFD_NOEXEC_SEAL
#define MFD_NOEXEC_SEAL 0x0008U
#endif
#ifndef MFD_EXEC
#define MFD_EXEC 0x0010U
#endif

namespace {

// A module file larger than this is no plug-in anyone copies around; it runs
// from its own file rather than from a copy in memory.
constexpr qint64 CopyLimit = qint64(512) << 20;

struct FileCloser
{
    int fd;
    ~FileCloser()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The dynamic loader maps a module's segments without checking that the file
// holds them; touching a page past the end of a cut-off file kills the
// process. So a module must be a native ELF object whose headers and
// segments all lie inside the file. Plain system calls on an open file:
// fstat, one read of the headers (two when the program headers lie further
// in).
bool completeModule(int fd)
{
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    const quint64 size = quint64(status.st_size);

    // The ELF header and, in every usual module, the program headers after it.
    alignas(ElfW(Ehdr)) unsigned char head[1024];
    const ssize_t got = ::pread(fd, head, sizeof head, 0);
    if (got < ssize_t(sizeof(ElfW(Ehdr))))
        return false;
    ElfW(Ehdr) header;
    std::memcpy(&header, head, sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != (sizeof(void *) == 8 ? ELFCLASS64 : ELFCLASS32)
        || header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0)
        return false;
    const quint64 tableSize = quint64(header.e_phnum) * sizeof(ElfW(Phdr));
    const quint64 tableEnd = quint64(header.e_phoff) + tableSize;
    if (tableEnd > size)
        return false;
    QByteArray further;
    const unsigned char *table = nullptr;
    if (tableEnd <= quint64(got)) {
        table = head + header.e_phoff;
    } else {
        further.resize(qsizetype(tableSize));
        if (::pread(fd, further.data(), size_t(tableSize), off_t(header.e_phoff)) != ssize_t(tableSize))
            return false;
        table = reinterpret_cast<const unsigned char *>(further.constData());
    }
    for (int i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        std::memcpy(&segment, table + size_t(i) * sizeof segment, sizeof segment);
        if (quint64(segment.p_offset) + quint64(segment.p_filesz) > size)
            return false;
    }
    if (header.e_shnum != 0
        && quint64(header.e_shoff) + quint64(header.e_shnum) * header.e_shentsize > size)
        return false;
    return true;
}

// Non-blocking, so a FIFO that took a module's name cannot hang us.
int openModuleFile(const QByteArray &path)
{
    return ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

QByteArray descriptorPath(int fd)
{
    return QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd);
}

// Whether an object the dynamic loader knows by exactly this name is in
// memory. Only the names are compared; no file is opened.
bool nameLoaded(const QByteArray &name)
{
    struct Search
    {
        const char *name;
        bool found;
    } search{name.constData(), false};
    ::dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            auto *s = static_cast<Search *>(data);
            if (info->dlpi_name && std::strcmp(info->dlpi_name, s->name) == 0) {
                s->found = true;
                return 1;
            }
            return 0;
        },
        &search);
    return search.found;
}

// Copies the rest of one open file into another: in the kernel where it can,
// else through a buffer.
bool copyFile(int from, int to, QString *why)
{
    qint64 total = 0;
    for (;;) {
        const ssize_t sent = ::sendfile(to, from, nullptr, size_t(1) << 20);
        if (sent > 0) {
            total += sent;
            if (total > CopyLimit) {
                *why = QStringLiteral("it grows past %1 MiB while it is copied").arg(CopyLimit >> 20);
                return false;
            }
            continue;
        }
        if (sent == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno == EINVAL || errno == ENOSYS)
            break;
        *why = QStringLiteral("it cannot be copied: ") + systemError(errno);
        return false;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            *why = QStringLiteral("it cannot be read: ") + systemError(errno);
            return false;
        }
        if (got == 0)
            return true;
        total += got;
        if (total > CopyLimit) {
            *why = QStringLiteral("it grows past %1 MiB while it is copied").arg(CopyLimit >> 20);
            return false;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer + done, size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0) {
                *why = QStringLiteral("the copy cannot be written: ") + systemError(put < 0 ? errno : ENOSPC);
                return false;
            }
            done += put;
        }
    }
}

// A private copy of a module file, and the name the dynamic loader is given
// for it.
struct PrivateCopy
{
    int fd = -1;
    QByteArray loaderName;
    bool inFolder = false; // the name is a file to remove once loaded
};

// The copy in a sealed memory file, loaded through its /proc/self/fd name.
// The seals keep anyone, another process of the user included (it can open
// the file through /proc), from changing it.
PrivateCopy memoryCopy(int source, const QString &fileName, QString *why)
{
    // Linux takes memory file names of at most 249 bytes.
    const QByteArray name = QByteArrayLiteral("tovan:") + QFile::encodeName(fileName).left(243);
    const unsigned int base = MFD_CLOEXEC | MFD_ALLOW_SEALING;
    int fd = -1;
    // Say that the file holds code: newer kernels warn about a memory file
    // that says nothing, and may be set to refuse it. Older ones do not know
    // the flag; a kernel set to refuse executable memory files still takes
    // a sealed non-executable one, which may be mapped all the same.
    for (const unsigned int flags : {base | MFD_EXEC, base, base | MFD_NOEXEC_SEAL}) {
        fd = ::memfd_create(name.constData(), flags);
        if (fd >= 0)
            break;
        if (errno != EINVAL && errno != EACCES && errno != EPERM)
            break;
    }
    if (fd < 0) {
        *why = QStringLiteral("no memory file: ") + systemError(errno);
        return {};
    }
    FileCloser closer{fd};
    if (!copyFile(source, fd, why))
        return {};
    if (::fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
        *why = QStringLiteral("the memory file cannot be sealed: ") + systemError(errno);
        return {};
    }
    // The loader maps code from it; some systems forbid that for memory files.
    const long page = ::sysconf(_SC_PAGESIZE);
    void *probe = ::mmap(nullptr, size_t(page), PROT_READ | PROT_EXEC, MAP_PRIVATE, fd, 0);
    if (probe == MAP_FAILED) {
        *why = QStringLiteral("code cannot run from a memory file: ") + systemError(errno);
        return {};
    }
    ::munmap(probe, size_t(page));
    if (::access(descriptorPath(fd).constData(), R_OK) != 0) {
        *why = QStringLiteral("/proc/self/fd cannot be read: ") + systemError(errno);
        return {};
    }
    // The loader takes a name it knows already for the module loaded under
    // it, without opening the file. The names of our copies are not reused
    // while their modules are loaded (their descriptors stay open), but other
    // code of the process may have left a module under this number's name.
    for (int tries = 0; nameLoaded(descriptorPath(fd)); ++tries) {
        const int other = tries < 16 ? ::fcntl(fd, F_DUPFD_CLOEXEC, fd + 1) : -1;
        if (other < 0) {
            *why = QStringLiteral("no free name for the memory file");
            return {};
        }
        ::close(fd);
        fd = closer.fd = other;
    }
    PrivateCopy copy;
    copy.fd = fd;
    copy.loaderName = descriptorPath(fd);
    closer.fd = -1;
    return copy;
}

// The copy in a file of "tovan-modules" in the user's runtime folder, a
// folder only the user may enter, under a name nobody has used there.
PrivateCopy folderCopy(int source, const QString &fileName, QString *why)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) {
        *why = QStringLiteral("there is no runtime folder");
        return {};
    }
    const QByteArray folder = QFile::encodeName(runtime + QStringLiteral("/tovan-modules"));
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST) {
        *why = QStringLiteral("\"%1\" cannot be made: %2").arg(QFile::decodeName(folder), systemError(errno));
        return {};
    }
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) {
        *why = QStringLiteral("\"%1\" cannot be opened: %2").arg(QFile::decodeName(folder), systemError(errno));
        return {};
    }
    FileCloser dirCloser{dir};
    struct stat status;
    if (::fstat(dir, &status) != 0 || status.st_uid != ::geteuid() || (status.st_mode & 077) != 0) {
        *why = QStringLiteral("\"%1\" is not a folder of this user's alone").arg(QFile::decodeName(folder));
        return {};
    }
    // Names stop at 255 bytes; the file name is there for whoever reads the
    // process's maps.
    const QByteArray stem = QFile::encodeName(fileName).left(200) + '.';
    for (int tries = 0; tries < 16; ++tries) {
        const QByteArray name = stem + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        const QByteArray path = folder + '/' + name;
        // A module copied earlier may still be known to the loader by a name
        // whose file is gone.
        if (nameLoaded(path))
            continue;
        const int fd = ::openat(dir, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            *why = QStringLiteral("no file in \"%1\": %2").arg(QFile::decodeName(folder), systemError(errno));
            return {};
        }
        if (!copyFile(source, fd, why)) {
            ::unlinkat(dir, name.constData(), 0);
            ::close(fd);
            return {};
        }
        PrivateCopy copy;
        copy.fd = fd;
        copy.loaderName = path;
        copy.inFolder = true;
        return copy;
    }
    *why = QStringLiteral("no free name in \"%1\"").arg(QFile::decodeName(folder));
    return {};
}

// What the loader knows of each module loaded through here. The private
// copy's descriptor stays open while its module is in memory: the loader
// knows a module by its name, and a new copy under a reused descriptor number
// would be taken for the old module.
struct LoadedModule
{
    QString realPath;
    QByteArray loaderName;
    int fd = -1; // the private copy; -1 when the module runs from its own file
    int references = 0;
};

QMutex tableLock;
QHash<quintptr, LoadedModule> &loadedModules()
{
    static QHash<quintptr, LoadedModule> modules;
    return modules;
}

// Forgets modules that went after their unload had left them in memory (their
// last other handle closed); their copies go with them. Under the lock.
void forgetDeparted()
{
    auto &modules = loadedModules();
    for (auto it = modules.begin(); it != modules.end();) {
        if (it->references <= 0 && !nameLoaded(it->loaderName)) {
            if (it->fd >= 0)
                ::close(it->fd);
            it = modules.erase(it);
        } else {
            ++it;
        }
    }
}

// The entry of a module of this file that is in memory, if any. Under the lock.
QHash<quintptr, LoadedModule>::iterator findLoaded(const QString &realPath)
{
    auto &modules = loadedModules();
    for (auto it = modules.begin(); it != modules.end(); ++it)
        if (it->realPath == realPath && nameLoaded(it->loaderName))
            return it;
    return modules.end();
}

void remember(quintptr handle, const QString &realPath, const QByteArray &loaderName, int fd)
{
    QMutexLocker locker(&tableLock);
    auto &modules = loadedModules();
    auto it = modules.find(handle);
    if (it == modules.end()) {
        modules.insert(handle, LoadedModule{realPath, loaderName, fd, 1});
        return;
    }
    // The loader gave back a module it had already.
    ++it->references;
    if (fd >= 0 && fd != it->fd)
        ::close(fd);
}

QString loaderError()
{
    const char *reason = ::dlerror();
    return QString::fromLocal8Bit(reason ? reason : "");
}

quintptr load(const QString &givenPath, QString *error)
{
    if (!QFileInfo(givenPath).isAbsolute()) {
        *error = QStringLiteral("not an absolute path");
        return 0;
    }
    const QString absolutePath = QDir::cleanPath(givenPath);
    const QByteArray path = QFile::encodeName(absolutePath);
    // Lazy binding and local symbols, as plug-ins have always been loaded.
    const int mode = RTLD_LAZY | RTLD_LOCAL;

    {
        QMutexLocker locker(&tableLock);
        forgetDeparted();
        // A module of this file in memory is the module of this path, as it
        // was when the loader was given the path itself.
        const auto it = findLoaded(absolutePath);
        if (it != loadedModules().end()) {
            if (void *handle = ::dlopen(it->loaderName.constData(), RTLD_NOLOAD | mode)) {
                ++it->references;
                return reinterpret_cast<quintptr>(handle);
            }
        }
    }

    QString why; // why the module runs from its own file
    const QByteArray copyMode = qgetenv("TOVAN_MODULE_COPY");
    if (copyMode == "off") {
        why = QStringLiteral("TOVAN_MODULE_COPY is \"off\"");
    } else {
        const int source = openModuleFile(path);
        if (source < 0) {
            *error = QStringLiteral("it cannot be opened: ") + systemError(errno);
            return 0;
        }
        FileCloser sourceCloser{source};
        struct stat status;
        if (::fstat(source, &status) != 0 || !S_ISREG(status.st_mode)) {
            *error = QStringLiteral("not a complete shared library for this system");
            return 0;
        }
        PrivateCopy copy;
        const QString fileName = QFileInfo(absolutePath).fileName();
        if (qint64(status.st_size) > CopyLimit) {
            why = QStringLiteral("it is larger than %1 MiB").arg(CopyLimit >> 20);
        } else {
            if (copyMode == "folder")
                why = QStringLiteral("TOVAN_MODULE_COPY is \"folder\"");
            else
                copy = memoryCopy(source, fileName, &why);
            if (copy.fd < 0) {
                // Why the folder is used, and if it fails too, why not.
                QString folderWhy;
                if (::lseek(source, 0, SEEK_SET) != 0)
                    folderWhy = QStringLiteral("it cannot be read again: ") + systemError(errno);
                else
                    copy = folderCopy(source, fileName, &folderWhy);
                if (!folderWhy.isEmpty())
                    why += QStringLiteral("; ") + folderWhy;
            }
        }
        if (copy.fd >= 0) {
            FileCloser copyCloser{copy.fd};
            // The copy is checked, not the file: a file being written while
            // it was copied gives a cut-off copy, which is refused.
            if (!completeModule(copy.fd)) {
                if (copy.inFolder)
                    ::unlink(copy.loaderName.constData());
                *error = QStringLiteral("not a complete shared library for this system");
                return 0;
            }
            // The loader itself, by the copy's absolute name: it searches no
            // folder and tries no other name (QLibrary would first look into
            // a "haswell/" folder beside the module and try the name with
            // ".so" added).
            void *handle = ::dlopen(copy.loaderName.constData(), mode);
            const QString reason = handle ? QString() : loaderError();
            if (copy.inFolder) {
                // Loaded, the file needs no name; the mapping keeps it.
                ::unlink(copy.loaderName.constData());
                if (handle)
                    qCInfo(lcPlugins).noquote()
                        << QStringLiteral("\"%1\" runs from a copy in the runtime folder: %2").arg(absolutePath, why);
            }
            if (handle) {
                copyCloser.fd = -1;
                remember(reinterpret_cast<quintptr>(handle), absolutePath, copy.loaderName, copy.fd);
                return reinterpret_cast<quintptr>(handle);
            }
            // Perhaps a library the module finds beside its own file.
            why = QStringLiteral("its copy does not load: ") + reason;
        }
    }

    // The module's own file, as before there were copies.
    const int fd = openModuleFile(path);
    FileCloser closer{fd};
    if (fd < 0 || !completeModule(fd)) {
        *error = QStringLiteral("not a complete shared library for this system");
        return 0;
    }
    void *handle = ::dlopen(path.constData(), mode);
    if (!handle) {
        *error = QStringLiteral("it does not load: ") + loaderError();
        return 0;
    }
    qCInfo(lcPlugins).noquote() << QStringLiteral("\"%1\" runs from its own file: %2").arg(absolutePath, why);
    remember(reinterpret_cast<quintptr>(handle), absolutePath, path, -1);
    return reinterpret_cast<quintptr>(handle);
}

// Walks the section headers of a mapped ELF file to its dynamic symbol
// table and counts the symbols bound STB_GNU_UNIQUE.
int countUnique(const uchar *file, qint64 size)
{
    ElfW(Ehdr) header;
    if (size < qint64(sizeof header))
        return -1;
    std::memcpy(&header, file, sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != (sizeof(void *) == 8 ? ELFCLASS64 : ELFCLASS32)
        || header.e_shentsize != sizeof(ElfW(Shdr)))
        return -1;
    const quint64 tableEnd = quint64(header.e_shoff) + quint64(header.e_shnum) * sizeof(ElfW(Shdr));
    if (tableEnd > quint64(size))
        return -1;
    int count = 0;
    for (int i = 0; i < header.e_shnum; ++i) {
        ElfW(Shdr) section;
        std::memcpy(&section, file + header.e_shoff + quint64(i) * sizeof section, sizeof section);
        if (section.sh_type != SHT_DYNSYM)
            continue;
        if (quint64(section.sh_offset) + quint64(section.sh_size) > quint64(size))
            return -1;
        for (quint64 at = 0; at + sizeof(ElfW(Sym)) <= section.sh_size; at += sizeof(ElfW(Sym))) {
            ElfW(Sym) symbol;
            std::memcpy(&symbol, file + section.sh_offset + at, sizeof symbol);
            if (ELF64_ST_BIND(symbol.st_info) == STB_GNU_UNIQUE)
                ++count;
        }
    }
    return count;
}

} // namespace

quintptr loadModule(const QString &absolutePath, QString *error)
{
    return load(absolutePath, error);
}

quintptr loadModule(const QString &absolutePath)
{
    QString error;
    const quintptr module = load(absolutePath, &error);
    if (!module)
        qCWarning(lcPlugins).noquote() << QStringLiteral("\"%1\" does not load: %2").arg(absolutePath, error);
    return module;
}

QString modulePath(quintptr module)
{
    if (!module)
        return QString();
    {
        QMutexLocker locker(&tableLock);
        const auto it = loadedModules().constFind(module);
        if (it != loadedModules().cend())
            return it->realPath;
    }
    // Loaded some other way: the name the loader keeps is the path it was
    // opened by.
    link_map *map = nullptr;
    if (::dlinfo(reinterpret_cast<void *>(module), RTLD_DI_LINKMAP, &map) != 0 || !map)
        return QString();
    return QFile::decodeName(map->l_name);
}

bool moduleInMemory(const QString &absolutePath)
{
    {
        QMutexLocker locker(&tableLock);
        forgetDeparted();
        if (findLoaded(QDir::cleanPath(absolutePath)) != loadedModules().end())
            return true;
    }
    // RTLD_NOLOAD finds a module already loaded under this name and loads
    // nothing; the probe's own reference is given back at once.
    void *probe = ::dlopen(QFile::encodeName(absolutePath).constData(), RTLD_NOLOAD | RTLD_LAZY);
    if (!probe)
        return false;
    ::dlclose(probe);
    return true;
}

QString loadedImageName(const QString &absolutePath)
{
    {
        QMutexLocker locker(&tableLock);
        const auto it = findLoaded(QDir::cleanPath(absolutePath));
        if (it != loadedModules().end()) {
            if (it->fd < 0)
                return it->realPath;
            // What the kernel names the open file is what the maps show.
            char target[PATH_MAX];
            const ssize_t length = ::readlink(descriptorPath(it->fd).constData(), target, sizeof target);
            return length > 0 ? QFile::decodeName(QByteArray(target, qsizetype(length))) : QString();
        }
    }
    return moduleInMemory(absolutePath) ? absolutePath : QString();
}

int uniqueSymbolCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const qint64 size = file.size();
    const uchar *bytes = size > 0 ? file.map(0, size) : nullptr;
    if (!bytes)
        return -1;
    const int count = countUnique(bytes, size);
    file.unmap(const_cast<uchar *>(bytes));
    return count;
}

const TovanInitInterface *resolveInterface(quintptr module)
{
    if (!module)
        return nullptr;
    return static_cast<const TovanInitInterface *>(
        ::dlsym(reinterpret_cast<void *>(module), TOVAN_INIT_INTERFACE_SYMBOL));
}

bool unloadModule(quintptr module)
{
    if (!module)
        return true;
    LoadedModule known;
    {
        QMutexLocker locker(&tableLock);
        known = loadedModules().value(module);
    }
    if (known.realPath.isEmpty()) {
        // Not loaded through here: the loader's name is the real path.
        known.realPath = modulePath(module);
        known.loaderName = QFile::encodeName(known.realPath);
    }
    const QString &path = known.realPath;
    ::dlclose(reinterpret_cast<void *>(module));
    const bool stays = nameLoaded(known.loaderName);
    {
        QMutexLocker locker(&tableLock);
        auto &modules = loadedModules();
        const auto it = modules.find(module);
        if (it != modules.end()) {
            --it->references;
            // A copy whose module stays (for the rest of the run, when unique
            // symbols hold it) keeps its descriptor, and with it its name.
            if (!stays) {
                if (it->fd >= 0)
                    ::close(it->fd);
                modules.erase(it);
            }
        }
    }
    if (!stays) {
        qCInfo(lcPlugins).noquote() << QStringLiteral("unloaded \"%1\"").arg(path);
        return true;
    }
    // The loader never unloads a module with unique symbols; otherwise some
    // other handle of the process still holds it. The symbols are counted in
    // the copy that runs, which may differ from the file by now.
    const int unique = uniqueSymbolCount(known.fd >= 0 ? QFile::decodeName(descriptorPath(known.fd)) : path);
    if (unique > 0)
        qCWarning(lcPlugins).noquote()
            << QStringLiteral("\"%1\" stays in memory after its unload: it defines %2 unique symbols "
                              "(build it with hidden visibility, as the SDK page says)")
                   .arg(path)
                   .arg(unique);
    else
        qCWarning(lcPlugins).noquote()
            << QStringLiteral("\"%1\" stays in memory after its unload: another handle keeps it loaded")
                   .arg(path);
    return false;
}

void releaseModule(quintptr module)
{
    // The handle is simply not closed: the module stays mapped until the
    // process ends, and its copy stays open with it.
    Q_UNUSED(module);
}
