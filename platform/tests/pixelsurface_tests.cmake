passgen_test(PixelSurfaceTest
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PixelSurfaceTest.cpp
  LIBS passgen::platform)
