tovan_add_test(tst_serverprobe
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_serverprobe.cpp
  LIBS tovan_probe tovan_testfixtures tovan_testcommon)
tovan_add_test(tst_pluginregistry
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pluginregistry.cpp
  LIBS tovan_probe tovan_testfixtures tovan_testcommon Qt6::Gui)
