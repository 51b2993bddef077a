# Bookmark file load/save and cipher throughput.
add_executable(bench_bookmarks ${CMAKE_CURRENT_LIST_DIR}/bench_bookmarks.cpp)
target_link_libraries(bench_bookmarks PRIVATE tovan_bookmarks tovan_strict Qt6::Core)
set_target_properties(bench_bookmarks PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench
  INSTALL_RPATH "\$ORIGIN/../bin")
