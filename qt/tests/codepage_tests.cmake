# The set fields' refusal of characters the set files cannot hold.
find_package(Qt6 REQUIRED COMPONENTS Test)
passgen_test(CodePageGuardTest QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/CodePageGuardTest.cpp
  LIBS passgen::qt Qt6::Test)
