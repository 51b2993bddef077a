#include "pluginmanager.h"

#include "moduleexaminer.h"
#include "moduleimage.h"
#include "modulerecord.h"
#include "pluginregistry.h"

#include <tovan/kontcontainer.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <utility>

namespace {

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

// Why a directory entry whose name ends in ".dll" is no candidate, or an
// empty text when it is one.
QString skipRule(const QFileInfo &entry)
{
    if (entry.isSymLink())
        return QStringLiteral("a symbolic link (modules must be plain files)");
    if (!entry.isFile())
        return QStringLiteral("not a plain file");
    if (entry.completeSuffix().toLower() != QLatin1String("dll"))
        return QStringLiteral("its complete extension is \"%1\", not \"dll\" (only the text after the first dot counts)")
            .arg(printableText(entry.completeSuffix()));
    return QString();
}

} // namespace

QString PluginSpec::name() const { return m_metadata.strings[1]; }
int PluginSpec::applicationId() const { return m_metadata.ints[0]; }
int PluginSpec::majorVersion() const { return m_metadata.ints[1]; }
int PluginSpec::minorVersion() const { return m_metadata.ints[2]; }
int PluginSpec::libraryVersion() const { return m_metadata.ints[4]; }

PluginManager::PluginManager(KontContainer &container) : m_container(container) {}

PluginManager::~PluginManager() = default;

