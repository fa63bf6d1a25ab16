# The generation core: the batch against the keystream floor, pool filter and file loading at
# four sizes, and the whole-process batch.
find_package(benchmark REQUIRED)

add_executable(bench_core ${CMAKE_CURRENT_LIST_DIR}/core_bench.cpp)
target_link_libraries(bench_core PRIVATE passgen::core passgen::qt PkgConfig::SODIUM benchmark::benchmark passgen_warnings)

# 999 passwords of 999 characters on stdout (or the floor's, with --floor), timed against
# pwgen -sy by batch-vs-pwgen.sh.
add_executable(passgen_batch ${CMAKE_CURRENT_LIST_DIR}/passgen_batch.cpp)
target_link_libraries(passgen_batch PRIVATE passgen::core passgen::qt PkgConfig::SODIUM benchmark::benchmark passgen_warnings)
