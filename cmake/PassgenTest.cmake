# Each test ends within a few times its usual run, so that a hang fails in seconds instead of
# holding a CI slot. By default a test gets the longest timeout of its labels that have one; a
# test that takes longer names its own TIMEOUT (seconds, a few times its run in the test preset).
# Slower builds scale every timeout by PASSGEN_TEST_TIMEOUT_SCALE (the sanitize preset sets it).
set(PASSGEN_TEST_TIMEOUT_SCALE 1 CACHE STRING "Factor on every test's timeout, for slower builds")
set(PASSGEN_TEST_TIMEOUT_unit 10)
set(PASSGEN_TEST_TIMEOUT_fuzz 10)
set(PASSGEN_TEST_TIMEOUT_qt 30)
set(PASSGEN_TEST_TIMEOUT_faults 60)
set(PASSGEN_TEST_TIMEOUT_e2e 60)
set(PASSGEN_TEST_TIMEOUT_package 60)

# passgen_test_timeout(<test> "<seconds or empty>" <label>...): sets the test's timeout.
function(passgen_test_timeout test seconds)
  if(NOT seconds)
    set(seconds 0)
    foreach(label IN LISTS ARGN)
      if(DEFINED PASSGEN_TEST_TIMEOUT_${label} AND PASSGEN_TEST_TIMEOUT_${label} GREATER seconds)
        set(seconds ${PASSGEN_TEST_TIMEOUT_${label}})
      endif()
    endforeach()
  endif()
  if(NOT seconds)
    message(FATAL_ERROR "${test}: give it a TIMEOUT; none of its labels (${ARGN}) has one")
  endif()
  math(EXPR seconds "${seconds} * ${PASSGEN_TEST_TIMEOUT_SCALE}")
  set_tests_properties(${test} PROPERTIES TIMEOUT ${seconds})
endfunction()

# passgen_test(<name> SOURCES ... LIBS ... [QT] [LABELS ...] [ENVIRONMENT ...] [TIMEOUT s])
# One executable per test file, run by ctest. QT tests get a QApplication main and the
# offscreen platform; plain tests link GoogleTest's own main.
# Every test may use the fakes of passgen_test_support. GoogleMock is not linked: a test that
# uses it lists GTest::gmock in its LIBS.
function(passgen_test name)
  cmake_parse_arguments(T "QT" "TIMEOUT" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} passgen_test_support GTest::gtest passgen_warnings)
  if(T_QT)
    target_link_libraries(${name} PRIVATE passgen_qt_test_main)
    set(qt QT)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    set(qt)
  endif()
  passgen_test_run(${name} ${name} ${qt} LABELS ${T_LABELS} ENVIRONMENT ${T_ENVIRONMENT}
    TIMEOUT ${T_TIMEOUT})
endfunction()

# passgen_test_run(<name> <executable> [QT] [LABELS ...] [ENVIRONMENT ...] [TIMEOUT s])
# A run of a test executable under ctest; called once more for the same executable it runs it in
# another environment (e.g. another scale factor). ENVIRONMENT adds to the offscreen platform.
function(passgen_test_run name executable)
  cmake_parse_arguments(T "QT" "TIMEOUT" "LABELS;ENVIRONMENT" ${ARGN})
  add_test(NAME ${name} COMMAND ${executable})
  set(labels ${T_LABELS})
  set(environment ${T_ENVIRONMENT})
  if(T_QT)
    list(APPEND labels qt)
    # Offscreen on Windows finds no fonts (it looks for them in Qt's own lib/fonts, which Qt no
    # longer ships): the Windows tests use the real platform, under Wine on an X display, with
    # the font engine the program chooses (qt/FontEngineWindows.cpp).
    if(WIN32)
      list(PREPEND environment QT_QPA_PLATFORM=windows:fontengine=freetype)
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
  set_tests_properties(${name} PROPERTIES LABELS "${labels}")
  passgen_test_timeout(${name} "${T_TIMEOUT}" ${labels})
  if(environment)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
  endif()
  if(T_QT AND WIN32)
    # One desktop for all: the clipboard, the active window and the pointer are shared.
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK desktop)
  endif()
endfunction()
