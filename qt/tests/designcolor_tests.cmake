passgen_test(DesignColorTest QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/DesignColorTest.cpp LIBS passgen::qt)
