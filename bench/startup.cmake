# Start-up time and peak memory of passgen beside a bare Qt window with the same controls,
# measured by startup.sh. Both live in bench/startup/ of the build, out of the bench_* glob of
# run-all: they are whole programs, not Google Benchmark ones.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb xcb-damage)

add_executable(bench_bare_window ${CMAKE_CURRENT_LIST_DIR}/startup/BareWindow.cpp)
target_link_libraries(bench_bare_window PRIVATE Qt6::Widgets passgen_warnings)

# Execs a program and times it to the mapping of its window and to its first frame, on a raw X
# connection.
add_executable(startup_probe ${CMAKE_CURRENT_LIST_DIR}/startup/StartupProbe.cpp)
target_link_libraries(startup_probe PRIVATE PkgConfig::XCB passgen_warnings)

set_target_properties(bench_bare_window startup_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY
  ${CMAKE_CURRENT_BINARY_DIR}/startup)
