# Qt's translations under a Russian locale.
passgen_test(TranslationsTest QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/TranslationsTest.cpp LIBS passgen::qt)
set_tests_properties(TranslationsTest PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=ru_RU.UTF-8;LC_ALL=ru_RU.UTF-8;LANGUAGE=ru")
