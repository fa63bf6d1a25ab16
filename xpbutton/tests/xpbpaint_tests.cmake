passgen_test(ColorsTest
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ColorsTest.cpp
  LIBS passgen::xpbutton)
passgen_test(LayoutTest
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LayoutTest.cpp
  LIBS passgen::xpbutton)
passgen_test(PaintTest
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PaintTest.cpp
  LIBS passgen::xpbutton)
