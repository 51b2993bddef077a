// Choice of translation files by the user's preferred languages.
#pragma once

#include <QString>

// The translation file (beside the program) for the base name under the two
// preferred languages, or an empty name when there is none.
QString findTranslationFile(const QString &baseName, int preferred1, int preferred2);
