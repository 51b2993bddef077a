// Loading and unloading plug-in modules: the small layer the scan, the
// connect workflow and the unload share.
//
// A module runs from a private copy of its file, not from the file itself: a
// sealed memory file, or where the system refuses to run code from one, a file
// in a folder of the user's runtime folder that is removed once loaded. So a
// new build copied over a loaded module's file (which rewrites the file in
// place) cannot change the code the console runs; the new file is used from
// the next load. Only when neither copy can be made or loaded does a module
// run from its own file, with an info line saying why. The environment
// variable TOVAN_MODULE_COPY=off makes every module run from its own file
// (for a debugger that reads the module by the name the loader keeps);
// TOVAN_MODULE_COPY=folder skips the memory file.
#pragma once

#include <QString>
#include <QtGlobal>

#include <tovan/plugininterface.h>

// Module handles are address-sized so they can be kept under "dll"; 0 means
// no module. Always load by absolute path, never a bare name that a search
// path could resolve elsewhere. A file whose module is in memory already
// gives that module again, even when the file has changed since.
quintptr loadModule(const QString &absolutePath);
// Same, quiet: the reason it did not load goes to error.
quintptr loadModule(const QString &absolutePath, QString *error);
// The module's "init_interface" record, or null when it exports none.
const TovanInitInterface *resolveInterface(quintptr module);
// The absolute path of the file a module was loaded from (the real file, not
// its private copy); empty for 0.
QString modulePath(quintptr module);
// Unloads and forgets the handle; 0 is ignored. Then checks that the module
// really left memory and warns when it did not, saying why. False when it
// stayed.
bool unloadModule(quintptr module);
// Whether a module of the file at this absolute path is in memory: a private
// copy of it, or the file itself loaded by this path.
bool moduleInMemory(const QString &absolutePath);
// What /proc/self/maps names the image of the module of this file while it is
// in memory: its private copy ("/memfd:tovan:good.dll (deleted)"), or the path
// itself when it runs from its own file. Empty when none is in memory.
QString loadedImageName(const QString &absolutePath);
// The number of GNU unique symbols in a module's dynamic symbol table, which
// pin it in memory for good; -1 when the file is no readable ELF object.
int uniqueSymbolCount(const QString &path);
// Forgets the handle but leaves the module mapped, for the end of the run,
// when code of the module may still run while the rest is torn down.
void releaseModule(quintptr module);
