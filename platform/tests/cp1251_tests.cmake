passgen_test(Cp1251Test SOURCES ${CMAKE_CURRENT_LIST_DIR}/Cp1251Test.cpp LIBS passgen::platform)
