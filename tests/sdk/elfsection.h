// The sections of an ELF file by name, read with plain file reads: what the
// console sees of a module file without loading it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <elf.h>

#include <cstring>

namespace ElfSection {

namespace detail {

template <typename Header, typename SectionHeader>
bool read(const QByteArray &file, const char *name, QList<QByteArray> *found)
{
    const auto size = quint64(file.size());
    if (size < sizeof(Header))
        return false;
    Header header;
    std::memcpy(&header, file.constData(), sizeof header);
    if (header.e_shentsize != sizeof(SectionHeader))
        return false;
    auto sectionHeader = [&](quint64 index, SectionHeader *out) {
        const quint64 at = quint64(header.e_shoff) + index * sizeof(SectionHeader);
        if (at > size || size - at < sizeof(SectionHeader))
            return false;
        std::memcpy(out, file.constData() + at, sizeof *out);
        return true;
    };
    SectionHeader names;
    if (!sectionHeader(header.e_shstrndx, &names) || names.sh_offset > size
        || size - names.sh_offset < names.sh_size)
        return false;
    const std::size_t nameLength = std::strlen(name);
    for (quint64 i = 0; i < header.e_shnum; ++i) {
        SectionHeader section;
        if (!sectionHeader(i, &section))
            return false;
        if (section.sh_name > names.sh_size || names.sh_size - section.sh_name <= nameLength)
            continue;
        const char *sectionName = file.constData() + names.sh_offset + section.sh_name;
        if (std::memcmp(sectionName, name, nameLength + 1) != 0)
            continue;
        if (section.sh_type == SHT_NOBITS) {
            found->append(QByteArray());
            continue;
        }
        if (section.sh_offset > size || size - section.sh_offset < section.sh_size)
            return false;
        found->append(file.mid(qsizetype(section.sh_offset), qsizetype(section.sh_size)));
    }
    return true;
}

} // namespace detail

// Every section of that name in the file, in the file's order; false when
// the file cannot be read or is no sound ELF file of this byte order.
inline bool sections(const QString &path, const char *name, QList<QByteArray> *found)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < EI_NIDENT || std::memcmp(bytes.constData(), ELFMAG, SELFMAG) != 0)
        return false;
    if (bytes.at(EI_CLASS) == ELFCLASS64)
        return detail::read<Elf64_Ehdr, Elf64_Shdr>(bytes, name, found);
    if (bytes.at(EI_CLASS) == ELFCLASS32)
        return detail::read<Elf32_Ehdr, Elf32_Shdr>(bytes, name, found);
    return false;
}

} // namespace ElfSection
