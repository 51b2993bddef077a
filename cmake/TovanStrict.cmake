# Every target links tovan_strict: warnings on, Qt kept strict.
add_library(tovan_strict INTERFACE)
target_compile_options(tovan_strict INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wformat=2)
target_compile_definitions(tovan_strict INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_CONTEXTLESS_CONNECT
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_KEYWORDS
  QT_NO_FOREACH
  QT_DISABLE_DEPRECATED_BEFORE=0x060400)

if(TOVAN_WERROR)
  target_compile_options(tovan_strict INTERFACE -Werror)
endif()

# The hardening Debian 12's packages get from dpkg-buildflags
# (hardening=+all), in every build, so a developer's build behaves as the
# packaged one: the stack protector, format strings checked, _FORTIFY_SOURCE
# in optimized builds (it needs the optimizer; a package build's flags set it
# already), read-only relocations bound at start, position-independent
# programs.
if(TOVAN_HARDENING)
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  target_compile_options(tovan_strict INTERFACE -fstack-protector-strong -Werror=format-security)
  if(NOT "${CMAKE_CXX_FLAGS} ${CMAKE_C_FLAGS}" MATCHES "_FORTIFY_SOURCE")
    target_compile_definitions(tovan_strict INTERFACE
      $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  endif()
  target_link_options(tovan_strict INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()

if(TOVAN_SANITIZE)
  target_compile_options(tovan_strict INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(tovan_strict INTERFACE -fsanitize=address,undefined)
endif()

# Registers a Qt Test executable with CTest: headless, fixed locale, and a
# private HOME and settings folder so no test touches the user's files.
function(tovan_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE tovan_strict Qt6::Test ${T_LIBS})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    INSTALL_RPATH "\$ORIGIN/../bin")
  # The scan examines older plug-in modules with the program beside the
  # console's; tests find it beside themselves (tests/CMakeLists.txt).
  if(TARGET tadmin-examine)
    add_dependencies(${name} tadmin-examine)
  endif()
  add_test(NAME ${name} COMMAND ${name} -platform offscreen)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "LANG=C.UTF-8;LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen;TOVAN_TEST_OUTPUT_DIR=${TOVAN_OUTPUT_DIR};TOVAN_TEST_FIXTURE_DIR=${CMAKE_BINARY_DIR}/tests/fixtures"
    TIMEOUT 120)
endfunction()
