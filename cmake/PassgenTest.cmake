# passgen_test(<name> SOURCES ... LIBS ... [QT] [LABELS ...] [ENVIRONMENT ...])
# One executable per test file, run by ctest. QT tests get a QApplication main and the
# offscreen platform; plain tests link GoogleTest's own main.
# Every test may use the fakes of passgen_test_support. GoogleMock is not linked: a test that
# uses it lists GTest::gmock in its LIBS.
function(passgen_test name)
  cmake_parse_arguments(T "QT" "" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} passgen_test_support GTest::gtest passgen_warnings)
  if(T_QT)
    target_link_libraries(${name} PRIVATE passgen_qt_test_main)
    set(qt QT)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    set(qt)
  endif()
  passgen_test_run(${name} ${name} ${qt} LABELS ${T_LABELS} ENVIRONMENT ${T_ENVIRONMENT})
endfunction()

# passgen_test_run(<name> <executable> [QT] [LABELS ...] [ENVIRONMENT ...])
# A run of a test executable under ctest; called once more for the same executable it runs it in
# another environment (e.g. another scale factor). ENVIRONMENT adds to the offscreen platform.
function(passgen_test_run name executable)
  cmake_parse_arguments(T "QT" "" "LABELS;ENVIRONMENT" ${ARGN})
  add_test(NAME ${name} COMMAND ${executable})
  set(labels ${T_LABELS})
  set(environment ${T_ENVIRONMENT})
  if(T_QT)
    list(APPEND labels qt)
    # Offscreen on Windows finds no fonts (it looks for them in Qt's own lib/fonts, which Qt no
    # longer ships): the Windows tests use the real platform, under Wine on an X display.
    if(WIN32)
      list(PREPEND environment QT_QPA_PLATFORM=windows)
    else()
      list(PREPEND environment QT_QPA_PLATFORM=offscreen)
    endif()
  else()
    list(APPEND labels unit)
  endif()
  if(WIN32 AND CMAKE_CROSSCOMPILING)
    # Wine keeps the host's QT_* variables out of a Windows process (they are the host Qt's) and
    # passes WINEQT_* under the QT_* names instead.
    list(TRANSFORM environment REPLACE "^QT_" "WINEQT_")
  endif()
  set_tests_properties(${name} PROPERTIES LABELS "${labels}" TIMEOUT 300)
  if(environment)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
  endif()
  if(T_QT AND WIN32)
    # One desktop for all: the clipboard, the active window and the pointer are shared.
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK desktop)
  endif()
endfunction()
