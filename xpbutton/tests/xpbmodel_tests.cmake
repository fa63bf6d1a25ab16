passgen_test(XpBModelTest
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/XpBModelTest.cpp
  LIBS passgen::xpbutton)
passgen_test(XpBInteractionTest
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/XpBInteractionTest.cpp
  LIBS passgen::xpbutton)
