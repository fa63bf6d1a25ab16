# Behaviour of the two windows: number reading, field correction, main window and dialog.
foreach(test NumberTextTest InfoLineTest SanitizeCountTest frmMainTest frmSetupTest)
  passgen_test(${test} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${test}.cpp LIBS passgen::windows)
endforeach()
