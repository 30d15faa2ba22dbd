# loris-smoke-cli links neither Qt nor pxlib; loris-smoke-cli-full does. A
# command that needs the full program, run by a loris-smoke-cli that has none
# beside it, ends with status 1 and says which program is missing.
#   cmake -DPROGRAM=... -DFULL=... -DOUT_DIR=... -P two_programs.cmake
cmake_minimum_required(VERSION 3.25)

function(needed_libraries program out)
  execute_process(COMMAND readelf -d "${program}" RESULT_VARIABLE status OUTPUT_VARIABLE dynamic)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf -d ${program} failed")
  endif()
  string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic}")
  set(${out} "${needed}" PARENT_SCOPE)
endfunction()

needed_libraries("${PROGRAM}" lean)
if(lean MATCHES "libQt|libpx|libgsf|libglib")
  message(FATAL_ERROR "loris-smoke-cli links what it should hand over:\n${lean}")
endif()
needed_libraries("${FULL}" full)
if(NOT full MATCHES "libQt6Gui" OR NOT full MATCHES "libpx")
  message(FATAL_ERROR "loris-smoke-cli-full lacks Qt or pxlib:\n${full}")
endif()

file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
file(COPY "${PROGRAM}" DESTINATION "${OUT_DIR}")
get_filename_component(name "${PROGRAM}" NAME)
foreach(command "render;--help" "catalogue;import;x.db" "sheet;--series;X;--pdf;x.pdf")
  execute_process(COMMAND "${OUT_DIR}/${name}" ${command}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 1 OR NOT err MATCHES "loris-smoke-cli-full" OR NOT out STREQUAL "")
    message(FATAL_ERROR "${command} without the full program: status ${status}\n${out}\n${err}")
  endif()
endforeach()
# What needs neither runs alone.
execute_process(COMMAND "${OUT_DIR}/${name}" --version RESULT_VARIABLE status OUTPUT_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out MATCHES "^loris-smoke-cli ")
  message(FATAL_ERROR "--version alone: status ${status}\n${out}")
endif()
