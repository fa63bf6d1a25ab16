passgen_test(PasswordStrengthTest SOURCES ${CMAKE_CURRENT_LIST_DIR}/PasswordStrengthTest.cpp LIBS passgen::core)
