// What this user's consoles remember about each bookmark file's protection:
// that a file was encrypted or sealed, so that a file that comes back in a
// weaker form (another file put in its place) is noticed before it is read
// into the menus. Kept in a file of the user's own state folder, owner only,
// never in the shared settings.
#pragma once

#include <QString>

namespace ProtectionMemory {

// Ordered by strength.
enum class Level { Plain = 0, Encrypted = 1, Sealed = 2 };

// "$XDG_STATE_HOME/tovan-admin/bookmark-protection", or under
// "~/.local/state" where the variable is not set.
QString stateFilePath();

// What was recorded for the bookmark file at path; Plain when nothing was.
Level recorded(const QString &path);
// Records level for path (Plain forgets it); false with errorString when the
// state file cannot be written.
bool record(const QString &path, Level level, QString *errorString);

QString levelName(Level level);

} // namespace ProtectionMemory
