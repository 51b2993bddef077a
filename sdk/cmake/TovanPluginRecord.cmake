# tovan_plugin_metadata(): the metadata record of a plug-in module.
#
#   tovan_plugin_metadata(<target>
#     ID <n> MAJOR_VERSION <n> MINOR_VERSION <n> NAME <text>
#     [BUILD_VERSION <n>] [VEXTOR_VERSION <n>] [QT_VERSION <n>] [QT_VERSION_STR <text>]
#     [DEFAULT_PORT <n>] [SHORTNAME <text>] [FILENAME <text>] [EDITION <text>]
#     [CONFIGURATION <text>] [HELP_FILENAME <text>] [HELP_MENU_ITEM <text>]
#     [MINIMAL_WIDTH <n>] [MINIMAL_HEIGHT <n>] [PLUGIN_VERSION <n>] [PLUGIN_MIN_VERSION <n>]
#     [ICON <png file>] [SPLASH_SCREEN <png file>])
#
# Adds to the module <target> a source, generated at build time by
# TovanPluginRecordGenerate.cmake, that puts the record (tovan/pluginrecord.h)
# into the section ".tovan_metadata" of the module file, where the console
# reads it without loading the module, and defines the init function
# tovanRecordedMetadata(), which returns the same metadata in a container.
#
# Integers are 32-bit; texts UTF-8 of at most 4096 bytes; keys left out are
# recorded as 0 or "". QT_VERSION and QT_VERSION_STR default to the Qt the
# module is built with. Image paths are relative to the calling folder; the
# record is written again when the arguments or the images change.
#
# The generator script includes this file for the checks it shares with the
# function, so nothing here may need a project.

include_guard(GLOBAL)

if(CMAKE_VERSION VERSION_LESS 3.17)
  message(FATAL_ERROR "tovan_plugin_metadata() needs CMake 3.17 or later")
endif()

cmake_policy(PUSH)
cmake_policy(VERSION 3.17)

# The record's keys in the order the console writes them: integers, texts,
# then the images. A keyword's key is its name in lower case, but for ICON.
# Also the limits of tovan/pluginrecord.h. A macro, since the functions run
# in folders where this file's own variables are not seen.
macro(_tovan_record_keywords)
  set(_TOVAN_RECORD_INTEGERS
    ID MAJOR_VERSION MINOR_VERSION BUILD_VERSION VEXTOR_VERSION QT_VERSION DEFAULT_PORT
    MINIMAL_WIDTH MINIMAL_HEIGHT PLUGIN_VERSION PLUGIN_MIN_VERSION)
  set(_TOVAN_RECORD_TEXTS
    QT_VERSION_STR NAME SHORTNAME FILENAME EDITION CONFIGURATION HELP_FILENAME HELP_MENU_ITEM)
  set(_TOVAN_RECORD_IMAGES ICON SPLASH_SCREEN)
  set(_TOVAN_RECORD_MAX_TEXT 4096)
  set(_TOVAN_RECORD_MAX_SIZE 33554432)
endmacro()

function(_tovan_record_key keyword out)
  if(keyword STREQUAL "ICON")
    set(${out} icon_16x16 PARENT_SCOPE)
  else()
    string(TOLOWER "${keyword}" key)
    set(${out} ${key} PARENT_SCOPE)
  endif()
endfunction()

# The number a Qt version such as "6.4.2" has as QT_VERSION (0x060402).
function(_tovan_record_qt_version text out_number)
  if(NOT text MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)")
    message(FATAL_ERROR "\"${text}\" is no Qt version; give QT_VERSION and QT_VERSION_STR")
  endif()
  math(EXPR number "${CMAKE_MATCH_1} * 65536 + ${CMAKE_MATCH_2} * 256 + ${CMAKE_MATCH_3}")
  set(${out_number} ${number} PARENT_SCOPE)
endfunction()

