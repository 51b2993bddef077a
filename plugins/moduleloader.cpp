#include "moduleloader.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

Q_DECLARE_LOGGING_CATEGORY(lcPlugins)

namespace {

// The dynamic loader maps a module's segments without checking that the file
// holds them; touching a page past the end of a cut-off file kills the
// process. So a module must be a native ELF object whose headers and
// segments all lie inside the file. Plain system calls: open, fstat, one
// read of the headers (two when the program headers lie further in), close.
bool completeModule(const QByteArray &path)
{
    // Non-blocking, so a FIFO that took a module's name cannot hang us.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct FileCloser
    {
        int fd;
        ~FileCloser() { ::close(fd); }
    } closer{fd};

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

quintptr load(const QString &absolutePath, QString *error)
{
    if (!QFileInfo(absolutePath).isAbsolute()) {
        *error = QStringLiteral("not an absolute path");
        return 0;
    }
    const QByteArray path = QFile::encodeName(absolutePath);
    if (!completeModule(path)) {
        *error = QStringLiteral("not a complete shared library for this system");
        return 0;
    }
    // The loader itself, by the absolute path: it searches no folder and
    // tries no other name (QLibrary would first look into a "haswell/"
    // folder beside the module and try the name with ".so" added). Lazy
    // binding and local symbols, as plug-ins have always been loaded.
    void *handle = ::dlopen(path.constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        const char *reason = ::dlerror();
        *error = QStringLiteral("it does not load: ") + QString::fromLocal8Bit(reason ? reason : "");
        return 0;
    }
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
    // The name the loader keeps is the absolute path the module was opened by.
    link_map *map = nullptr;
    if (!module || ::dlinfo(reinterpret_cast<void *>(module), RTLD_DI_LINKMAP, &map) != 0 || !map)
        return QString();
    return QFile::decodeName(map->l_name);
}

bool moduleInMemory(const QString &absolutePath)
{
    // RTLD_NOLOAD finds a module already loaded under this name and loads
    // nothing; the probe's own reference is given back at once.
    void *probe = ::dlopen(QFile::encodeName(absolutePath).constData(), RTLD_NOLOAD | RTLD_LAZY);
    if (!probe)
        return false;
    ::dlclose(probe);
    return true;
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
    const QString path = modulePath(module);
    ::dlclose(reinterpret_cast<void *>(module));
    if (!moduleInMemory(path)) {
        qCInfo(lcPlugins).noquote() << QStringLiteral("unloaded \"%1\"").arg(path);
        return true;
    }
    // The loader never unloads a module with unique symbols; otherwise some
    // other handle of the process still holds it.
    const int unique = uniqueSymbolCount(path);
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
    // process ends.
    Q_UNUSED(module);
}
