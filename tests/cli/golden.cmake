# Golden outputs of `report`: for every project below, the RTF report with ","
# and with ".", the JSON document, the summary, and each run's exit status and
# standard error, compared byte for byte with tests/data/golden/cli/ (see
# run_cli_golden.cmake). They hold the two calculations still while they are
# reworked. `LORIS_UPDATE_GOLDEN=1 ctest -R cli_golden` rewrites the goldens.
set(golden_cli_dir ${LORIS_TEST_DATA_DIR}/golden/cli)

function(loris_cli_golden_test project)
  get_filename_component(golden_name ${project} NAME_WLE)
  if(TEST cli_golden_${golden_name})
    message(FATAL_ERROR "two golden projects named ${golden_name}: their goldens would collide")
  endif()
  add_test(NAME cli_golden_${golden_name}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:loris-smoke-cli> -DPROJECT=${project}
            -DGOLDEN_DIR=${golden_cli_dir}
            -DOUT_DIR=${CMAKE_CURRENT_BINARY_DIR}/out/cli_golden_${golden_name}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/run_cli_golden.cmake)
endfunction()

# Every example project, and the small projects made to reach the branches
# the examples leave out.
file(GLOB golden_projects CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/data/examples/*.smkprj ${PROJECT_SOURCE_DIR}/data/examples/*.isrprj
  ${LORIS_TEST_DATA_DIR}/golden_projects/*.smkprj
  ${LORIS_TEST_DATA_DIR}/golden_projects/*.isrprj)
# Projects of the other tests that reach a branch or a stop of their own.
foreach(project IN ITEMS
    corridor_negative_length corridor_one_section corridor_range_bounds corridor_range_fail
    corridor_worked_network default_corridor empty_fire_load no_project_keys
    parking_floor_area room_min_layer unreadable_wind_speed)
  list(APPEND golden_projects ${LORIS_TEST_DATA_DIR}/smoke_exhaust/${project}.smkprj)
endforeach()
foreach(project IN ITEMS
    airlock_defaults stairwell_defaults stairwell_warm_outside zone_no_underground)
  list(APPEND golden_projects ${LORIS_TEST_DATA_DIR}/supply_ventilation/${project}.isrprj)
endforeach()

foreach(project IN LISTS golden_projects)
  loris_cli_golden_test(${project})
endforeach()
