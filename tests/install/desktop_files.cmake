# The desktop's files of the installed program (install_tree.cmake) through
# the tools the desktop itself uses, which must find nothing to say:
#   CHECK=desktop   desktop-file-validate on the desktop entry
#   CHECK=metainfo  appstreamcli validate on the metainfo
#   CHECK=man       man renders both manual pages without a warning and
#                   lexgrog reads their name lines
#   cmake -DTREE=... -DAPP_ID=... -DCHECK=... -P desktop_files.cmake
cmake_minimum_required(VERSION 3.25)
set(usr "${TREE}/stage/usr")

# Runs a checker; it must end with status 0 and say nothing on either stream
# (the name of a file checked aside).
function(expect_silent)
  execute_process(COMMAND ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
    message(FATAL_ERROR "${ARGN}: status ${status}\n${out}${err}")
  endif()
endfunction()

if(CHECK STREQUAL "desktop")
  expect_silent(desktop-file-validate "${usr}/share/applications/${APP_ID}.desktop")
elseif(CHECK STREQUAL "metainfo")
  # appstreamcli says "Validation was successful." and nothing else when it
  # finds no issue at all, not even a pedantic one.
  set(file "${usr}/share/metainfo/${APP_ID}.metainfo.xml")
  execute_process(COMMAND appstreamcli validate --no-net --pedantic --no-color "${file}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT "${out}${err}" MATCHES "^[^\n]*successful[^\n]*\n?$")
    message(FATAL_ERROR "appstreamcli validate: status ${status}\n${out}${err}")
  endif()
elseif(CHECK STREQUAL "man")
  foreach(page loris-smoke loris-smoke-cli)
    set(file "${usr}/share/man/man1/${page}.1.gz")
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
              man --warnings -E UTF-8 -l "${file}"
      RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT err STREQUAL "" OR text STREQUAL "")
      message(FATAL_ERROR "man ${file}: status ${status}\n${err}")
    endif()
    execute_process(COMMAND lexgrog "${file}"
      RESULT_VARIABLE status OUTPUT_VARIABLE whatis ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT whatis MATCHES ": \"${page} - [^\"]+\"")
      message(FATAL_ERROR "lexgrog ${file}: status ${status}\n${whatis}${err}")
    endif()
  endforeach()
else()
  message(FATAL_ERROR "unknown CHECK ${CHECK}")
endif()
