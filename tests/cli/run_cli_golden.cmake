# Golden outputs of `report` for one project, compared byte for byte.
#
#   cmake -DPROGRAM=loris-smoke-cli -DPROJECT=/path/NAME.smkprj -DGOLDEN_DIR=...
#         -DOUT_DIR=... -P run_cli_golden.cmake
#
# The project is copied into OUT_DIR (emptied first) and every run is made
# there with relative names, so no output depends on where the source or the
# build tree lies (the load warnings quote the project file as it was named).
# Runs, each with its exit status, standard output and standard error:
#
#   report NAME.ext                                   -> NAME.txt (the summary)
#   report NAME.ext --separator , --rtf NAME.rtf      -> NAME.rtf
#   report NAME.ext --separator . --rtf NAME_dot.rtf  -> NAME_dot.rtf
#   report NAME.ext --separator , --json NAME.json    -> NAME.json
#   report NAME.ext --separator . --json NAME_dot.json -> NAME_dot.json, kept only
#                                                        where it differs from NAME.json
#
# NAME.status lists the runs with their exit status and what they printed
# (besides the summary). Each output is compared with its namesake in
# GOLDEN_DIR; a file written where the golden has none, or the reverse, is a
# difference too. With LORIS_UPDATE_GOLDEN=1 in the environment the fresh
# outputs replace the goldens instead and the test passes.

cmake_minimum_required(VERSION 3.21)

foreach(variable PROGRAM PROJECT GOLDEN_DIR OUT_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "run_cli_golden.cmake: ${variable} is not set")
  endif()
endforeach()
if(NOT EXISTS "${PROJECT}")
  message(FATAL_ERROR "no project ${PROJECT}")
endif()

get_filename_component(project_file "${PROJECT}" NAME)
get_filename_component(name "${PROJECT}" NAME_WLE)
file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
file(COPY "${PROJECT}" DESTINATION "${OUT_DIR}")

# Lines of `text` each indented by two blanks; "-" for no text. A text that
# does not end with a line break says so.
function(indented text out_var)
  if(text STREQUAL "")
    set(${out_var} " -\n" PARENT_SCOPE)
    return()
  endif()
  set(tail "")
  if(NOT text MATCHES "\n$")
    set(tail "\n  (no line break at the end)")
  else()
    string(REGEX REPLACE "\n$" "" text "${text}")
  endif()
  string(REPLACE "\n" "\n  " text "${text}")
  set(${out_var} "\n  ${text}${tail}\n" PARENT_SCOPE)
endfunction()

set(status_text "")
# One run: `report PROJECT ARGN` in OUT_DIR; its standard output goes into
# `stdout_file` when one is named, else into the status text.
function(run_report stdout_file)
  execute_process(COMMAND "${PROGRAM}" report "${project_file}" ${ARGN}
    WORKING_DIRECTORY "${OUT_DIR}" TIMEOUT 120
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REPLACE ";" " " shown_args "${ARGN}")
  string(APPEND status_text "$ loris-smoke-cli report ${project_file}")
  if(NOT shown_args STREQUAL "")
    string(APPEND status_text " ${shown_args}")
  endif()
  string(APPEND status_text "\nexit status: ${status}\n")
  if(stdout_file)
    file(WRITE "${OUT_DIR}/${stdout_file}" "${out}")
    string(APPEND status_text "stdout: in ${stdout_file}\n")
  else()
    indented("${out}" shown)
    string(APPEND status_text "stdout:${shown}")
  endif()
  indented("${err}" shown)
  string(APPEND status_text "stderr:${shown}\n")
  set(status_text "${status_text}" PARENT_SCOPE)
endfunction()

run_report(${name}.txt)
run_report("" --separator , --rtf ${name}.rtf)
run_report("" --separator . --rtf ${name}_dot.rtf)
run_report("" --separator , --json ${name}.json)
run_report("" --separator . --json ${name}_dot.json)
file(WRITE "${OUT_DIR}/${name}.status" "${status_text}")

# The JSON numbers do not depend on the separator; only texts typed into the
# project may. The "." document is kept only when it says something else.
set(json_dot "${OUT_DIR}/${name}_dot.json")
if(EXISTS "${json_dot}" AND EXISTS "${OUT_DIR}/${name}.json")
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT_DIR}/${name}.json" "${json_dot}"
                  RESULT_VARIABLE json_differs OUTPUT_QUIET ERROR_QUIET)
  if(json_differs EQUAL 0)
    file(REMOVE "${json_dot}")
  endif()
endif()

set(outputs ${name}.txt ${name}.status ${name}.rtf ${name}_dot.rtf ${name}.json ${name}_dot.json)

if("$ENV{LORIS_UPDATE_GOLDEN}" STREQUAL "1")
  file(MAKE_DIRECTORY "${GOLDEN_DIR}")
  foreach(output IN LISTS outputs)
    if(EXISTS "${OUT_DIR}/${output}")
      file(COPY_FILE "${OUT_DIR}/${output}" "${GOLDEN_DIR}/${output}")
    else()
      file(REMOVE "${GOLDEN_DIR}/${output}")
    endif()
  endforeach()
  message(STATUS "goldens of ${project_file} written to ${GOLDEN_DIR}")
  return()
