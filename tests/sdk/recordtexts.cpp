// A module for tst_pluginrecord whose metadata is all in its record (see
// tests/sdk/CMakeLists.txt): texts with characters that mean something to
// CMake or C++ on their way into the record, integers at their limits.

#include <tovan/plugininterface.h>
#include <tovan/pluginrecord.h>

namespace {

void start(int, int, KontContainer *) {}

} // namespace

TOVAN_DECLARE_PLUGIN(tovanRecordedMetadata, start);
