# Helpers shared by every area's CMakeLists.

# tessellon_add_test(NAME LABEL unit|e2e SOURCES ... LIBS ... [FILTER GTEST_FILTER] [SERIAL])
# One GoogleTest binary, registered with CTest test by test under the given label (and TESSELLON_TEST_PROPERTIES);
# with FILTER, only the tests the GoogleTest filter expression picks; with SERIAL, each runs with no other test beside.
function(tessellon_add_test name)
  cmake_parse_arguments(T "SERIAL" "LABEL;FILTER" "SOURCES;LIBS" ${ARGN})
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
  if(T_FILTER)
    set(filter TEST_FILTER ${T_FILTER})
  endif()
  if(T_SERIAL)
    set(serial RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name} PROPERTIES LABELS ${T_LABEL} ${TESSELLON_TEST_PROPERTIES} ${serial} DISCOVERY_TIMEOUT 60
                       DISCOVERY_MODE ${discovery_mode} ${filter})
endfunction()

# Where a Windows user installs the plug-ins, relative to the host program's folder: its "System" folder, which is
# also the first place the support-file search looks for the script templates.
set(TESSELLON_PLUGIN_INSTALL_FOLDER System)

# What every Windows file of the project says about itself in its version resource; the version is the project's
# (project() in the top CMakeLists, the one --version prints).
set(TESSELLON_PRODUCT_NAME "Tessellon plug-ins")
set(TESSELLON_COMPANY_NAME "Korvane")

# tessellon_version_resource(TARGET FILE_NAME DESCRIPTION) gives a Windows program or DLL its version resource:
# the project's version, product and company name, DESCRIPTION and the file's own name. Nothing elsewhere.
function(tessellon_version_resource target file_name description)
  if(NOT WIN32)
    return()
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set(file_type VFT_APP)
  else()
    set(file_type VFT_DLL)
  endif()
  set(resource ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/platform/win32/resources/VersionInfo.rc.in ${resource} @ONLY)
  target_sources(${target} PRIVATE ${resource})
  set_target_properties(${target} PROPERTIES TESSELLON_FILE_DESCRIPTION "${description}")
endfunction()

# tessellon_visual_styles(TARGET) gives a Windows program or DLL that shows dialogs the manifest its dialogs are made
# under (platform/win32/forms/Win32VisualStyles.h): the common controls of version 6, whatever the host asked for.
function(tessellon_visual_styles target)
  if(WIN32)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/win32/resources/CommonControls.rc)
  endif()
endfunction()

# tessellon_plugin(NAME DESCRIPTION) names a plug-in library the way its host looks for it:
# NAME.dll on Windows (no "lib" prefix), libNAME.so elsewhere.
# On Windows the DLL is also what the user installs: into the host's plug-in folder, stripped in Release, with its
# version resource describing it as DESCRIPTION and the visual styles of its dialogs.
function(tessellon_plugin target description)
  if(WIN32)
    set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${target})
    tessellon_version_resource(${target} ${target}.dll "${description}")
    tessellon_visual_styles(${target})
    # The real host is 32-bit and calls stdcall exports by their plain names. The shipped build carries no symbol
    # table and no debug sections.
    target_link_options(${target} PRIVATE -static -Wl,--kill-at $<$<CONFIG:Release>:-s>)
    install(TARGETS ${target} RUNTIME DESTINATION ${TESSELLON_PLUGIN_INSTALL_FOLDER})
  endif()
endfunction()
