# passgen_library(<name> SOURCES ... [LIBS ...]): a static library of the listed files of the
# current folder, with the repository root as include root: headers are included as
# "folder/File.h".
function(passgen_library name)
  cmake_parse_arguments(L "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_LIBS} PRIVATE passgen_warnings)
  add_library(passgen::${name} ALIAS ${name})
endfunction()
