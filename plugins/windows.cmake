# Progress window and connection failure dialog.
add_library(tovan_connectui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/wndprogress.h
  ${CMAKE_CURRENT_LIST_DIR}/wndprogress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tdlgfailed.h
  ${CMAKE_CURRENT_LIST_DIR}/tdlgfailed.cpp
  ${CMAKE_CURRENT_LIST_DIR}/connectfailure.h
  ${CMAKE_CURRENT_LIST_DIR}/connectfailure.cpp
  ${PROJECT_SOURCE_DIR}/forms/tdlgfailed.ui)
set_target_properties(tovan_connectui PROPERTIES AUTOUIC_OPTIONS "--connections;pmf")
target_include_directories(tovan_connectui PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tovan_connectui
  PUBLIC tovansdk tovan_common Qt6::Widgets tovan_images
  PRIVATE tovan_strict)
