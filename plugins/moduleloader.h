// Loading and unloading plug-in modules: the small layer the scan, the
// connect workflow and the unload share.
#pragma once

#include <QString>
#include <QtGlobal>

#include <tovan/plugininterface.h>

// Module handles are address-sized so they can be kept under "dll"; 0 means
// no module. Always load by absolute path, never a bare name that a search
// path could resolve elsewhere.
quintptr loadModule(const QString &absolutePath);
// Same, quiet: the reason it did not load goes to error.
quintptr loadModule(const QString &absolutePath, QString *error);
// The module's "init_interface" record, or null when it exports none.
const TovanInitInterface *resolveInterface(quintptr module);
// The absolute path a module was loaded from; empty for 0.
QString modulePath(quintptr module);
// Unloads and forgets the handle; 0 is ignored. Then checks that the module
// really left memory and warns when it did not, saying why. False when it
// stayed.
bool unloadModule(quintptr module);
// Whether a module file loaded by this absolute path is in memory.
bool moduleInMemory(const QString &absolutePath);
// The number of GNU unique symbols in a module's dynamic symbol table, which
// pin it in memory for good; -1 when the file is no readable ELF object.
int uniqueSymbolCount(const QString &path);
// Forgets the handle but leaves the module mapped, for the end of the run,
// when code of the module may still run while the rest is torn down.
void releaseModule(quintptr module);
