# Writes the C++ source that carries a plug-in module's metadata record
# (tovan/pluginrecord.h): the record's bytes in the section
# ".tovan_metadata", and the init function tovanRecordedMetadata() that
# returns the same metadata in a container. tovan_plugin_metadata() runs it
# at build time; without CMake, run it by hand and compile its output into
# the module:
#
#   cmake -DOUTPUT=myplugin_record.cpp -DID=4242 -DMAJOR_VERSION=5 -DMINOR_VERSION=3
#         "-DNAME=My Server" [-D<KEYWORD>=<value> ...]
#         -P <prefix>/lib/cmake/TovanSDK/TovanPluginRecordGenerate.cmake
#
# The keywords are those of tovan_plugin_metadata(); image paths are
# relative to the current folder. QT_VERSION_STR, when not given, is the
# version of Qt6Core that pkg-config knows; QT_VERSION, when not given, the
# number of QT_VERSION_STR.
#
# tovan_plugin_metadata() passes ARGUMENTS, a file that sets the keywords'
# variables (each text as <KEYWORD>_HEX, its bytes in hexadecimal), instead.

cmake_minimum_required(VERSION 3.17)

include("${CMAKE_CURRENT_LIST_DIR}/TovanPluginRecord.cmake")
_tovan_record_keywords()

set(context "TovanPluginRecordGenerate")
if(NOT DEFINED OUTPUT OR OUTPUT STREQUAL "")
  message(FATAL_ERROR "${context}: give the source file to write as -DOUTPUT=<file>")
endif()

if(DEFINED ARGUMENTS)
  include("${ARGUMENTS}")
