# The same checks at device pixel ratio 1 and 2: the strikes exist only at the design size.
find_package(Qt6 REQUIRED COMPONENTS Test)
passgen_test(DesignTextTest QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/DesignTextTest.cpp
  LIBS passgen::qt Qt6::Test)
add_test(NAME DesignTextTest2x COMMAND DesignTextTest)
set_tests_properties(DesignTextTest2x PROPERTIES LABELS qt TIMEOUT 300
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2")
