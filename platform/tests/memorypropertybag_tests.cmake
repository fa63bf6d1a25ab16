passgen_test(MemoryPropertyBagTest
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MemoryPropertyBagTest.cpp
  LIBS passgen::platform)
