passgen_test(StrengthTextTest SOURCES ${CMAKE_CURRENT_LIST_DIR}/StrengthTextTest.cpp LIBS passgen::windows)
