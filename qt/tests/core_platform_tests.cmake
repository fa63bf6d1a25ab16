passgen_test(QtFilesTest QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/QtFilesTest.cpp LIBS passgen::qt)
passgen_test(QtEventLoopTest QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/QtEventLoopTest.cpp LIBS passgen::qt)
