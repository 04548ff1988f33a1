# Installs a build into an empty folder and checks that exactly the expected files land there, each a copy of what
# was built or shipped in the sources:
#   cmake -DBUILD_DIR=... -DPREFIX=... -DEXPECTED="relative/path=source,..." -P CheckInstall.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                OUTPUT_QUIET ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD_DIR} failed: ${error}")
endif()

set(expected_paths "")
string(REPLACE "," ";" EXPECTED "${EXPECTED}")
foreach(entry IN LISTS EXPECTED)
  string(REGEX MATCH "^([^=]+)=(.+)$" _ "${entry}")
  set(path ${CMAKE_MATCH_1})
  set(source ${CMAKE_MATCH_2})
  list(APPEND expected_paths ${path})
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "${path} was not installed")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${source} ${PREFIX}/${path} RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${path} differs from ${source}")
  endif()
endforeach()

file(GLOB_RECURSE installed_paths RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed_paths)
list(SORT expected_paths)
if(NOT installed_paths STREQUAL expected_paths)
  message(FATAL_ERROR "installed [${installed_paths}], expected exactly [${expected_paths}]")
endif()
message(STATUS "installed [${installed_paths}]")
