# Build options shared by every target of the project.

option(PASSGEN_WERROR "Treat compiler warnings as errors" OFF)
option(PASSGEN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# The project's warnings, linked privately by each of its targets so that nothing outside the
# project (system headers, imported targets) is compiled with them.
add_library(passgen_warnings INTERFACE)
target_compile_options(passgen_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(PASSGEN_WERROR)
  target_compile_options(passgen_warnings INTERFACE -Werror)
endif()

# Every object of a process has to be instrumented alike, so the sanitizers go on the whole build.
if(PASSGEN_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${sanitizers})
  add_link_options(${sanitizers})
endif()

# Fails the configuration when a target compiled from the project's sources does not link
# passgen_warnings. Call once, after every folder has been added.
function(passgen_check_warnings)
  set(dirs ${PROJECT_SOURCE_DIR})
  set(missing)
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
        get_target_property(links ${target} LINK_LIBRARIES)
        if(NOT "passgen_warnings" IN_LIST links)
          list(APPEND missing ${target})
        endif()
      endif()
    endforeach()
  endwhile()
  if(missing)
    message(FATAL_ERROR "Targets without passgen_warnings (link it PRIVATE): ${missing}")
  endif()
endfunction()
