#include "pluginregistry.h"

#include <tovan/kontcontainer.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QStringDecoder>

#include <elf.h>
#include <link.h>

#include <cstring>

namespace {

constexpr int FirstPluginSection = 10000;
constexpr int PathByteLimit = 511;


bool acceptable(const TovanInitInterface *record)
{
    // A record without its functions would crash the console later on.
    return record && record->interfaceVersion == TOVAN_INTERFACE_VERSION
        && record->toolkitVersion == TOVAN_TOOLKIT_VERSION && record->initFunction
        && record->mainFunction;
}

// Copies the plug-in's own metadata (section 0 of its container) into its
// section s. Missing integers and strings are still written, as 0 and "";
// images only when present and not empty.
void copyMetadata(KontContainer &target, int s, KontContainer *source)
{
    using namespace TovanKeys;
    auto copyInt = [&](QLatin1String name) {
        const qint32 value = source ? source->getInt(0, name, false, QString(), 0) : 0;
        target.setRunInt(s, name, value);
    };
    auto copyString = [&](QLatin1String name) {
        const QString value = source ? source->getString(0, name, false, QString(), QString())
                                     : QString();
        target.setRunString(s, name, value);
    };
    auto copyBytes = [&](QLatin1String name) {
        int size = 0;
        const char *bytes = source ? source->getData(0, name, &size) : nullptr;
        if (bytes && size > 0)
            target.setData(s, name, bytes, size);
    };

    for (QLatin1String name : {Id, MajorVersion, MinorVersion, BuildVersion, VextorVersion, QtVersion})
        copyInt(name);
    copyString(QtVersionStr);
    copyInt(DefaultPort);
    for (QLatin1String name : {Name, ShortName, FileName, Edition, Configuration, HelpFileName,
                             HelpMenuItem})
        copyString(name);
    for (QLatin1String name : {MinimalWidth, MinimalHeight, PluginVersion, PluginMinVersion})
        copyInt(name);
    copyBytes(Icon16);
    copyBytes(SplashScreen);
}

// Only the first registered plug-in of each name is offered in menus.
void markFirstOfName(KontContainer &container, int s)
{
    const QString nameKey = TovanKeys::Name;
    const QString name = container.runString(s, nameKey);
    const int modules = container.runInt(0, TovanKeys::Modules);
    for (int i = FirstPluginSection; i < modules; ++i) {
        if (i != s && container.runString(i, nameKey) == name)
            return;
    }
    container.setRunBool(s, TovanKeys::MenuItem, true);
}

// The dynamic loader maps a module's segments without checking that the file
// holds them; touching a page past the end of a cut-off file kills the
// process. So a module must be a native ELF object whose headers and
// segments all lie inside the file.
bool completeModule(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    ElfW(Ehdr) header;
    if (file.read(reinterpret_cast<char *>(&header), sizeof header) != qint64(sizeof header))
        return false;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != (sizeof(void *) == 8 ? ELFCLASS64 : ELFCLASS32)
        || header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0)
        return false;
    const quint64 tableEnd = quint64(header.e_phoff) + quint64(header.e_phnum) * sizeof(ElfW(Phdr));
    if (tableEnd > quint64(size) || !file.seek(qint64(header.e_phoff)))
        return false;
    for (int i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        if (file.read(reinterpret_cast<char *>(&segment), sizeof segment) != qint64(sizeof segment))
            return false;
        if (quint64(segment.p_offset) + quint64(segment.p_filesz) > quint64(size))
            return false;
    }
    if (header.e_shnum != 0
        && quint64(header.e_shoff) + quint64(header.e_shnum) * header.e_shentsize > quint64(size))
        return false;
    return true;
}

} // namespace

int findPluginSection(KontContainer &container, int applicationId)
{
    const int modules = container.runInt(0, TovanKeys::Modules);
    for (int section = 10000; section < modules; ++section)
        if (container.runInt(section, TovanKeys::Id) == applicationId)
            return section;
    return -1;
}

QString registryPathName(const QString &fileName)
{
    // A stateful decoder keeps a character cut in half to itself instead of
    // turning it into a replacement character.
    QStringDecoder decoder(QStringDecoder::System);
    return decoder(fileName.toLocal8Bit().left(PathByteLimit));
}

quintptr loadModule(const QString &absolutePath)
{
    if (!QFileInfo(absolutePath).isAbsolute() || !completeModule(absolutePath))
        return 0;
    auto *library = new QLibrary(absolutePath);
    if (!library->load()) {
        delete library;
        return 0;
    }
    return reinterpret_cast<quintptr>(library);
}

const TovanInitInterface *resolveInterface(quintptr module)
{
    if (!module)
        return nullptr;
    auto *library = reinterpret_cast<QLibrary *>(module);
    return reinterpret_cast<const TovanInitInterface *>(
        library->resolve(TOVAN_INIT_INTERFACE_SYMBOL));
}

void unloadModule(quintptr module)
{
    if (!module)
        return;
    auto *library = reinterpret_cast<QLibrary *>(module);
    library->unload();
    delete library;
}

void registerPlugins(KontContainer &container, const QString &directory)
{
    const QString modulesKey = TovanKeys::Modules;
    if (!container.contains(0, modulesKey))
        container.setRunInt(0, modulesKey, FirstPluginSection);

    const QDir dir(directory);
    const QFileInfoList files =
        dir.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        if (file.completeSuffix().toLower() != QLatin1String("dll"))
            continue;

        const quintptr module = loadModule(file.absoluteFilePath());
        if (!module)
            continue;
        const QString path = registryPathName(file.fileName());

        const TovanInitInterface *record = resolveInterface(module);
        if (!acceptable(record)) {
            unloadModule(module);
            continue;
        }

        const int s = container.runInt(0, modulesKey);
        container.setRunInt(0, modulesKey, s + 1);

        KontContainer *metadata = record->initFunction();

        container.setRunString(s, TovanKeys::Path, path);
        container.setAddress(s, TovanKeys::MainFunction,
                             reinterpret_cast<quintptr>(record->mainFunction));
        container.setAddress(s, TovanKeys::InitFunction,
                             reinterpret_cast<quintptr>(record->initFunction));
        copyMetadata(container, s, metadata);
        markFirstOfName(container, s);

        unloadModule(module);
    }
}

void releaseModule(quintptr module)
{
    // QLibrary's destructor leaves the library mapped.
    delete reinterpret_cast<QLibrary *>(module);
}
