# Helpers shared by every area's CMakeLists.

# tessellon_add_test(NAME LABEL unit|e2e SOURCES ... LIBS ...)
# One GoogleTest binary, registered with CTest test by test under the given label (and TESSELLON_TEST_PROPERTIES).
function(tessellon_add_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS" ${ARGN})
  if(NOT T_LABEL)
    set(T_LABEL unit)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # Programs built for another system are listed when the tests start (their emulator is not needed to build).
  if(CMAKE_CROSSCOMPILING)
    set(discovery_mode PRE_TEST)
  else()
    set(discovery_mode POST_BUILD)
  endif()
  gtest_discover_tests(${name} PROPERTIES LABELS ${T_LABEL} ${TESSELLON_TEST_PROPERTIES} DISCOVERY_TIMEOUT 60
                       DISCOVERY_MODE ${discovery_mode})
endfunction()

# Where a Windows user installs the plug-ins, relative to the host program's folder: its "System" folder, which is
# also the first place the support-file search looks for the script templates.
set(TESSELLON_PLUGIN_INSTALL_FOLDER System)

# tessellon_plugin(NAME) names a plug-in library the way its host looks for it:
# NAME.dll on Windows (no "lib" prefix), libNAME.so elsewhere.
# On Windows the DLL is also what the user installs: into the host's plug-in folder, and stripped in Release.
function(tessellon_plugin target)
  if(WIN32)
    set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${target})
    # The real host is 32-bit and calls stdcall exports by their plain names. The shipped build carries no symbol
    # table and no debug sections.
    target_link_options(${target} PRIVATE -static -Wl,--kill-at $<$<CONFIG:Release>:-s>)
    install(TARGETS ${target} RUNTIME DESTINATION ${TESSELLON_PLUGIN_INSTALL_FOLDER})
  endif()
endfunction()
