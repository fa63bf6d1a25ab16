passgen_test(FormDesignTest SOURCES ${CMAKE_CURRENT_LIST_DIR}/FormDesignTest.cpp LIBS passgen::windows)
