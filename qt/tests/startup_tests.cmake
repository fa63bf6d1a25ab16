# The choice of installed families for the design's faces, which keeps font fallback searches out
# of the start-up.
passgen_test(FontFamilyTest QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/FontFamilyTest.cpp LIBS passgen::qt)
