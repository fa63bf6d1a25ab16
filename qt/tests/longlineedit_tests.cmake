passgen_test(LongLineEditTest QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/LongLineEditTest.cpp
  LIBS passgen::qt Qt6::Test)
