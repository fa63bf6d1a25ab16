# Run by cpack twice: before the .deb is made (CPACK_PROJECT_CONFIG_FILE) and after
# (CPACK_POST_BUILD_SCRIPTS). Without dpkg-shlibdeps CPack would quietly write only the
# hand-written Depends, and the package would install without the libraries it links.
if(NOT CPACK_PACKAGE_FILES)
  foreach(tool dpkg-shlibdeps file)
    find_program(tool_path_${tool} ${tool})
    if(NOT tool_path_${tool})
      message(FATAL_ERROR "The .deb needs ${tool} to compute its Depends: "
        "scripts/deps.sh package installs it (packages dpkg-dev and file)")
    endif()
  endforeach()
else()
  # Every linked program needs libc6; a Depends without it was not computed.
  foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    execute_process(COMMAND dpkg-deb -f ${deb} Depends OUTPUT_VARIABLE depends
      OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed OR NOT depends MATCHES "(^|[ ,])libc6[ ,(]")
      file(REMOVE ${deb})
      message(FATAL_ERROR "${deb}: its Depends were not computed (${depends}); removed")
    endif()
  endforeach()
endif()
