passgen_test(PassPoolTest SOURCES ${CMAKE_CURRENT_LIST_DIR}/PassPoolTest.cpp LIBS passgen::core)