# Refuses anything but a decimal integer of 32 bits.
function(_tovan_record_check_integer context keyword value)
  if(value MATCHES "^-?0*([0-9]+)$")
    string(LENGTH "${CMAKE_MATCH_1}" digits)
    if(digits LESS 11)
      math(EXPR number "${value}")
      if(NOT number GREATER 2147483647 AND NOT number LESS -2147483648)
        return()
      endif()
    endif()
    message(FATAL_ERROR "${context}: ${keyword} ${value} does not fit in 32 bits "
      "(-2147483648 to 2147483647)")
  endif()
  message(FATAL_ERROR "${context}: ${keyword} must be a decimal integer, not \"${value}\"")
endfunction()

# A text, given by its bytes in hexadecimal, must be UTF-8 (no overlong
# forms, no surrogates, nothing above U+10FFFF: what the console's reader
# accepts) of at most 4096 bytes.
function(_tovan_record_check_text context keyword hex)
  _tovan_record_keywords()
  string(LENGTH "${hex}" digits)
  math(EXPR bytes "${digits} / 2")
  if(bytes GREATER _TOVAN_RECORD_MAX_TEXT)
    message(FATAL_ERROR "${context}: ${keyword} is ${bytes} bytes long; "
      "a text may have at most ${_TOVAN_RECORD_MAX_TEXT} bytes")
  endif()
  # Every valid sequence is taken away, from the first byte on: a text is
  # UTF-8 when nothing is left.
  set(c "[89ab][0-9a-f]")
  string(REGEX REPLACE
    "[0-7][0-9a-f]|(c[2-9a-f]|d[0-9a-f])${c}|e0[ab][0-9a-f]${c}|(e[1-9a-cef])${c}${c}|ed[89][0-9a-f]${c}|f0(9[0-9a-f]|[ab][0-9a-f])${c}${c}|f[1-3]${c}${c}${c}|f48[0-9a-f]${c}${c}"
    "" rest "${hex}")
  if(NOT rest STREQUAL "")
    message(FATAL_ERROR "${context}: ${keyword} is not UTF-8 text")
  endif()
endfunction()

# An image must be a file that is not empty and fits into a record.
function(_tovan_record_check_image context keyword path)
  _tovan_record_keywords()
  if(IS_DIRECTORY "${path}")
    message(FATAL_ERROR "${context}: the ${keyword} file ${path} is a folder")
  endif()
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${context}: the ${keyword} file ${path} does not exist")
  endif()
  file(SIZE "${path}" size)
  if(size EQUAL 0)
    message(FATAL_ERROR "${context}: the ${keyword} file ${path} is empty")
  endif()
  if(size GREATER _TOVAN_RECORD_MAX_SIZE)
    message(FATAL_ERROR "${context}: the ${keyword} file ${path} is ${size} bytes long; "
      "a record may have at most ${_TOVAN_RECORD_MAX_SIZE} bytes")
  endif()
endfunction()

# Checks the variables <prefix><keyword> in the caller's scope: the integers
# (ID, ...) as given, each text as <prefix><keyword>_HEX (its bytes in
# hexadecimal), the images (ICON, ...) as absolute paths.
macro(_tovan_record_check_all context prefix)
  _tovan_record_keywords()
  foreach(_tovan_keyword IN ITEMS ID MAJOR_VERSION MINOR_VERSION NAME_HEX)
    if(NOT DEFINED ${prefix}${_tovan_keyword} OR "${${prefix}${_tovan_keyword}}" STREQUAL "")
      string(REPLACE "_HEX" "" _tovan_keyword "${_tovan_keyword}")
      message(FATAL_ERROR "${context}: ${_tovan_keyword} is missing; "
        "ID, MAJOR_VERSION, MINOR_VERSION and NAME are required")
    endif()
  endforeach()
  foreach(_tovan_keyword IN LISTS _TOVAN_RECORD_INTEGERS)
    if(DEFINED ${prefix}${_tovan_keyword})
      _tovan_record_check_integer("${context}" ${_tovan_keyword} "${${prefix}${_tovan_keyword}}")
    endif()
  endforeach()
  foreach(_tovan_keyword IN LISTS _TOVAN_RECORD_TEXTS)
    if(DEFINED ${prefix}${_tovan_keyword}_HEX)
      _tovan_record_check_text("${context}" ${_tovan_keyword} "${${prefix}${_tovan_keyword}_HEX}")
    endif()
  endforeach()
  foreach(_tovan_keyword IN LISTS _TOVAN_RECORD_IMAGES)
    if(DEFINED ${prefix}${_tovan_keyword})
      _tovan_record_check_image("${context}" ${_tovan_keyword} "${${prefix}${_tovan_keyword}}")
    endif()
  endforeach()
