passgen_test(QtFilesTest QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/QtFilesTest.cpp LIBS passgen::platform_qt)
passgen_test(QtEventLoopTest QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/QtEventLoopTest.cpp LIBS passgen::platform_qt)
passgen_test(SodiumRandomTest SOURCES ${CMAKE_CURRENT_LIST_DIR}/SodiumRandomTest.cpp LIBS passgen::platform_qt)
