# Connect workflow, unload and reconnect, driven through the main window
# against the fixture modules and a loopback greeting server.
tovan_add_test(tst_connectworkflow
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_connectworkflow.cpp ${CMAKE_CURRENT_LIST_DIR}/consolefixture.h
  LIBS tadmin_core tovan_testfixtures tovan_testcommon)
tovan_add_test(tst_pluginunload
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pluginunload.cpp ${CMAKE_CURRENT_LIST_DIR}/consolefixture.h
  LIBS tadmin_core tovan_testfixtures tovan_testcommon)
