#include "pluginregistry.h"
#include "pluginmanager.h"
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

QString interfaceRefusal(bool exported, qint32 interfaceVersion, qint32 toolkitVersion, bool hasFunctions)
{
    if (!exported)
        return QStringLiteral("it exports no \"%1\"").arg(QLatin1String(TOVAN_INIT_INTERFACE_SYMBOL));
    if (interfaceVersion != TOVAN_INTERFACE_VERSION)
        return QStringLiteral("interface version %1, the console needs %2")
            .arg(interfaceVersion).arg(int(TOVAN_INTERFACE_VERSION));
    if (toolkitVersion != TOVAN_TOOLKIT_VERSION)
        return QStringLiteral("toolkit version %1, the console needs %2")
            .arg(toolkitVersion).arg(int(TOVAN_TOOLKIT_VERSION));
    // A record without its functions would crash the console later on.
    if (!hasFunctions)
        return QStringLiteral("its \"%1\" lacks the init or the main function")
            .arg(QLatin1String(TOVAN_INIT_INTERFACE_SYMBOL));
    return QString();
}

QString interfaceRefusal(const TovanInitInterface *record)
{
    if (!record)
        return interfaceRefusal(false, 0, 0, false);
    return interfaceRefusal(true, record->interfaceVersion, record->toolkitVersion,
                            record->initFunction && record->mainFunction);
}

void registerPlugins(KontContainer &container, const QString &directory, RegistryCache *cache)
{
    PluginManager manager(container);
    manager.scan(directory, cache);
}
