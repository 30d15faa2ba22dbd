# Writes the help version file beside the compiled help file:
#   cmake -DVERSION_FILE=data/help/version -DOUTPUT=build/data/LORIS_Smoke.ini -P write_help_ini.cmake
# The version is one whole number in VERSION_FILE; the INI gets the layout
# and the CR LF line ends of the program's other INI files.
file(READ "${VERSION_FILE}" version)
string(STRIP "${version}" version)
if(NOT version MATCHES "^[0-9]+$")
  message(FATAL_ERROR "${VERSION_FILE} must hold one whole number, not \"${version}\"")
endif()
# Leading zeros would read back as the same number but look like another.
math(EXPR version "${version}")
string(ASCII 13 cr)
file(WRITE "${OUTPUT}.tmp" "[Help]${cr}\nVersion=${version}${cr}\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
