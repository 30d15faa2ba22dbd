# Runs PROGRAM with ARGS and checks its exit status, its standard output
# against OUT_REGEX and its standard error against ERR_REGEX, each on its own.
execute_process(COMMAND ${PROGRAM} ${ARGS}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL EXPECTED)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECTED}\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT "${out}" MATCHES "${OUT_REGEX}")
  message(FATAL_ERROR "stdout does not match '${OUT_REGEX}'\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT "${err}" MATCHES "${ERR_REGEX}")
  message(FATAL_ERROR "stderr does not match '${ERR_REGEX}'\nstdout: ${out}\nstderr: ${err}")
endif()
