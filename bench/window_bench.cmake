# The real main window's Generate press paired with the bare keystream floor.
find_package(benchmark REQUIRED)

add_executable(bench_window ${CMAKE_CURRENT_LIST_DIR}/window_bench.cpp)
target_link_libraries(bench_window PRIVATE passgen::qt passgen::random PkgConfig::SODIUM
  benchmark::benchmark passgen_warnings)
