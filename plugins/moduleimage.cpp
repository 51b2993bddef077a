#include "moduleimage.h"

#include <tovan/plugininterface.h>
#include <tovan/pluginrecord.h>

#include <QCryptographicHash>
#include <QFile>

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

// The console's own ELF header, placed by the linker at the start of its image:
// what "this machine" means for a module is what the console was built for.
extern "C" const ElfW(Ehdr) __ehdr_start;

namespace {

// Far above any real module's tables; larger ones are refused unread.
constexpr quint64 MaxTableBytes = 16 * 1024 * 1024;

class Descriptor
{
public:
    explicit Descriptor(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW))
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Reads exactly size bytes at offset, or fails.
bool readAt(int fd, quint64 offset, quint64 size, QByteArray *out)
{
    if (size > MaxTableBytes + TovanRecord::MaxRecordSize)
        return false;
    out->resize(qsizetype(size));
    quint64 done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, out->data() + done, size_t(size - done), off_t(offset + done));
        if (got <= 0)
            return false;
        done += quint64(got);
    }
    return true;
}

bool inside(quint64 offset, quint64 size, quint64 fileSize)
{
    return offset <= fileSize && size <= fileSize - offset;
}

template <typename T>
T at(const QByteArray &bytes, quint64 offset)
{
    T value;
    std::memcpy(&value, bytes.constData() + offset, sizeof value);
    return value;
}

} // namespace

QString ModuleImage::machineName(int machine)
{
    switch (machine) {
    case EM_386: return QStringLiteral("x86 (32-bit)");
    case EM_X86_64: return QStringLiteral("x86-64");
    case EM_ARM: return QStringLiteral("ARM (32-bit)");
    case EM_AARCH64: return QStringLiteral("ARM aarch64");
    case EM_RISCV: return QStringLiteral("RISC-V");
    case EM_PPC: return QStringLiteral("PowerPC (32-bit)");
    case EM_PPC64: return QStringLiteral("PowerPC 64");
    case EM_S390: return QStringLiteral("IBM S/390");
    case EM_MIPS: return QStringLiteral("MIPS");
    case EM_SPARCV9: return QStringLiteral("SPARC v9");
    case EM_LOONGARCH: return QStringLiteral("LoongArch");
    default: return QStringLiteral("machine %1").arg(machine);
    }
}

