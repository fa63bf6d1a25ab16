passgen_test(CaptionTest
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CaptionTest.cpp
  LIBS passgen::xpbutton)
