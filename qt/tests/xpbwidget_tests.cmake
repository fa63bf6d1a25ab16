find_package(Qt6 REQUIRED COMPONENTS Test)
passgen_test(XpBWidgetTest QT
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/XpBWidgetTest.cpp
  LIBS passgen::qt Qt6::Test)
