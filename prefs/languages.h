// Choice of translation and help files by the user's two preferred languages.
// Qt Core only; helpviewer.h hands a help file to the desktop's viewer.
#pragma once

#include <QString>

class KontContainer;

// Language index, as stored in the preferences and listed in the options
// dialog: 0 Automatic, 1 English, 2 Czech, 3 Slovak, 4 German, 5 French,
// 6 Russian, 7 Dutch.
namespace Language {
enum : int { Automatic = 0, English, Czech, Slovak, German, French, Russian, Dutch, Count };
}

// A stored index that names no language (a hand-edited settings entry, or one
// written by a later version) means Automatic.
int validLanguage(int index);

// The first (which = 1) or second (which = 2) preferred language, read from
// section 0 of the container through the settings store.
int preferredLanguage(KontContainer &container, int which);

// A plug-in's help base: "help_filename" + "_" + major + "_" + minor + "_",
// from its section of the container.
QString helpFileBase(KontContainer &container, int section);

// The translation file for the base name under the two preferred languages:
// base + "_" + code + ".qm" in the language folder, or an empty name when the
// built-in English texts stay. The name is bare, relative to that folder.
QString findTranslationFile(const QString &baseName, int preferred1, int preferred2);

// The help file for a help base (which ends in "_"): base + code + ".html" in
// the language folder, falling back on the second language, then English.
QString findHelpFile(const QString &baseName, int preferred1, int preferred2);

// The folder both lookups list: the current folder, which start-up makes the
// program's own. Tests point it elsewhere; an empty folder restores that.
QString languageFolder();
void setLanguageFolder(const QString &folder);

// The system's two-letter language ("de" for de_DE), or "C" for the C/POSIX
// locale. Tests can pretend another; an empty code restores the real one.
QString systemLanguage();
void setSystemLanguage(const QString &code);
