passgen_test(ColorValueTest SOURCES ${CMAKE_CURRENT_LIST_DIR}/ColorValueTest.cpp LIBS passgen::platform)
