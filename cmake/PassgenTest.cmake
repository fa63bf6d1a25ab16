# passgen_test(<name> SOURCES ... LIBS ... [QT] [LABELS ...])
# One executable per test file, run by ctest. QT tests get a QApplication main and the
# offscreen platform; plain tests link GoogleTest's own main.
# Every test may use the fakes of passgen_test_support. GoogleMock is not linked: a test that
# uses it lists GTest::gmock in its LIBS.
function(passgen_test name)
  cmake_parse_arguments(T "QT" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} passgen_test_support GTest::gtest passgen_warnings)
  if(T_QT)
    target_link_libraries(${name} PRIVATE passgen_qt_test_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set(labels ${T_LABELS})
  if(T_QT)
    list(APPEND labels qt)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    list(APPEND labels unit)
  endif()
  set_tests_properties(${name} PROPERTIES LABELS "${labels}" TIMEOUT 300)
endfunction()
