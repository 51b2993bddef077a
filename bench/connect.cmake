# Connect path timings. Needs the test fixtures (greeting server, good.dll).
if(TARGET tovan_testfixtures AND TARGET tovan_probe)
  add_executable(bench_probe ${CMAKE_CURRENT_LIST_DIR}/bench_probe.cpp)
  target_link_libraries(bench_probe PRIVATE tovan_probe tovan_testfixtures tovan_strict Qt6::Core)
  set_target_properties(bench_probe PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench
    INSTALL_RPATH "\$ORIGIN/../bin")
endif()

# The whole connection through the main window, to good.dll's main function.
# It loads good.dll from the fixture folder, so the fixture modules are built
# first; it makes its own temporary HOME and runs headless.
if(TARGET tovan_testfixtures AND TARGET tovan_fixture_modules AND TARGET tadmin_core)
  add_executable(bench_connect ${CMAKE_CURRENT_LIST_DIR}/bench_connect.cpp)
  target_link_libraries(bench_connect PRIVATE tadmin_core tovan_testfixtures tovan_strict Qt6::Widgets)
  set_target_properties(bench_connect PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench
    INSTALL_RPATH "\$ORIGIN/../bin")
  add_dependencies(bench_connect tovan_fixture_modules)
  add_custom_target(run_bench_connect
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:bench_connect>
    DEPENDS bench_connect
    USES_TERMINAL)
endif()
