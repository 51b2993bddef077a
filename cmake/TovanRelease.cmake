# One version and one copyright year for everything that names them.
#
# project(VERSION) is the version; the about dialog, the SDK's CMake and
# pkg-config files, the metainfo and the manual pages take it from there. The
# Debian packages take theirs from debian/changelog, whose latest entry must
# name the same version: a release adds that entry, and the build refuses to
# go on with two versions. The copyright year is the one debian/copyright
# gives for the whole tree (its last year, when it names a range).

set(changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
file(STRINGS ${changelog} entry LIMIT_COUNT 1 REGEX "^[a-z0-9.+-]+ \\(")
if(NOT entry MATCHES "^[a-z0-9.+-]+ \\(([0-9]+:)?([^)-]+)(-[^)]+)?\\)")
  message(FATAL_ERROR "debian/changelog: no version in its first line: ${entry}")
endif()
set(TOVAN_PACKAGE_UPSTREAM_VERSION ${CMAKE_MATCH_2})
if(NOT TOVAN_PACKAGE_UPSTREAM_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "The project's version is ${PROJECT_VERSION}, debian/changelog's latest entry "
    "is ${TOVAN_PACKAGE_UPSTREAM_VERSION}: add a changelog entry for ${PROJECT_VERSION} (dch -v).")
endif()

file(STRINGS ${PROJECT_SOURCE_DIR}/debian/copyright copyright LIMIT_COUNT 1 REGEX "^Copyright: ")
if(NOT copyright MATCHES "^Copyright: ([0-9]+-)?([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "debian/copyright: no year in its first Copyright field: ${copyright}")
endif()
set(TOVAN_COPYRIGHT_YEAR ${CMAKE_MATCH_2})

# Reconfigure when either file changes.
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${changelog} ${PROJECT_SOURCE_DIR}/debian/copyright)
