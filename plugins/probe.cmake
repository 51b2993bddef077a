# Server probe and plug-in registry: no widgets, so tests and benchmarks can
# use them without a main window.
find_package(Threads REQUIRED)

add_library(tovan_probe STATIC
  ${CMAKE_CURRENT_LIST_DIR}/serverprobe.h
  ${CMAKE_CURRENT_LIST_DIR}/serverprobe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pluginregistry.h
  ${CMAKE_CURRENT_LIST_DIR}/pluginregistry.cpp)
target_include_directories(tovan_probe PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tovan_probe
  PUBLIC tovansdk Qt6::Core Threads::Threads
  PRIVATE tovan_strict)
