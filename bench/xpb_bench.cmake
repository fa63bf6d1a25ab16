# The button's full repaint on the real Qt surface, interleaved with Qt's own push button of the
# same size.
find_package(benchmark REQUIRED)

add_executable(bench_xpb ${CMAKE_CURRENT_LIST_DIR}/xpb_bench.cpp)
target_link_libraries(bench_xpb PRIVATE passgen::xpbutton passgen::qt benchmark::benchmark passgen_warnings)