endmacro()

# A bracket argument that holds the value as it is, whatever it contains.
function(_tovan_record_bracket value out)
  set(eq "=")
  while(value MATCHES "]${eq}]" OR value MATCHES "]${eq}$")
    string(APPEND eq "=")
  endwhile()
  set(${out} "[${eq}[${value}]${eq}]" PARENT_SCOPE)
endfunction()

function(tovan_plugin_metadata target)
  _tovan_record_keywords()
  set(context "tovan_plugin_metadata(${target})")
  if(NOT TARGET "${target}")
    message(FATAL_ERROR "${context}: there is no target ${target}")
  endif()
  get_target_property(aliased "${target}" ALIASED_TARGET)
  if(aliased)
    set(target "${aliased}")
  endif()
  get_target_property(type "${target}" TYPE)
  if(NOT type STREQUAL "MODULE_LIBRARY" AND NOT type STREQUAL "SHARED_LIBRARY")
    message(FATAL_ERROR "${context}: ${target} is a ${type}; the record belongs to a plug-in "
      "module (add_library(${target} MODULE ...))")
  endif()
  get_target_property(done "${target}" TOVAN_PLUGIN_METADATA)
  if(done)
    message(FATAL_ERROR "${context}: called a second time; a module has one record")
  endif()

  cmake_parse_arguments(PARSE_ARGV 1 ARG ""
    "${_TOVAN_RECORD_INTEGERS};${_TOVAN_RECORD_TEXTS};${_TOVAN_RECORD_IMAGES}" "")
  if(ARG_UNPARSED_ARGUMENTS)
    list(JOIN ARG_UNPARSED_ARGUMENTS " " unknown)
    string(REPLACE ";" ", " keywords
      "${_TOVAN_RECORD_INTEGERS};${_TOVAN_RECORD_TEXTS};${_TOVAN_RECORD_IMAGES}")
    message(FATAL_ERROR "${context}: unknown argument(s) \"${unknown}\"; "
      "the keywords are ${keywords}, each followed by its value")
  endif()
  if(ARG_KEYWORDS_MISSING_VALUES)
    list(JOIN ARG_KEYWORDS_MISSING_VALUES ", " missing)
    message(FATAL_ERROR "${context}: no value after ${missing}")
  endif()
  # A keyword given an empty value leaves its variable undefined in some
  # versions of CMake: it counts as given, as "" (a text then is empty, not
  # the default; an integer or an image is refused).
  set(i 1)
  while(i LESS ARGC)
    set(argument "${ARGV${i}}")
    if(argument IN_LIST _TOVAN_RECORD_INTEGERS OR argument IN_LIST _TOVAN_RECORD_TEXTS
       OR argument IN_LIST _TOVAN_RECORD_IMAGES)
      if(NOT DEFINED ARG_${argument})
        set(ARG_${argument} "")
      endif()
    endif()
    math(EXPR i "${i} + 1")
  endwhile()

  if(NOT DEFINED ARG_QT_VERSION_STR OR NOT DEFINED ARG_QT_VERSION)
    if(DEFINED Qt6Core_VERSION)
      set(qt "${Qt6Core_VERSION}")
    elseif(DEFINED Qt6_VERSION)
      set(qt "${Qt6_VERSION}")
    else()
      message(FATAL_ERROR "${context}: no Qt 6 found to take QT_VERSION and QT_VERSION_STR "
        "from; call find_package(Qt6 COMPONENTS Core) first, or give both")
    endif()
    _tovan_record_qt_version("${qt}" qt_number)
    if(NOT DEFINED ARG_QT_VERSION)
      set(ARG_QT_VERSION ${qt_number})
    endif()
    if(NOT DEFINED ARG_QT_VERSION_STR)
      set(ARG_QT_VERSION_STR "${qt}")
    endif()
  endif()
  foreach(keyword IN LISTS _TOVAN_RECORD_IMAGES)
    if(DEFINED ARG_${keyword})
      if(ARG_${keyword} STREQUAL "")
        message(FATAL_ERROR "${context}: ${keyword} names no file")
      endif()
      get_filename_component(ARG_${keyword} "${ARG_${keyword}}" ABSOLUTE
        BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
  endforeach()
  foreach(keyword IN LISTS _TOVAN_RECORD_TEXTS)
    if(DEFINED ARG_${keyword})
      string(HEX "${ARG_${keyword}}" ARG_${keyword}_HEX)
    endif()
  endforeach()
  _tovan_record_check_all("${context}" ARG_)

  # The arguments go to the generator in a file, which is rewritten only
  # when they change: a change, and only a change, makes a new record. Texts
  # travel in hexadecimal, so that no character of theirs means anything to
  # CMake on the way.
  string(MAKE_C_IDENTIFIER "${target}" name)
  set(folder "${CMAKE_CURRENT_BINARY_DIR}/tovan_plugin_metadata")
  set(arguments "${folder}/${name}.cmake")
  set(output "${folder}/${name}_record.cpp")
  set(content "# The arguments of tovan_plugin_metadata(${target}), for TovanPluginRecordGenerate.cmake.\n")
  set(images "")
  foreach(keyword IN LISTS _TOVAN_RECORD_INTEGERS)
    if(DEFINED ARG_${keyword})
      string(APPEND content "set(${keyword} ${ARG_${keyword}})\n")
    endif()
  endforeach()
  foreach(keyword IN LISTS _TOVAN_RECORD_TEXTS)
    if(DEFINED ARG_${keyword})
      string(APPEND content "set(${keyword}_HEX \"${ARG_${keyword}_HEX}\")\n")
    endif()
  endforeach()
  foreach(keyword IN LISTS _TOVAN_RECORD_IMAGES)
    if(DEFINED ARG_${keyword})
      _tovan_record_bracket("${ARG_${keyword}}" quoted)
      string(APPEND content "set(${keyword} ${quoted})\n")
      list(APPEND images "${ARG_${keyword}}")
    endif()
  endforeach()
  set(previous "")
  if(EXISTS "${arguments}")
    file(READ "${arguments}" previous)
  endif()
  if(NOT previous STREQUAL content)
    file(WRITE "${arguments}" "${content}")
  endif()

  set(generator "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/TovanPluginRecordGenerate.cmake")
  add_custom_command(OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" "-DARGUMENTS=${arguments}" "-DOUTPUT=${output}" -P "${generator}"
    DEPENDS "${arguments}" ${images} "${generator}" "${CMAKE_CURRENT_FUNCTION_LIST_FILE}"
    COMMENT "Writing the metadata record of ${target}"
    VERBATIM)
  target_sources("${target}" PRIVATE "${output}")
  # Nothing in it for moc or uic.
  set_source_files_properties("${output}" PROPERTIES GENERATED ON SKIP_AUTOGEN ON)
  set_property(TARGET "${target}" PROPERTY TOVAN_PLUGIN_METADATA ON)
endfunction()

cmake_policy(POP)
