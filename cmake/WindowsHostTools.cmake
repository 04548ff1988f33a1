# The host program and the tests built for Windows (the win64 and win32 presets) and run on the build machine under
# wine. 32-bit programs run through wine's 32-bit loader, which the kernel hands to qemu's user-mode emulator (the
# build machines run no 32-bit code natively; scripts/setup registers the emulator), in a 64-bit prefix whose wine
# server and services stay native.
#
# Every program runs through scripts/wine-session (the cross-compiling emulator): one private wine prefix in
# build/<preset>/wine, made once, with its wine server and a virtual X display (Xvfb) kept up from the test
# windows.session.start to windows.session.stop, so a test costs about what its program costs.

enable_testing()

# Programs and DLLs side by side, as on Windows: the host program finds Plexa.dll and the plug-ins in its own folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# DLLs named the Windows way: Plexa.dll, not libPlexa.dll.
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_SHARED_MODULE_PREFIX "")

# g++ 12 of mingw-w64 warns at -O3 of overlapping copies inside <string> that cannot happen (its -Wrestrict false
# positive on string concatenation); the host program's sources meet it, the plug-ins' do not.
add_compile_options(-Wno-restrict)

# No compiler runtime DLLs to copy next to the programs. (On 32-bit Windows this also keeps the plug-ins' exceptions
# working: a DLL with the runtime linked in registers its unwinding tables with the shared runtime DLL whenever one is
# loaded in the process, and its own unwinder then finds none of them.)
add_link_options(-static)

if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  find_program(TESSELLON_WINE NAMES wine PATHS /usr/lib/wine NO_DEFAULT_PATH REQUIRED)
else()
  find_program(TESSELLON_WINE NAMES wine64 wine PATHS /usr/lib/wine REQUIRED)
endif()
find_program(TESSELLON_XVFB NAMES Xvfb REQUIRED)
set(wine_session ${PROJECT_SOURCE_DIR}/scripts/wine-session)
set(CMAKE_CROSSCOMPILING_EMULATOR ${wine_session} run ${CMAKE_BINARY_DIR}/wine ${TESSELLON_WINE})

add_test(NAME windows.session.start
         COMMAND ${wine_session} start ${CMAKE_BINARY_DIR}/wine ${TESSELLON_WINE} ${TESSELLON_XVFB})
add_test(NAME windows.session.stop COMMAND ${wine_session} stop ${CMAKE_BINARY_DIR}/wine ${TESSELLON_WINE})
set_tests_properties(windows.session.start PROPERTIES FIXTURES_SETUP windows_session)
set_tests_properties(windows.session.stop PROPERTIES FIXTURES_CLEANUP windows_session)
# Every test program joins the session (tessellon_add_test), and dialog scripts are played on the real windows.
set(TESSELLON_TEST_PROPERTIES FIXTURES_REQUIRED windows_session ENVIRONMENT TESSELLON_DIALOG_PLAY=windows)
# The end-to-end tests keep a picture of every dialog the host program shows.
set(TESSELLON_DIALOG_PICTURES_FOLDER ${CMAKE_BINARY_DIR}/pictures)

# GoogleTest from Debian's sources, built with the cross compiler.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(target gtest gtest_main gmock gmock_main)
  target_compile_options(${target} PRIVATE -Wno-error)
endforeach()

# The header-only libraries from the build machine, seen through a folder that holds only them (the machine's
# /usr/include itself must stay out of a Windows build).
set(header_only ${CMAKE_BINARY_DIR}/header-only)
file(MAKE_DIRECTORY ${header_only})
foreach(folder nlohmann CLI)
  if(NOT EXISTS ${header_only}/${folder})
    file(CREATE_LINK /usr/include/${folder} ${header_only}/${folder} SYMBOLIC)
  endif()
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${header_only})
