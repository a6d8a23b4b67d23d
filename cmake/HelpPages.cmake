# The manual as it is installed. The pages in help/ share one head, help/page_head.html:
# a page that starts with the line
#   <!--head NAV: TITLE-->
# gets that head in place of the line, with its title, the way up to qk_help.css and the
# navigation bar of help/navs/NAV.html ("<!--head: TITLE-->" for a page without one).
# Every other file is copied as it is.
#
# Included, it defines qw_help_pages(<target> <folder>): a target that assembles the pages
# into <folder> whenever one of them changes. Run with -P, it does the assembling:
#   cmake -DSOURCE=<help folder> -DDEST=<folder> -P HelpPages.cmake

if(NOT CMAKE_SCRIPT_MODE_FILE)
  function(qw_help_pages target folder)
    set(script ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/help/*)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.stamp)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/help -DDEST=${folder} -P ${script}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${sources} ${script}
      COMMENT "Assembling the manual in ${folder}"
      VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${stamp})
  endfunction()
  return()
endif()

cmake_policy(VERSION 3.25)
# A page left behind by an earlier build must not be installed.
file(REMOVE_RECURSE "${DEST}")
file(READ "${SOURCE}/page_head.html" head)
file(GLOB_RECURSE files RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(file IN LISTS files)
  if(file STREQUAL "page_head.html" OR file MATCHES "^navs/")
    continue()
  endif()
  get_filename_component(folder "${file}" DIRECTORY)
  if(NOT file MATCHES "\\.html$")
    file(COPY "${SOURCE}/${file}" DESTINATION "${DEST}/${folder}")
    continue()
  endif()
  file(READ "${SOURCE}/${file}" page)
  string(FIND "${page}" "\n" lineEnd)
  if(lineEnd LESS 0)
    file(COPY "${SOURCE}/${file}" DESTINATION "${DEST}/${folder}")
    continue()
  endif()
  string(SUBSTRING "${page}" 0 ${lineEnd} first)
  if(NOT first MATCHES "^<!--head( ([a-z]+))?: (.+)-->$")
    file(COPY "${SOURCE}/${file}" DESTINATION "${DEST}/${folder}")
    continue()
  endif()
  set(navName "${CMAKE_MATCH_2}")
  set(title "${CMAKE_MATCH_3}")
  set(nav "")
  if(navName)
    if(NOT EXISTS "${SOURCE}/navs/${navName}.html")
      message(FATAL_ERROR "help/${file} asks for help/navs/${navName}.html, which is not there")
    endif()
    file(READ "${SOURCE}/navs/${navName}.html" nav)
  endif()
  # One "../" for every folder between the page and the top of the manual.
  string(REGEX MATCHALL "/" separators "${file}")
  list(LENGTH separators depth)
  set(up "")
  if(depth GREATER 0)
    string(REPEAT "../" ${depth} up)
  endif()
  string(REPLACE "^0" "${title}" filled "${head}")
  string(REPLACE "^1" "${up}" filled "${filled}")
  string(REPLACE "^2" "${nav}" filled "${filled}")
  math(EXPR bodyStart "${lineEnd} + 1")
  string(SUBSTRING "${page}" ${bodyStart} -1 body)
  file(WRITE "${DEST}/${file}" "${filled}${body}")
endforeach()