void PluginManager::scan(const QString &directory, RegistryCache *cache)
{
    const QString modulesKey = TovanKeys::Modules;
    if (!m_container.contains(0, modulesKey))
        m_container.setRunInt(0, modulesKey, FirstPluginSection);

    const QDir dir(directory);
    // Everything but hidden files, so that a name which looks like a module
    // but breaks a rule can be told about.
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                                    QDir::Name | QDir::IgnoreCase);

    struct Candidate
    {
        PluginSpec *module;
        ModuleFileIdentity identity;
        bool identified;
        bool cacheable = false; // identified, content included
        bool examine = false;
    };
    std::vector<Candidate> candidates;
    QStringList toExamine;
    std::vector<size_t> examinedCandidates;

    // Records decoded in this scan, by their bytes.
    QHash<QByteArray, PluginMetadata> decoded;

    auto refuse = [](PluginSpec &module, const QString &reason) {
        module.m_state = PluginSpec::State::Refused;
        module.m_error = printableText(reason);
    };

    for (const QFileInfo &entry : entries) {
        if (!entry.fileName().endsWith(QLatin1String(".dll"), Qt::CaseInsensitive))
            continue;
        const QString rule = skipRule(entry);
        if (!rule.isEmpty()) {
            qCInfo(lcPlugins).noquote()
                << QStringLiteral("skipped \"%1\": %2").arg(printableText(entry.fileName()), rule);
            continue;
        }
        auto module = std::make_unique<PluginSpec>();
        module->m_fileName = entry.fileName();
        module->m_filePath = entry.absoluteFilePath();
        Candidate candidate{module.get(), ModuleFileIdentity(), false};
        m_modules.push_back(std::move(module));
        PluginSpec &s = *candidate.module;
        // Device and inode tell hard links apart; the content is only
        // needed where a cache entry is looked up.
        candidate.identified = candidate.identity.readStatus(QFile::encodeName(s.m_filePath));

        // First what the file itself says, with no code of it running.
        const ModuleImage image(s.m_filePath);
        // The functions' addresses are only known once a module is loaded.
        const QString interface = image.isValid() ? interfaceRefusal(image.hasInterface(), image.interfaceVersion(),
                                                                     image.toolkitVersion(), true)
                                                  : QString();
        if (!image.isValid()) {
            refuse(s, image.error());
        } else if (image.hasRecord()) {
            QString damage;
            const auto known = decoded.constFind(image.record());
            if (!interface.isEmpty()) {
                refuse(s, interface);
            } else if (known != decoded.cend()) {
                // Copies of one module (one build under several names, a
                // vendor's family) share their metadata and its images.
                s.m_metadata = *known;
                s.m_state = PluginSpec::State::Registered;
                s.m_source = PluginSpec::Source::Record;
            } else if (!decodeRecord(image.record(), &s.m_metadata, &damage)) {
                refuse(s, QStringLiteral("its metadata record is damaged: ") + damage);
            } else {
                decoded.insert(image.record(), s.m_metadata);
                s.m_state = PluginSpec::State::Registered;
                s.m_source = PluginSpec::Source::Record;
            }
        } else if (image.hasSymbolTable() && !interface.isEmpty()) {
            // No record to call, or versions the console does not take:
            // nothing to run the module for.
            refuse(s, interface);
        } else {
            // An older module: its init function alone knows its metadata.
            if (candidate.identified) {
                candidate.identity.content = image.buildId().isEmpty()
                                           ? moduleContentId(s.m_filePath)
                                           : "build-id:" + image.buildId().toHex();
                candidate.cacheable = !candidate.identity.content.isEmpty();
            }
            const ModuleVerdict *kept =
                cache && candidate.cacheable ? cache->find(s.m_fileName, candidate.identity) : nullptr;
            if (kept) {
                s.m_source = PluginSpec::Source::Cache;
                if (kept->registered) {
                    s.m_state = PluginSpec::State::Registered;
                    s.m_metadata = kept->metadata;
                } else {
                    refuse(s, kept->refusal);
                }
            } else {
                candidate.examine = true;
                qCInfo(lcPlugins).noquote()
                    << QStringLiteral("examining \"%1\" in a separate process").arg(printableText(s.m_fileName));
                toExamine.append(s.m_filePath);
                examinedCandidates.push_back(candidates.size());
            }
        }
        candidates.push_back(std::move(candidate));
    }

    // All older modules at once, each in a process of its own.
    if (!toExamine.isEmpty()) {
        const std::vector<Examination> results = ModuleExaminer::examine(toExamine);
        for (size_t i = 0; i < examinedCandidates.size() && i < results.size(); ++i) {
            Candidate &candidate = candidates[examinedCandidates[i]];
            PluginSpec &s = *candidate.module;
            const Examination &result = results[i];
            s.m_source = PluginSpec::Source::Examined;
            ModuleVerdict verdict;
            switch (result.outcome) {
            case Examination::Outcome::Registered:
                s.m_state = PluginSpec::State::Registered;
                s.m_metadata = result.metadata;
                verdict.registered = true;
                verdict.metadata = result.metadata;
                break;
            case Examination::Outcome::Refused:
                refuse(s, result.reason);
                verdict.refusal = s.m_error;
                break;
            case Examination::Outcome::NotLoaded:
                // May change without the file changing (a library it needs
                // is installed later): never remembered.
                refuse(s, QStringLiteral("it does not load: ") + result.reason);
                break;
            }
            if (cache && candidate.cacheable && result.outcome != Examination::Outcome::NotLoaded)
                cache->remember(s.m_fileName, candidate.identity, verdict);
        }
    }

    // Sections in name order, whatever the order the answers came in.
    // Files registered so far by device and inode: a second name of one
    // file (a hard link) is the same module again.
    QHash<std::pair<quint64, quint64>, QString> registered;
    for (const Candidate &candidate : candidates) {
        PluginSpec &s = *candidate.module;
        if (!s.isRegistered()) {
            qCWarning(lcPlugins).noquote()
                << QStringLiteral("rejected \"%1\": %2").arg(printableText(s.m_fileName), s.m_error);
            continue;
        }
        const std::pair<quint64, quint64> key{candidate.identity.device, candidate.identity.inode};
        if (candidate.identified && registered.contains(key)) {
            refuse(s, QStringLiteral("the same file as \"%1\", registered already").arg(registered.value(key)));
            qCWarning(lcPlugins).noquote()
                << QStringLiteral("rejected \"%1\": %2").arg(printableText(s.m_fileName), s.m_error);
            continue;
        }
        if (candidate.identified)
            registered.insert(key, printableText(s.m_fileName));

        const int section = m_container.runInt(0, modulesKey);
        m_container.setRunInt(0, modulesKey, section + 1);
        s.m_section = section;
        m_container.setRunString(section, TovanKeys::Path, registryPathName(s.m_fileName));
        // No module was loaded for this: the functions' addresses are known
        // once a connection loads it.
        m_container.setAddress(section, TovanKeys::MainFunction, 0);
        m_container.setAddress(section, TovanKeys::InitFunction, 0);
        s.m_metadata.writeTo(m_container, section);
        markFirstOfName(m_container, section);
        qCInfo(lcPlugins).noquote()
            << QStringLiteral("registered \"%1\" as section %2: \"%3\", application %4, version %5.%6, library %7 (%8)")
                   .arg(printableText(s.m_fileName))
                   .arg(section)
                   .arg(printableText(s.name()))
                   .arg(s.applicationId())
                   .arg(s.majorVersion())
                   .arg(s.minorVersion())
                   .arg(s.libraryVersion())
                   .arg(s.m_source == PluginSpec::Source::Record ? QStringLiteral("its metadata record")
                        : s.m_source == PluginSpec::Source::Cache ? QStringLiteral("remembered")
                                                                  : QStringLiteral("examined"));
    }
    if (cache)
        qCInfo(lcPlugins).noquote() << QStringLiteral("scan of \"%1\": %2 modules examined, %3 remembered from \"%4\"")
                                           .arg(printableText(dir.absolutePath()))
                                           .arg(toExamine.size())
                                           .arg(std::count_if(candidates.cbegin(), candidates.cend(),
                                                              [](const Candidate &c) {
                                                                  return c.module->m_source == PluginSpec::Source::Cache;
                                                              }))
                                           .arg(cache->file());
}

const PluginSpec *PluginManager::moduleForSection(int section) const
{
    for (const auto &module : m_modules) {
        if (module->m_section == section && section != NoPluginSection)
            return module.get();
    }
    return nullptr;
}

int PluginManager::refusedCount() const
{
    return int(std::count_if(m_modules.cbegin(), m_modules.cend(),
                             [](const std::unique_ptr<PluginSpec> &module) { return !module->isRegistered(); }));
}

bool PluginManager::isLoaded(const PluginSpec &module) const
{
    return module.isRegistered() && m_container.getAddress(module.section(), TovanKeys::Dll) != 0;
}

int PluginManager::openSessions(const PluginSpec &module) const
{
    return module.isRegistered() ? m_container.runInt(module.section(), TovanKeys::Open) : 0;
}
