# The Windows build's tests (preset "windows"), label windows, each run under wine64
# (CMAKE_CROSSCOMPILING_EMULATOR) in the build's own Wine prefix (the preset's WINEPREFIX): the
# scripted games against the Linux build's transcripts, the unit tests that do not need a POSIX
# system, and the window under Xvfb from a folder named ゲーム.
set(KW58_WINE "${CMAKE_CROSSCOMPILING_EMULATOR}")
if(NOT KW58_WINE)
  message(FATAL_ERROR "the Windows tests run under wine64, which is not installed: "
                      "scripts/setup.sh --windows")
endif()

# Wine starts its server with the first program of a prefix and ends it a moment after the last;
# programs started side by side in a new prefix race that start ("chdir to …/server-…: No such
# file or directory", status 1 and nothing run). So the prefix is made and one server started
# that stays for the whole run (wineserver -p), before the first test, and ended after the last.
get_filename_component(KW58_WINE_DIR "${KW58_WINE}" DIRECTORY)
find_program(KW58_WINESERVER wineserver PATHS "${KW58_WINE_DIR}" NO_DEFAULT_PATH REQUIRED)
# The server and the programs wineboot leaves running outlive this test: they write to a log of
# their own, or CTest would wait for them to close its output.
add_test(NAME windows.wine_start
  COMMAND sh -c "mkdir -p \"$WINEPREFIX\" && { \"$0\" -p && \"$1\" wineboot --init; } \
                 >\"$2\" 2>&1 </dev/null || { cat \"$2\"; exit 1; }"
          "${KW58_WINESERVER}" "${KW58_WINE}" "${CMAKE_CURRENT_BINARY_DIR}/wine_start.log")
add_test(NAME windows.wine_stop COMMAND "${KW58_WINESERVER}" -k)
set_tests_properties(windows.wine_start PROPERTIES LABELS windows TIMEOUT 120
                     FIXTURES_SETUP windows_wine)
# wineserver -k says 1 when no server was running (the start failed, and says so itself).
set_tests_properties(windows.wine_stop PROPERTIES LABELS windows TIMEOUT 60
                     FIXTURES_CLEANUP windows_wine SKIP_RETURN_CODE 1)

# GoogleTest for mingw from Debian's sources of it (libgtest-dev).
set(KW58_GTEST_SOURCE /usr/src/googletest/googletest)
if(NOT EXISTS "${KW58_GTEST_SOURCE}/CMakeLists.txt")
  message(FATAL_ERROR "the Windows tests build GoogleTest from ${KW58_GTEST_SOURCE}, which is "
                      "missing: scripts/setup.sh installs libgtest-dev")
