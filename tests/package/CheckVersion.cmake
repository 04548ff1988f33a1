# Checks the version resource of a Windows file as Explorer and installers read it, with the cross toolchain's
# resource compiler turning the file's resources back into text:
#   cmake -DRC=... -DFILE=... -DEXPECTED="Key=Value;..." -DFILE_VERSION=a,b,c,d -P CheckVersion.cmake
# Each expected string must be in the file's U.S. English string table with exactly that value, and the numeric
# file and product versions must both be FILE_VERSION.

function(fail message)
  message(FATAL_ERROR "${FILE}: ${message}")
endfunction()

# Fails unless Text matches Pattern with Expected as the pattern's first group.
function(expect_value text pattern what expected)
  if(NOT text MATCHES "${pattern}")
    fail("no ${what}")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL expected)
    fail("${what} is \"${CMAKE_MATCH_1}\", expected \"${expected}\"")
  endif()
endfunction()

execute_process(COMMAND ${RC} -i ${FILE} -O rc OUTPUT_VARIABLE resources ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  fail("${RC} cannot read its resources: ${error}")
endif()
if(NOT resources MATCHES "VERSIONINFO")
  fail("no version resource")
endif()

string(REPLACE "," ", " numeric_version "${FILE_VERSION}")
foreach(field FILEVERSION PRODUCTVERSION)
  expect_value("${resources}" "\n *${field} ([0-9, ]+)\n" ${field} "${numeric_version}")
endforeach()

if(NOT resources MATCHES "BLOCK \"040904B0\"\n *BEGIN\n(([^\n]*VALUE[^\n]*\n)*)")
  fail("no U.S. English string table")
endif()
set(strings "${CMAKE_MATCH_1}")
foreach(entry IN LISTS EXPECTED)
  string(REGEX MATCH "^([^=]+)=(.*)$" _ "${entry}")
  set(key "${CMAKE_MATCH_1}")
  expect_value("${strings}" "VALUE \"${key}\", \"([^\"]*)\"" ${key} "${CMAKE_MATCH_2}")
endforeach()
message(STATUS "${FILE}: version ${FILE_VERSION}")
