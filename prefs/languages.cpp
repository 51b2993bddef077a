#include "languages.h"

// Translations are not shipped yet: the lookup finds nothing, so the console
// runs in its built-in English.
QString findTranslationFile(const QString &, int, int)
{
    return QString();
}
