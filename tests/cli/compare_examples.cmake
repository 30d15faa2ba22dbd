# Runs the example generator TOOL into OUT_DIR and checks that every file it
# writes is byte for byte the one kept in EXAMPLES_DIR. PATTERN names the
# files compared (the smoke exhaust projects when not given).
if(NOT PATTERN)
  set(PATTERN "*.smkprj")
endif()
get_filename_component(tool_name "${TOOL}" NAME)
file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
execute_process(COMMAND ${TOOL} ${OUT_DIR} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the generator failed (${status})\n${out}${err}")
endif()
file(GLOB written RELATIVE "${OUT_DIR}" "${OUT_DIR}/${PATTERN}")
file(GLOB kept RELATIVE "${EXAMPLES_DIR}" "${EXAMPLES_DIR}/${PATTERN}")
if(NOT written STREQUAL kept)
  message(FATAL_ERROR "the generator writes [${written}], the folder holds [${kept}]")
endif()
foreach(name IN LISTS written)
  file(READ "${OUT_DIR}/${name}" fresh HEX)
  file(READ "${EXAMPLES_DIR}/${name}" stored HEX)
  if(NOT fresh STREQUAL stored)
    message(FATAL_ERROR "${name} differs from what the generator writes now: run\n"
                        "  ${tool_name} ${EXAMPLES_DIR}")
  endif()
endforeach()
