# Connect path timings. Needs the test fixtures (greeting server, good.dll).
if(TARGET tovan_testfixtures AND TARGET tovan_probe)
  add_executable(bench_probe ${CMAKE_CURRENT_LIST_DIR}/bench_probe.cpp)
  target_link_libraries(bench_probe PRIVATE tovan_probe tovan_testfixtures tovan_strict Qt6::Core)
  set_target_properties(bench_probe PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench
    INSTALL_RPATH "\$ORIGIN/../bin")
endif()
