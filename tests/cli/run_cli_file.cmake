# Runs PROGRAM with ARGS ("@OUT@" stands for the folder OUT_DIR, emptied
# first), checks its exit status and combined output like run_cli.cmake, then
# checks that FILE exists and that its content (as hexadecimal digits when HEX
# is set) matches FILE_REGEX.
file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
string(REPLACE "@OUT@" "${OUT_DIR}" ARGS "${ARGS}")
string(REPLACE "@OUT@" "${OUT_DIR}" FILE "${FILE}")
execute_process(COMMAND ${PROGRAM} ${ARGS}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL EXPECTED)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECTED}\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT "${out}${err}" MATCHES "${REGEX}")
  message(FATAL_ERROR "output does not match '${REGEX}'\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT EXISTS "${FILE}")
  message(FATAL_ERROR "${FILE} was not written\nstdout: ${out}\nstderr: ${err}")
endif()
if(HEX)
  file(READ "${FILE}" content HEX)
else()
  file(READ "${FILE}" content)
endif()
if(NOT content MATCHES "${FILE_REGEX}")
  message(FATAL_ERROR "${FILE} does not match '${FILE_REGEX}'")
endif()
