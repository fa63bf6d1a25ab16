passgen_test(QtServicesTest QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/QtServicesTest.cpp LIBS passgen::platform_qt)
