tovan_add_test(tst_wndprogress
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_wndprogress.cpp
  LIBS tovan_connectui tovan_testcommon)
tovan_add_test(tst_tdlgfailed
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_tdlgfailed.cpp
  LIBS tovan_connectui tovan_testcommon)