else()
  foreach(keyword IN LISTS _TOVAN_RECORD_TEXTS)
    if(DEFINED ${keyword})
      string(HEX "${${keyword}}" ${keyword}_HEX)
    endif()
  endforeach()
  if(NOT DEFINED QT_VERSION_STR)
    execute_process(COMMAND pkg-config --modversion Qt6Core
      OUTPUT_VARIABLE qt RESULT_VARIABLE failed ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(failed OR qt STREQUAL "")
      message(FATAL_ERROR "${context}: pkg-config does not know Qt6Core; give the Qt version "
        "the module is built with as -DQT_VERSION_STR=6.x.y")
    endif()
    string(HEX "${qt}" QT_VERSION_STR_HEX)
    if(NOT DEFINED QT_VERSION)
      _tovan_record_qt_version("${qt}" QT_VERSION)
    endif()
  elseif(NOT DEFINED QT_VERSION)
    _tovan_record_qt_version("${QT_VERSION_STR}" QT_VERSION)
  endif()
  foreach(keyword IN LISTS _TOVAN_RECORD_IMAGES)
    if(DEFINED ${keyword})
      if(${keyword} STREQUAL "")
        message(FATAL_ERROR "${context}: ${keyword} names no file")
      endif()
      get_filename_component(${keyword} "${${keyword}}" ABSOLUTE)
    endif()
  endforeach()
endif()
_tovan_record_check_all("${context}" "")

# Little-endian bytes, in hexadecimal, of a number that fits in 32 bits
# (signed or not).
function(_tovan_record_le value bytes out)
  if(value LESS 0)
    math(EXPR value "${value} + 4294967296")
  endif()
  math(EXPR hex "${value}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${hex}" 2 -1 hex)
  string(TOLOWER "${hex}" hex)
  math(EXPR digits "${bytes} * 2")
  string(LENGTH "${hex}" length)
  while(length LESS digits)
    string(PREPEND hex "0")
    math(EXPR length "${length} + 1")
  endwhile()
  set(le "")
  foreach(i RANGE 1 ${bytes})
    math(EXPR at "${digits} - 2 * ${i}")
    string(SUBSTRING "${hex}" ${at} 2 byte)
    string(APPEND le "${byte}")
  endforeach()
  set(${out} "${le}" PARENT_SCOPE)
endfunction()

# Appends one entry to the variable entries and counts it in count.
macro(_tovan_record_entry kind keyword value)
  _tovan_record_key(${keyword} _tovan_key)
  string(LENGTH "${_tovan_key}" _tovan_length)
  _tovan_record_le(${_tovan_length} 1 _tovan_key_length)
  string(HEX "${_tovan_key}" _tovan_key)
  string(LENGTH "${value}" _tovan_length)
  math(EXPR _tovan_length "${_tovan_length} / 2")
  _tovan_record_le(${_tovan_length} 4 _tovan_value_length)
  string(APPEND entries "0${kind}${_tovan_key_length}${_tovan_key}${_tovan_value_length}${value}")
  math(EXPR count "${count} + 1")
endmacro()

# Every integer and text, those left out as 0 and "", then the images given:
# the bytes the console writes for the same metadata.
set(entries "")
set(count 0)
foreach(keyword IN LISTS _TOVAN_RECORD_INTEGERS)
  if(NOT DEFINED ${keyword})
    set(${keyword} 0)
  endif()
  math(EXPR value "${${keyword}}")
  _tovan_record_le(${value} 4 value)
  _tovan_record_entry(1 ${keyword} "${value}")
endforeach()
foreach(keyword IN LISTS _TOVAN_RECORD_TEXTS)
  _tovan_record_entry(2 ${keyword} "${${keyword}_HEX}")
endforeach()
foreach(keyword IN LISTS _TOVAN_RECORD_IMAGES)
  if(DEFINED ${keyword})
    file(READ "${${keyword}}" image HEX)
    _tovan_record_entry(3 ${keyword} "${image}")
  endif()
endforeach()

string(LENGTH "${entries}" size)
math(EXPR size "16 + ${size} / 2")
if(size GREATER _TOVAN_RECORD_MAX_SIZE)
  message(FATAL_ERROR "${context}: the record would be ${size} bytes long; "
    "a record may have at most ${_TOVAN_RECORD_MAX_SIZE} bytes")
endif()
_tovan_record_le(1 2 version)
_tovan_record_le(${count} 2 count_bytes)
_tovan_record_le(${size} 4 size_bytes)
string(HEX "TOVANREC" magic)
set(record "${magic}${version}${count_bytes}${size_bytes}${entries}")

# Zero bytes up to a multiple of the array's alignment: whatever the linker
# rounds the section to, only zero bytes follow the record.
math(EXPR padding "(8 - ${size} % 8) % 8")
string(REPEAT "00" ${padding} zeros)
string(APPEND record "${zeros}")
math(EXPR array_size "${size} + ${padding}")

# Eight bytes a line: the padding made whole lines of the array.
set(byte "([0-9a-f][0-9a-f])")
string(REGEX REPLACE "${byte}${byte}${byte}${byte}${byte}${byte}${byte}${byte}"
  "    0x\\1, 0x\\2, 0x\\3, 0x\\4, 0x\\5, 0x\\6, 0x\\7, 0x\\8,\n" record "${record}")

set(source "// The metadata record of a plug-in module, written by the Tovan SDK's
// TovanPluginRecordGenerate.cmake (tovan_plugin_metadata()): do not edit.
// The console reads the record from the module file's \".tovan_metadata\"
// section without running any code of the module; tovanRecordedMetadata()
// gives the very same metadata to a caller of the module's init function.

#include <tovan/kontcontainer.h>
#include <tovan/pluginrecord.h>

#include <QString>

#if defined(__has_attribute)
#if __has_attribute(retain)
// Kept even when the linker drops sections nothing refers to.
#define TOVAN_RECORD_RETAIN , retain
#endif
#endif
#ifndef TOVAN_RECORD_RETAIN
#define TOVAN_RECORD_RETAIN
#endif

namespace {

// The record, then zero bytes up to the alignment: the section holds this
// array alone.
__attribute__((section(\".tovan_metadata\"), used, aligned(8) TOVAN_RECORD_RETAIN))
const unsigned char tovanRecord[${array_size}] = {
${record}};

} // namespace

KontContainer *tovanRecordedMetadata()
{
    // The module owns the container; it stays valid until the module is
    // unloaded.
    static KontContainer metadata;
    static const bool filled = [] {
        TovanRecord::parse(tovanRecord, sizeof tovanRecord, [](const TovanRecord::Entry &entry) {
            const QString key = QString::fromLatin1(entry.key, qsizetype(entry.keyLength));
            const char *value = reinterpret_cast<const char *>(entry.value);
            if (entry.kind == TovanRecord::Integer)
                metadata.setRunInt(0, key, entry.integer());
            else if (entry.kind == TovanRecord::Text)
                metadata.setRunString(0, key, QString::fromUtf8(value, qsizetype(entry.valueLength)));
            else
                metadata.setData(0, key, value, int(entry.valueLength));
        });
        return true;
    }();
    static_cast<void>(filled);
    return &metadata;
}
")

# Written whole and then renamed: a build that stops half-way leaves no
# half-written source behind.
file(WRITE "${OUTPUT}.part" "${source}")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
