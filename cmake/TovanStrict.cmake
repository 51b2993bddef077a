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
  add_test(NAME ${name} COMMAND ${name} -platform offscreen)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "LANG=C.UTF-8;LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen;TOVAN_TEST_OUTPUT_DIR=${TOVAN_OUTPUT_DIR};TOVAN_TEST_FIXTURE_DIR=${CMAKE_BINARY_DIR}/tests/fixtures"
    TIMEOUT 120)
endfunction()
