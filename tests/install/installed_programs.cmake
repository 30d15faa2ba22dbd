# Runs the programs installed by install_tree.cmake from TREE/stage/usr/bin,
# with a home of their own (no user copy of the catalogue or of the help),
# and checks that they found their installed data:
#   CHECK=report  loris-smoke-cli report of an installed example, as JSON
#   CHECK=select  loris-smoke-cli select, which needs the installed catalogue
#   CHECK=pages   loris-smoke-cli report --pdf and sheet --pdf, which the
#                 installed loris-smoke-cli-full writes
#   CHECK=help    loris-smoke --verify-help: the installed help, and the user's
#                 copy a help update wrote once it is newer (HELP_COPY)
#   cmake -DTREE=... -DCHECK=... [-DHELP_COPY=...] -P installed_programs.cmake
cmake_minimum_required(VERSION 3.25)
set(usr "${TREE}/stage/usr")
set(home "${TREE}/home-${CHECK}")
file(REMOVE_RECURSE "${home}")
file(MAKE_DIRECTORY "${home}")
set(environment HOME=${home} XDG_DATA_HOME=${home}/data XDG_CONFIG_HOME=${home}/config
                QT_QPA_PLATFORM=offscreen LORIS_HELP_UPDATE=off)

# Runs the program; `out` gets standard output, a failure stops the test.
function(run_installed out expected_status)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=LORISPODBOR ${environment} ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  if(NOT status STREQUAL expected_status)
    message(FATAL_ERROR
      "${ARGN}: exit status ${status}, expected ${expected_status}\n${stdout}\n${stderr}")
  endif()
  set(${out} "${stdout}" PARENT_SCOPE)
endfunction()

if(CHECK STREQUAL "report")
  run_installed(json 0 ${usr}/bin/loris-smoke-cli report
                ${usr}/share/doc/loris-smoke/examples/office_corridor.smkprj --json -)
  string(JSON kind GET "${json}" kind)
  string(JSON flow GET "${json}" fan FanFlow)
  string(JSON message TYPE "${json}" message)
  if(NOT kind STREQUAL "smoke_exhaust" OR NOT message STREQUAL "NULL" OR NOT flow GREATER 10000)
    message(FATAL_ERROR "unexpected report:\n${json}")
  endif()
elseif(CHECK STREQUAL "select")
  # The office corridor's fan duty: the shipped catalogue lists sizes for it.
  run_installed(json 0 ${usr}/bin/loris-smoke-cli select --flow 14700 --pressure 250
                --temperature 62 --json -)
  string(JSON listed LENGTH "${json}" listed)
  string(JSON first GET "${json}" listed 0 designation)
  if(listed LESS 1 OR first STREQUAL "")
    message(FATAL_ERROR "nothing selected:\n${json}")
  endif()
elseif(CHECK STREQUAL "pages")
  run_installed(out 0 ${usr}/bin/loris-smoke-cli report
                ${usr}/share/doc/loris-smoke/examples/office_corridor.smkprj
                --pdf ${home}/report.pdf)
  run_installed(out 0 ${usr}/bin/loris-smoke-cli sheet --series КРОВ-ДУ --pdf ${home}/sheet.pdf)
  foreach(pdf report.pdf sheet.pdf)
    file(READ "${home}/${pdf}" head LIMIT 5)
    if(NOT head MATCHES "^%PDF-")
      message(FATAL_ERROR "${pdf} is no PDF")
    endif()
  endforeach()
elseif(CHECK STREQUAL "help")
  set(shipped "${usr}/share/loris-smoke/LORIS_Smoke.chm")
  set(user "${home}/data/loris-smoke")
  file(STRINGS "${usr}/share/loris-smoke/LORIS_Smoke.ini" version_line REGEX "^Version=")
  string(REGEX REPLACE "^Version=([0-9]+).*" "\\1" version "${version_line}")
  math(EXPR newer "${version} + 1")
  # The user's version, and the help that must be shown with it.
  foreach(case "none;${shipped}" "${version};${shipped}" "${newer};${user}/LORIS_Smoke.chm")
    list(GET case 0 user_version)
    list(GET case 1 expected)
    if(NOT user_version STREQUAL "none")
      file(MAKE_DIRECTORY "${user}")
      file(COPY_FILE "${HELP_COPY}" "${user}/LORIS_Smoke.chm")
      file(WRITE "${user}/LORIS_Smoke.ini" "[Help]\r\nVersion=${user_version}\r\n")
    endif()
    run_installed(shown 0 ${usr}/bin/loris-smoke --verify-help)
    if(NOT shown STREQUAL "${expected}\n")
      message(FATAL_ERROR "user's version ${user_version}: checked ${shown}, expected ${expected}")
    endif()
  endforeach()
else()
  message(FATAL_ERROR "unknown CHECK ${CHECK}")
endif()
