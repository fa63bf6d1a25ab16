# A 100 MB simbols and a 1 MB excluds through start-up, one 999 x 999 Generate and shutdown.
find_package(benchmark REQUIRED)

add_executable(bench_huge_input ${CMAKE_CURRENT_LIST_DIR}/huge_input.cpp)
target_link_libraries(bench_huge_input PRIVATE passgen::qt benchmark::benchmark passgen_warnings)