endif()
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory("${KW58_GTEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)

# kw58.exe as a program a shell script can start: the scripted tests' runner takes one.
set(KW58_WINE_PROGRAM "${CMAKE_BINARY_DIR}/kw58-wine")
file(GENERATE OUTPUT "${KW58_WINE_PROGRAM}"
     CONTENT "#!/bin/sh\nexec \"${KW58_WINE}\" \"$<TARGET_FILE:kw58>\" \"$@\"\n"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                      WORLD_EXECUTE)

file(GLOB KW58_SCRIPT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scripts/*.script)
foreach(script_file IN LISTS KW58_SCRIPT_FILES)
  get_filename_component(script_name "${script_file}" NAME_WE)
  add_test(NAME "windows.script.${script_name}"
    COMMAND sh "${CMAKE_SOURCE_DIR}/tests/run_script_test.sh" "${KW58_WINE_PROGRAM}"
            "${script_file}" "${CMAKE_SOURCE_DIR}/tests/expected/scripts/${script_name}"
            "${CMAKE_CURRENT_BINARY_DIR}/script_out/${script_name}")
  set_tests_properties("windows.script.${script_name}" PROPERTIES LABELS windows TIMEOUT 120)
endforeach()

# The unit tests of kw58_tests, less the files whose every case is about a POSIX system (FIFOs,
# symlinks, signals, file modes) and the cases of that kind in the other files, which the
# run leaves out by name.
set(KW58_POSIX_TEST_SOURCES
  # the real program started through a POSIX shell, its statuses read with wait()
  flow_script_test.cpp
  # FIFOs, devices and folders as input (mkfifo, mkdtemp)
  input_file_test.cpp
  # the real program run through a POSIX shell and fork(), into symlinks and closed pipes
  program_test.cpp
  # a recording refused over symlinks and FIFOs, cut short by a file-size limit (setrlimit)
  script_writer_test.cpp
  # the Shift-JIS table against iconv, which Windows does not have (the table is what it uses)
  sjis_table_test.cpp
  # the icons of the desktop, drawn by the native build's icon maker
  icon_maker_test.cpp)
list(TRANSFORM KW58_POSIX_TEST_SOURCES PREPEND "${CMAKE_SOURCE_DIR}/tests/")
set(KW58_WINDOWS_TEST_SOURCES ${KW58_TEST_SOURCES})
list(REMOVE_ITEM KW58_WINDOWS_TEST_SOURCES ${KW58_POSIX_TEST_SOURCES})
add_executable(kw58_tests ${KW58_WINDOWS_TEST_SOURCES})
target_link_libraries(kw58_tests PRIVATE kw58_app kw58_window_memory kw58_test_support gtest
                      gtest_main kw58_warnings)
target_compile_definitions(kw58_tests PRIVATE
  KW58_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  KW58_BINARY="$<TARGET_FILE:kw58>")
add_dependencies(kw58_tests kw58)
# kw58_windows_unit_test(NAME PROGRAM CASE...): PROGRAM's cases but CASE... under Wine. Each
# program is one test, all its cases in one process: a Wine process costs far more to start
# than a case takes, and a failed case is named in the test's output.
function(kw58_windows_unit_test name program)
  list(JOIN ARGN ":" left_out)
  add_test(NAME ${name} COMMAND ${program} "--gtest_filter=-${left_out}")
  set_tests_properties(${name} PROPERTIES LABELS windows TIMEOUT 120
                       ENVIRONMENT "KW58_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
kw58_windows_unit_test(windows.unit kw58_tests
  # made to write through a symlink (Windows makes one only with a privilege)
  ReplayWatch.ItsFilesNeverReplaceAFile)

# The window host's own tests in SDL's offscreen driver, less those of the settings file, which
# make FIFOs, symlinks and folders of another owner, and the kept game's cases of that kind (the
# window test below keeps and continues a game, and refuses a second copy, on Windows itself).
set(KW58_POSIX_WINDOW_TEST_SOURCES window_window_memory_test.cpp
  # user-dirs.dirs as a FIFO or a device
  window_user_dirs_fifo_device_test.cpp
  # a full disk made by a file-size limit (setrlimit, SIGXFSZ)
  window_kept_game_full_disk_test.cpp)
list(TRANSFORM KW58_POSIX_WINDOW_TEST_SOURCES PREPEND "${CMAKE_SOURCE_DIR}/tests/")
list(REMOVE_ITEM KW58_WINDOW_TEST_SOURCES ${KW58_POSIX_WINDOW_TEST_SOURCES})
add_executable(kw58_window_tests ${KW58_WINDOW_TEST_SOURCES})
target_link_libraries(kw58_window_tests PRIVATE kw58_window kw58_test_support gtest gtest_main
                      kw58_warnings)
target_compile_definitions(kw58_window_tests PRIVATE KW58_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
kw58_windows_unit_test(windows.window_unit kw58_window_tests
  # the folder's and the record's POSIX modes (0700, 0600)
  KeptGameFolder.IsCreatedPrivateAndHoldsTheRecordFromItsFirstLine
  # symlinks (Windows makes one only with a privilege) and a folder writable by others
  KeptGameFolder.RefusesWhatIsNotThePlayersOwn)

# A game recorded in the Linux window replays under Wine through every check, and the README's
# pictures drawn by kw58.exe are the committed ones.
add_test(NAME windows.replay_big_win
  COMMAND "${KW58_WINE_PROGRAM}" --script "${CMAKE_SOURCE_DIR}/docs/replays/big-win.kw58"
          --out "${CMAKE_CURRENT_BINARY_DIR}/replay_big_win")
set_tests_properties(windows.replay_big_win PROPERTIES LABELS windows TIMEOUT 60)
add_test(NAME windows.screenshots
  COMMAND sh "${CMAKE_SOURCE_DIR}/docs/screenshots.sh" "${KW58_WINE_PROGRAM}"
          --compare "${CMAKE_SOURCE_DIR}/docs/screenshots")
set_tests_properties(windows.screenshots PROPERTIES LABELS windows TIMEOUT 120)

# The zip's kw58.exe in its window under Xvfb and openbox, unzipped into a folder named ゲーム:
# the title as the Linux
# build draws it, keys, F12 into the pictures folder the environment names, the close button,
# --continue, a second copy refused, and its recording replayed by the Linux build. It takes the
# Linux build's program and X11 tool (KW58_NATIVE_BUILD) for the pictures and the close.
add_test(NAME windows.window_e2e
  COMMAND bash "${CMAKE_SOURCE_DIR}/tests/windows/window_e2e.sh" "${KW58_WINE}"
          "${KW58_WINDOWS_ZIP}" "${KW58_NATIVE_BUILD}/kw58"
          "${KW58_NATIVE_BUILD}/tests/kw58_x11_tool" "${CMAKE_CURRENT_BINARY_DIR}/window_e2e")
set_tests_properties(windows.window_e2e PROPERTIES LABELS windows TIMEOUT 300 SKIP_RETURN_CODE 77)

# Every other test runs in the prefix and beside the server made ready above.
get_property(KW58_WINDOWS_TESTS DIRECTORY PROPERTY TESTS)
list(REMOVE_ITEM KW58_WINDOWS_TESTS windows.wine_start windows.wine_stop)
set_tests_properties(${KW58_WINDOWS_TESTS} PROPERTIES FIXTURES_REQUIRED windows_wine)
