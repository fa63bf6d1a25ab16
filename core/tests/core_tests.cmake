passgen_test(LineSplitterTest SOURCES ${CMAKE_CURRENT_LIST_DIR}/LineSplitterTest.cpp LIBS passgen::core)
passgen_test(CharacterFilesTest SOURCES ${CMAKE_CURRENT_LIST_DIR}/CharacterFilesTest.cpp LIBS passgen::core)
passgen_test(GeneratePasswordTest SOURCES ${CMAKE_CURRENT_LIST_DIR}/GeneratePasswordTest.cpp LIBS passgen::core)
