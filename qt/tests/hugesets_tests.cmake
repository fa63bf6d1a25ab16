passgen_test(LongLineEditTest QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/LongLineEditTest.cpp
  LIBS passgen::qt Qt6::Test)
passgen_test(HugeSetsTest QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/HugeSetsTest.cpp
  LIBS passgen::qt Qt6::Test)
