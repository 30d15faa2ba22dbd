# Installs the build into TREE/stage (DESTDIR, prefix /usr) for the tests of
# the installed program, and checks that every file the program and the
# desktop need is there.
#
# TREE also looks like a build tree (CMakeCache.txt) whose data folder holds
# files that are no catalogue and no help: an installed program that took its
# data from the build tree around it would fail the tests.
#   cmake -DBUILD=build -DTREE=/tmp/... -DAPP_ID=... -P install_tree.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${TREE}")
file(MAKE_DIRECTORY "${TREE}/data")
file(WRITE "${TREE}/CMakeCache.txt" "# a build tree around the installed program\n")
file(WRITE "${TREE}/data/lorispodbor.sqlite" "not a catalogue\n")
file(WRITE "${TREE}/data/LORIS_Smoke.chm" "not a help file\n")
file(WRITE "${TREE}/data/LORIS_Smoke.ini" "[Help]\r\nVersion=999\r\n")

execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${TREE}/stage
                        ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${out}\n${err}")
endif()

set(usr "${TREE}/stage/usr")
set(expected
  bin/loris-smoke
  bin/loris-smoke-cli
  libexec/loris-smoke-cli-full
  share/loris-smoke/lorispodbor.sqlite
  share/loris-smoke/LORIS_Smoke.chm
  share/loris-smoke/LORIS_Smoke.ini
  share/loris-smoke/Manualsmk.rtf
  share/loris-smoke/Manualsmk.bmp
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml
  share/mime/packages/${APP_ID}.xml
  share/icons/hicolor/scalable/apps/${APP_ID}.svg
  share/man/man1/loris-smoke.1.gz
  share/man/man1/loris-smoke-cli.1.gz
  share/doc/loris-smoke/copyright
  share/doc/loris-smoke/changelog.Debian.gz
  share/doc/loris-smoke/examples/office_corridor.smkprj)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
set(missing "")
foreach(file IN LISTS expected)
  if(NOT EXISTS "${usr}/${file}")
    list(APPEND missing "${file}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not installed: ${missing}")
endif()

# The pictures of every series and size come along.
file(GLOB pictures "${usr}/share/loris-smoke/*.bmp")
list(LENGTH pictures count)
if(count LESS 20)
  message(FATAL_ERROR "only ${count} pictures installed")
endif()
