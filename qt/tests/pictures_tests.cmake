passgen_test(PicturesTest QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/PicturesTest.cpp LIBS passgen::qt)
# The same pictures on a button of a high-density screen.
passgen_test(PictureScaleTest QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/PictureScaleTest.cpp
  LIBS passgen::qt)
set_property(TEST PictureScaleTest APPEND PROPERTY ENVIRONMENT QT_SCALE_FACTOR=2)
