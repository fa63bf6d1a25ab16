# The long one-line field's editing on a 100 MB text against the QString work it cannot avoid.
find_package(benchmark REQUIRED)

add_executable(bench_long_line_edit ${CMAKE_CURRENT_LIST_DIR}/long_line_edit.cpp)
target_link_libraries(bench_long_line_edit PRIVATE passgen::qt benchmark::benchmark
  passgen_warnings)
