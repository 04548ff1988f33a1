# Checks that a DLL ships stripped, with the cross toolchain's objdump:
#   cmake -DOBJDUMP=... -DDLL=... -P CheckStripped.cmake
# No debug sections and no symbol table: the user installs the code, not the build's notes about it.

execute_process(COMMAND ${OBJDUMP} -f -h ${DLL} OUTPUT_VARIABLE headers ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${DLL}: ${OBJDUMP} failed: ${error}")
endif()
string(REGEX MATCHALL "\\.debug_[a-z_]+" debug_sections "${headers}")
if(debug_sections)
  message(FATAL_ERROR "${DLL}: debug sections [${debug_sections}]")
endif()
if(headers MATCHES "HAS_SYMS")
  message(FATAL_ERROR "${DLL}: carries a symbol table")
endif()
message(STATUS "${DLL}: stripped")
