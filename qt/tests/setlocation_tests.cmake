# Where the sets are read and written, and what a save may replace, on the real file system.
passgen_test(SetLocationTest QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/SetLocationTest.cpp LIBS passgen::qt)
