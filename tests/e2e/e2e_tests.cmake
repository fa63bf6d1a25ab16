# Each script starts its own X server on a display the server picks, so they may run in parallel.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  foreach(name files settings screens install save_failures desktop session huge_sets startup long_line_edit)
    add_test(NAME e2e_${name}
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/test_${name}.py $<TARGET_FILE:passgen>
              ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(e2e_${name} PROPERTIES LABELS e2e TIMEOUT 300)
  endforeach()
else()
  message(WARNING "No Python 3: the end-to-end tests are left out")
endif()
