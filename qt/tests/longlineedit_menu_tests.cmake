# The long one-line field's context menu, in the words Qt's translations give a Russian user.
passgen_test(LongLineEditMenuTest QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/LongLineEditMenuTest.cpp
  LIBS passgen::qt Qt6::Test)
set_tests_properties(LongLineEditMenuTest PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=ru_RU.UTF-8;LC_ALL=ru_RU.UTF-8;LANGUAGE=ru")
