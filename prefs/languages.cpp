#include "languages.h"

#include "tovan/kontcontainer.h"
#include "tovan/plugininterface.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

QString &folderOverride()
{
    static QString folder;
    return folder;
}

QString &languageOverride()
{
    static QString code;
    return code;
}

// Codes by language index; Automatic has none of its own. Dutch help has no
// code either: its file is the bare help base.
constexpr const char *TranslationCodes[Language::Count] = {"", "en", "cs", "sk", "de", "fr", "ru", "nl"};
constexpr const char *HelpCodes[Language::Count] = {"", "en", "cs", "sk", "de", "fr", "ru", ""};

// Only a plain two-letter language can stand in for Automatic.
bool isUsable(const QString &language)
{
    return language.size() == 2 && language != QLatin1String("C");
}

// Regular files of the folder in the listing's own order, whose extension
// (everything after the first ".") is the given one in any letter case. A
// folder that cannot be read lists as empty.
QFileInfoList filesWithExtension(const QString &folder, QLatin1String extension)
{
    QFileInfoList result;
    const QFileInfoList all = QDir(folder).entryInfoList(QDir::Files, QDir::Unsorted);
    for (const QFileInfo &file : all)
        if (file.completeSuffix().compare(extension, Qt::CaseInsensitive) == 0)
            result.append(file);
    return result;
}

} // namespace

int validLanguage(int index)
{
    return index >= 0 && index < Language::Count ? index : int(Language::Automatic);
}

int preferredLanguage(KontContainer &container, int which)
{
    const QString key = QStringLiteral("preferred_language_%1").arg(which);
    return validLanguage(container.getInt(0, key, true, QStringLiteral("/Admin/") + key, Language::Automatic));
}

QString helpFileBase(KontContainer &container, int section)
{
    const QLatin1Char separator('_');
    return container.runString(section, TovanKeys::HelpFileName) + separator
         + QString::number(container.runInt(section, TovanKeys::MajorVersion)) + separator
         + QString::number(container.runInt(section, TovanKeys::MinorVersion)) + separator;
}

QString languageFolder()
{
    return folderOverride().isEmpty() ? QDir::currentPath() : folderOverride();
}

void setLanguageFolder(const QString &folder)
{
    folderOverride() = folder;
}

QString systemLanguage()
{
    if (!languageOverride().isEmpty())
        return languageOverride();
    // "de_DE" -> "de"; the C and POSIX locales are named "C".
    return QLocale::system().name().section(QLatin1Char('_'), 0, 0);
}

void setSystemLanguage(const QString &code)
{
    languageOverride() = code;
}

// The names compare up to their first "." and case-sensitively. The name
// returned is the file's own, extension case included: on a case-sensitive
// file system a normalised ".qm" would name a file that is not there.
QString findTranslationFile(const QString &baseName, int preferred1, int preferred2)
{
    const QString system = systemLanguage();
    int languages[2] = {validLanguage(preferred1), validLanguage(preferred2)};
    if (!isUsable(system))
        for (int &language : languages)
            if (language == Language::Automatic)
                language = Language::English;
    // The built-in texts are English: nothing to load, whatever comes second.
    if (languages[0] == Language::English)
        return QString();

    QString wanted[2];
    for (int i = 0; i < 2; ++i) {
        const QString code = languages[i] == Language::Automatic ? system
                                                                 : QLatin1String(TranslationCodes[languages[i]]);
        wanted[i] = baseName + QLatin1Char('_') + code;
    }

    QString fallback;
    const QFileInfoList files = filesWithExtension(languageFolder(), QLatin1String("qm"));
    for (const QFileInfo &file : files) {
        const QString name = file.baseName();
        if (name == wanted[0])
            return file.fileName();
        if (name == wanted[1])
            fallback = file.fileName();
    }
    return fallback;
}

QString findHelpFile(const QString &baseName, int preferred1, int preferred2)
{
    const QString system = systemLanguage();
    int languages[2] = {validLanguage(preferred1), validLanguage(preferred2)};
    // Automatic first means English help; the locale only fills in an
    // Automatic second language.
    if (!isUsable(system) || languages[0] == Language::Automatic)
        for (int &language : languages)
            if (language == Language::Automatic)
                language = Language::English;

    const QString first = baseName + QLatin1String(HelpCodes[languages[0]]);
    const QString second = baseName + (languages[1] == Language::Automatic
                                           ? system : QLatin1String(HelpCodes[languages[1]]));
    const QString english = baseName + QLatin1String("en");

    QString secondCandidate;
    QString englishCandidate;
    const QFileInfoList files = filesWithExtension(languageFolder(), QLatin1String("html"));
    for (const QFileInfo &file : files) {
        const QString name = file.baseName();
        if (name == first)
            return file.fileName();
        if (name == second)
            secondCandidate = file.fileName();
        if (name == english)
            englishCandidate = file.fileName();
    }
    return !secondCandidate.isEmpty() ? secondCandidate : englishCandidate;
}
