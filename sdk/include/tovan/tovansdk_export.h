// Marks what the SDK library exports. Written by hand rather than generated,
// so the headers in this folder are all a plug-in needs to compile against
// the SDK. The library is built with TOVANSDK_BUILDING defined; plug-ins
// leave it undefined.
#pragma once

#if defined(_WIN32)
#  if defined(TOVANSDK_BUILDING)
#    define TOVANSDK_EXPORT __declspec(dllexport)
#  else
#    define TOVANSDK_EXPORT __declspec(dllimport)
#  endif
#else
// On ELF, defining a symbol and using one need the same mark: default
// visibility, which holds whether either side builds with -fvisibility=hidden.
#  define TOVANSDK_EXPORT __attribute__((visibility("default")))
#endif
