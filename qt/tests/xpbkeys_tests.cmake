passgen_test(XpBKeysTest SOURCES ${CMAKE_CURRENT_LIST_DIR}/XpBKeysTest.cpp LIBS passgen::qt)
