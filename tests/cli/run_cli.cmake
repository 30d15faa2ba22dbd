# The one driver of the command-line tests: runs PROGRAM with ARGS, checks its
# exit status against EXPECTED, and then whatever of these is given:
#   REGEX          standard output and standard error together
#   OUT_REGEX      standard output alone
#   ERR_REGEX      standard error alone
#   OUT_DIR        a fresh folder of the test's own, "@OUT@" in ARGS and FILE;
#                  with LISTING_REGEX it holds an empty subfolder "folder"
#   FILE, HEX, FILE_REGEX
#                  the file the run wrote: it exists and its content (as
#                  hexadecimal digits when HEX is set) matches FILE_REGEX
#   LISTING_REGEX  every name under OUT_DIR afterwards, sorted, relative and
#                  joined with blanks: what the run wrote, and nothing else
if(DEFINED OUT_DIR)
  file(REMOVE_RECURSE "${OUT_DIR}")
  file(MAKE_DIRECTORY "${OUT_DIR}")
  if(DEFINED LISTING_REGEX)
    file(MAKE_DIRECTORY "${OUT_DIR}/folder")
  endif()
  string(REPLACE "@OUT@" "${OUT_DIR}" ARGS "${ARGS}")
  string(REPLACE "@OUT@" "${OUT_DIR}" FILE "${FILE}")
endif()

execute_process(COMMAND ${PROGRAM} ${ARGS}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(streams "\nstdout: ${out}\nstderr: ${err}")
if(NOT status STREQUAL EXPECTED)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECTED}${streams}")
endif()
if(DEFINED REGEX AND NOT "${out}${err}" MATCHES "${REGEX}")
  message(FATAL_ERROR "output does not match '${REGEX}'${streams}")
endif()
if(DEFINED OUT_REGEX AND NOT "${out}" MATCHES "${OUT_REGEX}")
  message(FATAL_ERROR "stdout does not match '${OUT_REGEX}'${streams}")
endif()
if(DEFINED ERR_REGEX AND NOT "${err}" MATCHES "${ERR_REGEX}")
  message(FATAL_ERROR "stderr does not match '${ERR_REGEX}'${streams}")
endif()

if(DEFINED FILE_REGEX)
  if(NOT EXISTS "${FILE}")
    message(FATAL_ERROR "${FILE} was not written${streams}")
  endif()
  if(HEX)
    file(READ "${FILE}" content HEX)
  else()
    file(READ "${FILE}" content)
  endif()
  if(NOT content MATCHES "${FILE_REGEX}")
    message(FATAL_ERROR "${FILE} does not match '${FILE_REGEX}'")
  endif()
endif()

if(DEFINED LISTING_REGEX)
  file(GLOB_RECURSE names LIST_DIRECTORIES true RELATIVE "${OUT_DIR}" "${OUT_DIR}/*")
  list(SORT names)
  list(JOIN names " " listing)
  if(NOT "${listing}" MATCHES "${LISTING_REGEX}")
    message(FATAL_ERROR "the folder holds '${listing}', expected '${LISTING_REGEX}'")
  endif()
endif()
