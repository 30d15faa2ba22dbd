# Writes the manual page of loris-smoke-cli from the program's own help, so
# the text is kept in one place: `--help` gives the name, the synopsis, the
# description, the options and the exit status, each command's `--help` its
# section.
#   cmake -DPROGRAM=loris-smoke-cli -DVERSION=14.06 -DDATE=2016-06-01
#         -DOUTPUT=loris-smoke-cli.1 -P cli_man_page.cmake
cmake_minimum_required(VERSION 3.25)

function(run_help out)
  execute_process(COMMAND ${PROGRAM} ${ARGN} --help
    RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE errors)
  if(NOT status EQUAL 0 OR text STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} ${ARGN} --help: status ${status}\n${errors}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Text for roff: backslashes kept, minus signs that stay minus signs (options
# are copied from the page), no line read as a request.
function(roff_escape out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A preformatted block: the help's own line breaks and columns.
function(roff_block out text)
  string(REGEX REPLACE "\n+$" "" text "${text}")
  roff_escape(text "${text}")
  set(${out} ".nf\n${text}\n.fi\n" PARENT_SCOPE)
endfunction()

run_help(help)
# Lines as a list (semicolons of the text stand aside as a control character
# meanwhile); a blank line separates the parts of the help.
string(ASCII 31 semicolon)
string(REPLACE ";" "${semicolon}" lines "${help}")
string(REPLACE "\n" ";" lines "${lines}")

set(part "synopsis")
set(synopsis "")
set(description "")
set(options "")
set(commands "")
set(closing "")
foreach(line IN LISTS lines)
  if(part STREQUAL "synopsis")
    string(REGEX REPLACE "^[^:]*: *" "" synopsis "${line}")
    set(part "description")
  elseif(line MATCHES "^[^ ].*:$" AND NOT part STREQUAL "closing")
    # "Параметры:", "Команды:"
    if(part STREQUAL "description")
      set(part "options")
    else()
      set(part "commands")
    endif()
  elseif(part STREQUAL "description")
    string(APPEND description "${line}\n")
  elseif(part STREQUAL "options")
    string(APPEND options "${line}\n")
  elseif(part STREQUAL "commands")
    if(line MATCHES "^  ([a-z]+) ")
      list(APPEND commands "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^[^ ]")
      set(part "closing")
      string(APPEND closing "${line}\n")
    endif()
  else()
    string(APPEND closing "${line}\n")
  endif()
endforeach()
list(REMOVE_DUPLICATES commands)
foreach(part synopsis description options closing)
  string(REPLACE "${semicolon}" ";" ${part} "${${part}}")
endforeach()
if(synopsis STREQUAL "" OR description STREQUAL "" OR options STREQUAL "" OR NOT commands)
  message(FATAL_ERROR "The help of ${PROGRAM} is not laid out as expected:\n${help}")
endif()

# The name line: the description's first sentence.
string(STRIP "${description}" description)
string(REGEX REPLACE "\n" " " summary "${description}")
string(REGEX REPLACE "\\. .*$" "" summary "${summary}")
string(REGEX REPLACE "\\.$" "" summary "${summary}")

roff_escape(synopsis_roff "${synopsis}")
roff_escape(summary_roff "${summary}")
roff_escape(description_roff "${description}")
roff_block(options_roff "${options}")
string(STRIP "${closing}" closing)
# The exit status line starts with its own words; the rest is the pointer
# to each command's help, which this page already holds.
string(REGEX MATCH "Код завершения:.*$" exit_status "${closing}")
string(REGEX REPLACE "^Код завершения: *" "" exit_status "${exit_status}")
string(REPLACE "\n" " " exit_status "${exit_status}")
roff_escape(exit_status_roff "${exit_status}")

set(page ".\\\" -*- coding: UTF-8 -*-\n")
string(APPEND page ".\\\" Written by the build from the help of loris-smoke-cli; do not edit.\n")
string(APPEND page ".TH LORIS\\-SMOKE\\-CLI 1 \"${DATE}\" \"loris\\-smoke\\-cli ${VERSION}\" \"ЛОРИС\\-Дым\"\n")
string(APPEND page ".SH ИМЯ\nloris\\-smoke\\-cli \\- ${summary_roff}\n")
string(APPEND page ".SH ОБЗОР\n.B ${synopsis_roff}\n")
string(APPEND page ".SH ОПИСАНИЕ\n${description_roff}\n")
string(APPEND page ".SH ПАРАМЕТРЫ\n${options_roff}")
string(APPEND page ".SH КОМАНДЫ\n")
foreach(command IN LISTS commands)
  run_help(command_help ${command})
  # The first line is the heading "Использование:".
  string(FIND "${command_help}" "\n" end_of_heading)
  math(EXPR start "${end_of_heading} + 1")
  string(SUBSTRING "${command_help}" ${start} -1 command_help)
  roff_block(command_roff "${command_help}")
  string(APPEND page ".SS ${command}\n${command_roff}")
endforeach()
if(NOT exit_status STREQUAL "")
  string(APPEND page ".SH КОД ЗАВЕРШЕНИЯ\n${exit_status_roff}\n")
endif()
string(APPEND page ".SH СМ. ТАКЖЕ\n.BR loris\\-smoke (1)\n")
file(WRITE "${OUTPUT}" "${page}")
