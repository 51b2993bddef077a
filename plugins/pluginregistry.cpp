#include "pluginregistry.h"
#include "registrycache.h"

#include <tovan/kontcontainer.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <utility>

Q_LOGGING_CATEGORY(lcPlugins, "tovan.plugins", QtWarningMsg)

namespace {

constexpr int PathByteLimit = 511;


// Why a record is refused, or an empty text when it is acceptable.
QString refusal(const TovanInitInterface *record)
{
    if (!record)
        return QStringLiteral("it exports no \"%1\"").arg(QLatin1String(TOVAN_INIT_INTERFACE_SYMBOL));
    if (record->interfaceVersion != TOVAN_INTERFACE_VERSION)
        return QStringLiteral("interface version %1, the console needs %2")
            .arg(record->interfaceVersion).arg(int(TOVAN_INTERFACE_VERSION));
    if (record->toolkitVersion != TOVAN_TOOLKIT_VERSION)
        return QStringLiteral("toolkit version %1, the console needs %2")
            .arg(record->toolkitVersion).arg(int(TOVAN_TOOLKIT_VERSION));
    // A record without its functions would crash the console later on.
    if (!record->initFunction || !record->mainFunction)
        return QStringLiteral("its \"%1\" lacks the init or the main function")
            .arg(QLatin1String(TOVAN_INIT_INTERFACE_SYMBOL));
    return QString();
}

// Only the first registered plug-in of each name is offered in menus.
void markFirstOfName(KontContainer &container, int s)
{
    const QString nameKey = TovanKeys::Name;
    const QString name = container.runString(s, nameKey);
    for (const int i : pluginSections(container)) {
        if (i != s && container.runString(i, nameKey) == name)
            return;
    }
    container.setRunBool(s, TovanKeys::MenuItem, true);
}

void reject(const QString &fileName, const QString &reason)
{
    qCWarning(lcPlugins).noquote() << QStringLiteral("rejected \"%1\": %2").arg(fileName, reason);
}

} // namespace

PluginSectionRange pluginSections(KontContainer &container)
{
    return PluginSectionRange(container.runInt(0, TovanKeys::Modules));
}

int findPluginSection(KontContainer &container, int applicationId, const ServerVersions *versions)
{
    for (const int section : pluginSections(container)) {
        if (container.runInt(section, TovanKeys::Id) != applicationId)
            continue;
        if (!versions
            || (container.runInt(section, TovanKeys::MajorVersion) == versions->major
                && container.runInt(section, TovanKeys::VextorVersion) == versions->library
                && container.runInt(section, TovanKeys::MinorVersion) == versions->minor))
            return section;
    }
    return NoPluginSection;
}

QImage pluginIcon(const KontContainer &container, int section)
{
    int size = 0;
    const char *png = container.getData(section, TovanKeys::Icon16, &size);
    QImage icon;
    if (png && size > 0)
        icon.loadFromData(reinterpret_cast<const uchar *>(png), size, "PNG");
    return icon;
}

QString registryPathName(const QString &fileName)
{
    // A stateful decoder keeps a character cut in half to itself instead of
    // turning it into a replacement character.
    QStringDecoder decoder(QStringDecoder::System);
    return decoder(fileName.toLocal8Bit().left(PathByteLimit));
}

namespace {

// Loads a module, checks its interface record, reads its metadata and
// unloads it again. False when it does not load at all: that may change
// without the file changing (a library it needs is installed later), so
// such a file is never remembered.
bool examine(const QString &absolutePath, ModuleVerdict *verdict, quintptr *mainFunction,
             quintptr *initFunction, QString *loadError)
{
    const quintptr module = loadModule(absolutePath, loadError);
    if (!module)
        return false;
    const TovanInitInterface *record = resolveInterface(module);
    verdict->refusal = refusal(record);
    verdict->registered = verdict->refusal.isEmpty();
    if (verdict->registered) {
        verdict->metadata = PluginMetadata::fromPlugin(record->initFunction());
        *mainFunction = reinterpret_cast<quintptr>(record->mainFunction);
        *initFunction = reinterpret_cast<quintptr>(record->initFunction);
    }
    unloadModule(module);
    return true;
}

} // namespace

void registerPlugins(KontContainer &container, const QString &directory, RegistryCache *cache)
{
    const QString modulesKey = TovanKeys::Modules;
    if (!container.contains(0, modulesKey))
        container.setRunInt(0, modulesKey, FirstPluginSection);

    const QDir dir(directory);
    const QFileInfoList files =
        dir.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    // Files registered so far by device and inode: a second name of one file
    // (a hard link) is the same module again.
    QHash<std::pair<quint64, quint64>, QString> registered;
    int loaded = 0;
    int kept = 0;
    for (const QFileInfo &file : files) {
        if (file.completeSuffix().toLower() != QLatin1String("dll"))
            continue;

        const QString fileName = file.fileName();
        const QString absolutePath = file.absoluteFilePath();
        ModuleFileIdentity identity;
        const bool known = identity.read(QFile::encodeName(absolutePath));
        ModuleVerdict examined;
        quintptr mainFunction = 0;
        quintptr initFunction = 0;
        const ModuleVerdict *verdict = cache && known ? cache->find(fileName, identity) : nullptr;
        if (verdict) {
            ++kept;
        } else {
            QString error;
            if (!examine(absolutePath, &examined, &mainFunction, &initFunction, &error)) {
                reject(fileName, error);
                continue;
            }
            ++loaded;
            if (cache && known)
                cache->remember(fileName, identity, examined);
            verdict = &examined;
        }

        if (!verdict->registered) {
            reject(fileName, verdict->refusal);
            continue;
        }
        const std::pair<quint64, quint64> key{identity.device, identity.inode};
        if (known && registered.contains(key)) {
            reject(fileName, QStringLiteral("the same file as \"%1\", registered already").arg(registered.value(key)));
            continue;
        }
        if (known)
            registered.insert(key, fileName);

        const int s = container.runInt(0, modulesKey);
        container.setRunInt(0, modulesKey, s + 1);
        container.setRunString(s, TovanKeys::Path, registryPathName(fileName));
        // The functions' addresses as the module had them while it was
        // loaded for this scan; 0 for a module that was not loaded.
        container.setAddress(s, TovanKeys::MainFunction, mainFunction);
        container.setAddress(s, TovanKeys::InitFunction, initFunction);
        verdict->metadata.writeTo(container, s);
        markFirstOfName(container, s);
        qCInfo(lcPlugins).noquote()
            << QStringLiteral("registered \"%1\" as section %2: \"%3\", application %4, version %5.%6, library %7")
                   .arg(fileName)
                   .arg(s)
                   .arg(container.runString(s, TovanKeys::Name))
                   .arg(container.runInt(s, TovanKeys::Id))
                   .arg(container.runInt(s, TovanKeys::MajorVersion))
                   .arg(container.runInt(s, TovanKeys::MinorVersion))
                   .arg(container.runInt(s, TovanKeys::VextorVersion));
    }
    if (cache)
        qCInfo(lcPlugins).noquote() << QStringLiteral("scan of \"%1\": %2 modules loaded, %3 known from \"%4\"")
                                           .arg(dir.absolutePath())
                                           .arg(loaded)
                                           .arg(kept)
                                           .arg(cache->file());
}
