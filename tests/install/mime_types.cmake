# The file types of the installed program (install_tree.cmake) as the desktop
# resolves them: the installed shared-mime-info XML compiled with
# update-mime-database into a data folder of the test's own, then asked
# through Qt's MIME database (PROBE, mime_type_probe.cpp) with only that
# folder and the system's in XDG_DATA_DIRS.
#   cmake -DTREE=... -DAPP_ID=... -DPROBE=... -DEXAMPLES=data/examples -P mime_types.cmake
cmake_minimum_required(VERSION 3.25)
set(share "${TREE}/mime/share")
file(REMOVE_RECURSE "${TREE}/mime")
file(MAKE_DIRECTORY "${share}/mime/packages" "${TREE}/mime/home" "${TREE}/mime/files")
file(COPY_FILE "${TREE}/stage/usr/share/mime/packages/${APP_ID}.xml"
     "${share}/mime/packages/${APP_ID}.xml")
execute_process(COMMAND update-mime-database -V "${share}/mime"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
# It names what it does not understand in the XML as a warning, not a failure.
if(NOT status EQUAL 0 OR err MATCHES "[Ww]arning|[Ee]rror|[Ii]nvalid")
  message(FATAL_ERROR "update-mime-database: status ${status}\n${out}${err}")
endif()

# Each project under names that tell the type, under names that do not, and
# text that is no project.
set(files "${TREE}/mime/files")
file(COPY_FILE "${EXAMPLES}/office_corridor.smkprj" "${files}/corridor.smkprj")
file(COPY_FILE "${EXAMPLES}/office_stairwell.isrprj" "${files}/STAIRWELL.ISRPRJ")
file(COPY_FILE "${EXAMPLES}/office_corridor.smkprj" "${files}/corridor.txt")
file(COPY_FILE "${EXAMPLES}/office_stairwell.isrprj" "${files}/stairwell.txt")
file(COPY_FILE "${EXAMPLES}/shopping_hall.smkprj" "${files}/hall")
file(COPY_FILE "${EXAMPLES}/parking_stairwell.isrprj" "${files}/parking")
file(WRITE "${files}/notes.txt" "# Outflow of the meeting\r\nnothing to calculate\r\n")
# A comment line further down is no project header.
file(WRITE "${files}/late_header" "[Room]\r\n\r\n\r\n# Outflow Smoke Removal Project\r\n")

set(smoke application/x-loris-smkprj)
set(supply application/x-loris-isrprj)
set(cases
  "extension|corridor.smkprj|${smoke}"
  "extension|STAIRWELL.ISRPRJ|${supply}"
  "content|corridor.txt|${smoke}"
  "content|stairwell.txt|${supply}"
  "default|corridor.smkprj|${smoke}"
  "default|hall|${smoke}"
  "default|parking|${supply}"
  "content|notes.txt|text/plain"
  "content|late_header|text/plain")
set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 mode)
  list(GET case 1 file)
  list(GET case 2 expected)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${share}:/usr/share
            XDG_DATA_HOME=${TREE}/mime/home QT_QPA_PLATFORM=offscreen
            ${PROBE} ${mode} "${files}/${file}"
    RESULT_VARIABLE status OUTPUT_VARIABLE type ERROR_VARIABLE err)
  string(STRIP "${type}" type)
  if(NOT status EQUAL 0 OR NOT type STREQUAL expected)
    string(APPEND failures "${file} by ${mode}: ${type} (status ${status}), expected ${expected}\n${err}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
