passgen_test(QtSurfaceTest QT
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/QtSurfaceTest.cpp
  LIBS passgen::qt)
passgen_test(QtSysColorsTest QT
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/QtSysColorsTest.cpp
  LIBS passgen::qt)
