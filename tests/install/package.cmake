# Builds the Debian package into OUT with cpack and checks it: lintian finds
# no error, Depends holds what dpkg-shlibdeps found for the binaries and the
# fonts, and the files lie where the installed program looks for them.
#   cmake -DBUILD=build -DOUT=... -P package.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND cpack -G DEB --config "${BUILD}/CPackConfig.cmake" -B "${OUT}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB debs "${OUT}/*.deb")
list(LENGTH debs count)
if(NOT status EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack: status ${status}, packages: ${debs}\n${out}${err}")
endif()

execute_process(COMMAND dpkg-deb --field "${debs}" Package Version Section Maintainer Depends
  RESULT_VARIABLE status OUTPUT_VARIABLE fields ERROR_VARIABLE err)
message(STATUS "${fields}")
foreach(pattern "Package: loris-smoke\n" "Section: science\n" "Depends: [^\n]*fonts-liberation"
                "Depends: [^\n]*libc6 " "Depends: [^\n]*libqt6widgets6 " "Depends: [^\n]*libsqlite3-0 ")
  if(NOT fields MATCHES "${pattern}")
    message(FATAL_ERROR "control fields do not match '${pattern}':\n${fields}${err}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --contents "${debs}"
  RESULT_VARIABLE status OUTPUT_VARIABLE contents ERROR_VARIABLE err)
foreach(file ./usr/bin/loris-smoke ./usr/bin/loris-smoke-cli ./usr/libexec/loris-smoke-cli-full
             ./usr/share/loris-smoke/lorispodbor.sqlite ./usr/share/loris-smoke/LORIS_Smoke.chm
             ./usr/share/doc/loris-smoke/copyright ./usr/share/doc/loris-smoke/changelog.Debian.gz)
  if(NOT contents MATCHES " ${file}\n")
    message(FATAL_ERROR "${file} is not in the package:\n${contents}")
  endif()
endforeach()

# Errors fail the test; warnings and the rest are shown in its log.
execute_process(COMMAND lintian --tag-display-limit 0 --display-info "${debs}"
  RESULT_VARIABLE status OUTPUT_VARIABLE tags ERROR_VARIABLE err)
message(STATUS "lintian (status ${status}):\n${tags}${err}")
if(NOT status EQUAL 0 OR tags MATCHES "(^|\n)E: ")
  message(FATAL_ERROR "lintian reports errors")
endif()
