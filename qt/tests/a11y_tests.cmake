find_package(Qt6 REQUIRED COMPONENTS Test)
passgen_test(AccessibilityTest QT
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AccessibilityTest.cpp
  LIBS passgen::qt Qt6::Test)