endif()

# Where two files part: the byte offset, the line number and the two lines
# around that spot (cut to a window, the report has long lines).
function(describe_difference fresh golden out_var)
  file(READ "${fresh}" a HEX)
  file(READ "${golden}" b HEX)
  string(LENGTH "${a}" la)
  string(LENGTH "${b}" lb)
  # The longest common prefix in whole bytes, by halving.
  set(lo 0)
  if(la LESS lb)
    math(EXPR hi "${la} / 2")
  else()
    math(EXPR hi "${lb} / 2")
  endif()
  while(lo LESS hi)
    math(EXPR mid "(${lo} + ${hi} + 1) / 2")
    math(EXPR digits "${mid} * 2")
    string(SUBSTRING "${a}" 0 ${digits} pa)
    string(SUBSTRING "${b}" 0 ${digits} pb)
    if(pa STREQUAL pb)
      set(lo ${mid})
    else()
      math(EXPR hi "${mid} - 1")
    endif()
  endwhile()
  set(offset ${lo})
  set(line 1)
  set(line_start 0)
  if(offset GREATER 0)
    # Bytes as "xx " so that a line break (0a) is only found where a byte
    # begins.
    math(EXPR digits "${offset} * 2")
    string(SUBSTRING "${a}" 0 ${digits} prefix)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\1 " prefix "${prefix}")
    string(REGEX MATCHALL "0a " breaks "${prefix}")
    list(LENGTH breaks count)
    math(EXPR line "${count} + 1")
    string(FIND "${prefix}" "0a " last REVERSE)
    if(last GREATER_EQUAL 0)
      math(EXPR line_start "${last} / 3 + 1")
    endif()
  endif()
  # At most 60 bytes before the difference (within its line) and what
  # follows up to the end of the line or 120 bytes.
  math(EXPR from "${offset} - 60")
  if(from LESS line_start)
    set(from ${line_start})
  endif()
  # The report is code page 1251: its other bytes are shown as \xNN; the
  # UTF-8 outputs as they are.
  get_filename_component(extension "${fresh}" LAST_EXT)
  foreach(side a b)
    if(side STREQUAL "a")
      set(file "${fresh}")
    else()
      set(file "${golden}")
    endif()
    set(text "")
    if(extension STREQUAL ".rtf")
      math(EXPR start "${from} * 2")
      string(LENGTH "${${side}}" length)
      math(EXPR count "${length} - ${start}")
      if(count GREATER 360)
        set(count 360)
      endif()
      string(SUBSTRING "${${side}}" ${start} ${count} window)
      string(REGEX MATCHALL "[0-9a-f][0-9a-f]" window_bytes "${window}")
      foreach(byte IN LISTS window_bytes)
        if(byte STREQUAL "0a" OR byte STREQUAL "0d")
          break()
        endif()
        math(EXPR value "0x${byte}")
        if(value GREATER_EQUAL 32 AND value LESS 127)
          string(ASCII ${value} character)
          string(APPEND text "${character}")
        else()
          string(APPEND text "\\x${byte}")
        endif()
      endforeach()
    else()
      file(READ "${file}" text OFFSET ${from} LIMIT 240)
      string(FIND "${text}" "\n" cut)
      if(cut GREATER_EQUAL 0)
        string(SUBSTRING "${text}" 0 ${cut} text)
      endif()
    endif()
    set(text_${side} "${text}")
  endforeach()
  math(EXPR column "${offset} - ${line_start} + 1")
  string(CONCAT where
    "first difference at byte ${offset} (line ${line}, column ${column})\n"
    "    now:    ${text_a}\n"
    "    golden: ${text_b}\n")
  set(${out_var} "${where}" PARENT_SCOPE)
endfunction()

set(failures "")
foreach(output IN LISTS outputs)
  set(fresh "${OUT_DIR}/${output}")
  set(golden "${GOLDEN_DIR}/${output}")
  if(NOT EXISTS "${fresh}" AND NOT EXISTS "${golden}")
    continue()
  endif()
  if(NOT EXISTS "${golden}")
    string(APPEND failures "${output}: written now, but there is no golden ${golden}\n")
    continue()
  endif()
  if(NOT EXISTS "${fresh}")
    string(APPEND failures "${output}: the golden exists, but the run did not write it\n")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${fresh}" "${golden}"
                  RESULT_VARIABLE differs OUTPUT_QUIET ERROR_QUIET)
  if(NOT differs EQUAL 0)
    describe_difference("${fresh}" "${golden}" where)
    string(APPEND failures "${output} differs from ${golden}:\n  ${where}")
  endif()
endforeach()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR
    "${failures}"
    "Fresh outputs are in ${OUT_DIR}. If the change is meant, rewrite the goldens with\n"
    "  LORIS_UPDATE_GOLDEN=1 ctest -R cli_golden_${name}\n"
    "and review the diff before committing it.")
endif()
