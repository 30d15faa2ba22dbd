# Runs PROGRAM with ARGS in a fresh folder OUT_DIR ("@OUT@" in the arguments)
# that holds only an empty subfolder "folder", checks the exit status and the
# combined output like run_cli.cmake, then every name under OUT_DIR afterwards,
# sorted, relative and joined with blanks, against LISTING_REGEX: what the run
# wrote, and that it wrote nothing else.
file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}/folder")
string(REPLACE "@OUT@" "${OUT_DIR}" ARGS "${ARGS}")
execute_process(COMMAND ${PROGRAM} ${ARGS}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL EXPECTED)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECTED}\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT "${out}${err}" MATCHES "${REGEX}")
  message(FATAL_ERROR "output does not match '${REGEX}'\nstdout: ${out}\nstderr: ${err}")
endif()
file(GLOB_RECURSE names LIST_DIRECTORIES true RELATIVE "${OUT_DIR}" "${OUT_DIR}/*")
list(SORT names)
list(JOIN names " " listing)
if(NOT "${listing}" MATCHES "${LISTING_REGEX}")
  message(FATAL_ERROR "the folder holds '${listing}', expected '${LISTING_REGEX}'")
endif()
