# libFuzzer targets for the bookmark file reader and decodeLine. The reader's
# sources are built again here with coverage instrumentation.
set(_bm ${PROJECT_SOURCE_DIR}/bookmarks)
add_library(tovan_bookmarks_fuzzcore STATIC
  ${_bm}/bookmarkcipher.cpp ${_bm}/bookmarkstore.cpp ${_bm}/bookmarkfile.cpp)
target_include_directories(tovan_bookmarks_fuzzcore PUBLIC ${_bm})
target_compile_options(tovan_bookmarks_fuzzcore PUBLIC -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
target_link_libraries(tovan_bookmarks_fuzzcore PUBLIC Qt6::Core PkgConfig::NETTLE PRIVATE tovan_strict)
set_target_properties(tovan_bookmarks_fuzzcore PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

foreach(name fuzz_bookmarkfile fuzz_decodeline)
  add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE tovan_bookmarks_fuzzcore tovan_strict)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endforeach()
