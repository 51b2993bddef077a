// The files this process has mapped, as /proc/self/maps shows them. The
// console runs a plug-in module from a private copy of its file, and two
// copies of one module file show the same name ("/memfd:tovan:good.dll
// (deleted)"); so a test that must see a module leave memory takes the
// mapping that holds the module's own code while it is loaded and looks for
// that file, by device and inode, afterwards.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <dlfcn.h>
#include <link.h>

namespace TovanTest {

struct MappedFile
{
    QByteArray device; // "fe:01"
    QByteArray inode;
    QString name; // as the maps show it, "(deleted)" and all
    bool isValid() const { return !inode.isEmpty(); }
    bool operator==(const MappedFile &other) const
    {
        return device == other.device && inode == other.inode && name == other.name;
    }
};

// Every mapping of a file, in the order of the maps; with start and end
// addresses when asked for.
inline QList<MappedFile> mappedFiles(QList<QPair<quintptr, quintptr>> *ranges = nullptr)
{
    QList<MappedFile> files;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return files;
    // "start-end perms offset device inode   name"
    for (const QByteArray &line : maps.readAll().split('\n')) {
        QList<QByteArray> fields;
        qsizetype at = 0;
        while (fields.size() < 5 && at < line.size()) {
            while (at < line.size() && line.at(at) == ' ')
                ++at;
            const qsizetype end = line.indexOf(' ', at);
            fields << line.mid(at, end < 0 ? -1 : end - at);
            at = end < 0 ? line.size() : end;
        }
        if (fields.size() < 5 || fields.at(4) == "0")
            continue;
        while (at < line.size() && line.at(at) == ' ')
            ++at;
        files << MappedFile{fields.at(3), fields.at(4), QFile::decodeName(line.mid(at))};
        if (ranges) {
            const QList<QByteArray> span = fields.at(0).split('-');
            ranges->append({quintptr(span.value(0).toULongLong(nullptr, 16)),
                            quintptr(span.value(1).toULongLong(nullptr, 16))});
        }
    }
    return files;
}

// The file mapped at this address; invalid when none is.
inline MappedFile mappedFileAt(quintptr address)
{
    QList<QPair<quintptr, quintptr>> ranges;
    const QList<MappedFile> files = mappedFiles(&ranges);
    for (qsizetype i = 0; i < files.size(); ++i)
        if (address >= ranges.at(i).first && address < ranges.at(i).second)
            return files.at(i);
    return {};
}

// The file a loaded module runs from: the one mapped where its dynamic
// section lies.
inline MappedFile moduleImage(quintptr handle)
{
    link_map *map = nullptr;
    if (!handle || ::dlinfo(reinterpret_cast<void *>(handle), RTLD_DI_LINKMAP, &map) != 0 || !map)
        return {};
    return mappedFileAt(reinterpret_cast<quintptr>(map->l_ld));
}

inline bool isMapped(const MappedFile &file)
{
    return file.isValid() && mappedFiles().contains(file);
}

} // namespace TovanTest