ModuleImage::ModuleImage(const QString &absolutePath)
{
    const Descriptor file(absolutePath);
    struct stat status;
    if (file.fd() < 0) {
        m_error = errno == ELOOP ? QStringLiteral("it is a symbolic link")
                                 : QStringLiteral("it cannot be opened: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    if (::fstat(file.fd(), &status) != 0 || !S_ISREG(status.st_mode)) {
        m_error = QStringLiteral("it is not a plain file");
        return;
    }
    const quint64 size = quint64(status.st_size);

    QByteArray head;
    if (!readAt(file.fd(), 0, qMin<quint64>(size, sizeof(ElfW(Ehdr))), &head)
        || head.size() < SELFMAG || std::memcmp(head.constData(), ELFMAG, SELFMAG) != 0) {
        m_error = QStringLiteral("it is not a shared library (no ELF file)");
        return;
    }
    const ElfW(Ehdr) &own = __ehdr_start;
    if (head.size() > EI_CLASS && quint8(head[EI_CLASS]) != own.e_ident[EI_CLASS]) {
        m_error = QStringLiteral("it is a %1-bit library, this console is %2-bit")
                      .arg(quint8(head[EI_CLASS]) == ELFCLASS32 ? 32 : 64)
                      .arg(own.e_ident[EI_CLASS] == ELFCLASS32 ? 32 : 64);
        return;
    }
    if (quint64(head.size()) < sizeof(ElfW(Ehdr))) {
        m_error = QStringLiteral("it is cut short");
        return;
    }
    const auto header = at<ElfW(Ehdr)>(head, 0);
    if (header.e_ident[EI_DATA] != own.e_ident[EI_DATA]) {
        m_error = QStringLiteral("it is built for the other byte order");
        return;
    }
    if (header.e_machine != own.e_machine) {
        m_error = QStringLiteral("it is built for %1, this console runs on %2")
                      .arg(machineName(header.e_machine), machineName(own.e_machine));
        return;
    }
    if (header.e_type != ET_DYN) {
        m_error = QStringLiteral("it is an ELF file but no shared library");
        return;
    }

    // The loader maps the segments without checking that the file holds
    // them; touching a page past the end of a cut file kills the process.
    const quint64 phSize = quint64(header.e_phnum) * sizeof(ElfW(Phdr));
    QByteArray programHeaders;
    if (header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0 || !inside(header.e_phoff, phSize, size)
        || !readAt(file.fd(), header.e_phoff, phSize, &programHeaders)) {
        m_error = QStringLiteral("it is cut short or damaged (program headers)");
        return;
    }
    for (int i = 0; i < header.e_phnum; ++i) {
        const auto segment = at<ElfW(Phdr)>(programHeaders, quint64(i) * sizeof(ElfW(Phdr)));
        if (!inside(segment.p_offset, segment.p_filesz, size)) {
            m_error = QStringLiteral("it is cut short or damaged (a segment lies past its end)");
            return;
        }
    }

    // Sections: none at all is allowed (a fully stripped module); then
    // nothing more is known without loading it.
    if (header.e_shnum == 0)
        return;
    const quint64 shSize = quint64(header.e_shnum) * sizeof(ElfW(Shdr));
    QByteArray sections;
    if (header.e_shentsize != sizeof(ElfW(Shdr)) || !inside(header.e_shoff, shSize, size) || shSize > MaxTableBytes
        || header.e_shstrndx >= header.e_shnum || !readAt(file.fd(), header.e_shoff, shSize, &sections)) {
        m_error = QStringLiteral("it is cut short or damaged (section headers)");
        return;
    }
    auto section = [&sections](int i) { return at<ElfW(Shdr)>(sections, quint64(i) * sizeof(ElfW(Shdr))); };
    // Reads a section's bytes; false for one outside the file or too large.
    auto contents = [&file, size](const ElfW(Shdr) &s, quint64 limit, QByteArray *out) {
        if (s.sh_type == SHT_NOBITS) {
            out->clear();
            return true;
        }
        return s.sh_size <= limit && inside(s.sh_offset, s.sh_size, size)
            && readAt(file.fd(), s.sh_offset, s.sh_size, out);
    };
    QByteArray names;
    if (!contents(section(header.e_shstrndx), MaxTableBytes, &names)) {
        m_error = QStringLiteral("it is cut short or damaged (section names)");
        return;
    }
    auto nameIs = [&names](quint32 offset, const char *name) {
        const size_t length = std::strlen(name) + 1;
        return quint64(offset) + length <= quint64(names.size())
            && std::memcmp(names.constData() + offset, name, length) == 0;
    };

    for (int i = 0; i < header.e_shnum; ++i) {
        const ElfW(Shdr) s = section(i);
        if (nameIs(s.sh_name, TovanRecord::SectionName)) {
            if (m_hasRecord) {
                m_error = QStringLiteral("it has two metadata sections");
                return;
            }
            if (!contents(s, TovanRecord::MaxRecordSize, &m_record)) {
                m_error = QStringLiteral("its metadata section lies outside the file or is too large");
                return;
            }
            m_hasRecord = true;
        } else if (s.sh_type == SHT_NOTE && m_buildId.isEmpty()) {
            QByteArray notes;
            if (!contents(s, MaxTableBytes, &notes))
                continue;
            // Notes: name size, descriptor size, type, then both, 4-aligned.
            quint64 p = 0;
            while (p + 12 <= quint64(notes.size())) {
                const quint32 nameSize = at<quint32>(notes, p);
                const quint32 descSize = at<quint32>(notes, p + 4);
                const quint32 type = at<quint32>(notes, p + 8);
                const quint64 nameAt = p + 12;
                const quint64 descAt = nameAt + ((quint64(nameSize) + 3) & ~quint64(3));
                const quint64 next = descAt + ((quint64(descSize) + 3) & ~quint64(3));
                if (next > quint64(notes.size()))
                    break;
                if (type == NT_GNU_BUILD_ID && nameSize == 4 && std::memcmp(notes.constData() + nameAt, "GNU", 4) == 0) {
                    m_buildId = notes.mid(qsizetype(descAt), qsizetype(descSize));
                    break;
                }
                p = next;
            }
        } else if (s.sh_type == SHT_DYNSYM && !m_hasInterface) {
            if (s.sh_link >= header.e_shnum || s.sh_entsize != sizeof(ElfW(Sym)))
                continue;
            QByteArray symbols, strings;
            if (!contents(s, MaxTableBytes, &symbols) || !contents(section(int(s.sh_link)), MaxTableBytes, &strings))
                continue;
            m_hasSymbolTable = true;
            const char *wanted = TOVAN_INIT_INTERFACE_SYMBOL;
            const size_t wantedLength = std::strlen(wanted) + 1;
            for (quint64 p = 0; p + sizeof(ElfW(Sym)) <= quint64(symbols.size()); p += sizeof(ElfW(Sym))) {
                const auto symbol = at<ElfW(Sym)>(symbols, p);
                if (symbol.st_shndx == SHN_UNDEF || symbol.st_shndx >= header.e_shnum
                    || quint64(symbol.st_name) + wantedLength > quint64(strings.size())
                    || std::memcmp(strings.constData() + symbol.st_name, wanted, wantedLength) != 0)
                    continue;
                const int binding = ELF64_ST_BIND(symbol.st_info);
                if (binding != STB_GLOBAL && binding != STB_WEAK)
                    continue;
                // The versions are plain numbers in the file; where the
                // record lies in a section without file bytes they read 0.
                m_hasInterface = true;
                const ElfW(Shdr) home = section(symbol.st_shndx);
                const quint64 offsetInSection = quint64(symbol.st_value) - quint64(home.sh_addr);
                if (home.sh_type != SHT_NOBITS && symbol.st_value >= home.sh_addr
                    && offsetInSection + 28 <= home.sh_size && inside(home.sh_offset + offsetInSection, 28, size)) {
                    QByteArray fields;
                    if (readAt(file.fd(), home.sh_offset + offsetInSection, 28, &fields)) {
                        m_interfaceVersion = at<qint32>(fields, 0);
                        m_toolkitVersion = at<qint32>(fields, 24);
                    }
                }
                break;
            }
        }
    }
}

QByteArray moduleContentId(const QString &absolutePath)
{
    const ModuleImage image(absolutePath);
    if (image.isValid() && !image.buildId().isEmpty())
        return "build-id:" + image.buildId().toHex();
    QFile file(absolutePath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QByteArray();
    return "sha256:" + hash.result().toHex();
}
