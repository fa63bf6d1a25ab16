passgen_test(PicturesTest QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/PicturesTest.cpp LIBS passgen::qt)
