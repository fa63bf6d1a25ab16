find_package(Qt6 REQUIRED COMPONENTS Test)
passgen_test(QtServicesTest QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/QtServicesTest.cpp LIBS passgen::qt)
passgen_test(FormBuilderTest QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/FormBuilderTest.cpp
  LIBS passgen::qt Qt6::Test)
passgen_test(WindowsTest QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/WindowsTest.cpp LIBS passgen::qt Qt6::Test)
