# The real file layer under failing file systems, and a save killed part way.
set(faults_dir ${CMAKE_CURRENT_LIST_DIR})

passgen_test(FileFaultsTest QT SOURCES ${faults_dir}/FileFaultsTest.cpp ${faults_dir}/FailingSync.cpp
  LIBS passgen::qt
  LABELS faults)

add_executable(faults_saver ${faults_dir}/KilledSaveHelper.cpp)
target_link_libraries(faults_saver PRIVATE passgen::qt passgen_test_support passgen_warnings)
passgen_test(KilledSaveTest QT SOURCES ${faults_dir}/KilledSaveTest.cpp LIBS passgen::qt
  LABELS faults)
target_compile_definitions(KilledSaveTest PRIVATE FAULTS_SAVER="$<TARGET_FILE:faults_saver>")
add_dependencies(KilledSaveTest faults_saver)
