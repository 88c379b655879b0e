# Faults in the real window under Xvfb: the window closed or SIGTERM mid-race, during line entry
# and on the game-over screen, a key held through a whole race, a flood of 10,000 keys. How fast
# the program ends is a figure of bench/window_faults_bench.sh, not a limit here. Skipped (77)
# where Xvfb or xdotool is missing; needs the X11 tool of window_e2e.cmake.
if(TARGET kw58_x11_tool)
  add_test(NAME window.faults
    COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/window_faults.sh" "$<TARGET_FILE:kw58>"
            "$<TARGET_FILE:kw58_x11_tool>" "${CMAKE_CURRENT_BINARY_DIR}/window_out/faults")
  set_tests_properties(window.faults PROPERTIES LABELS window TIMEOUT 300 SKIP_RETURN_CODE 77)
else()
  message(WARNING "kw58_x11_tool is not built (libx11-dev missing): window.faults left out")
endif()
# A key held through the start, SIGHUP, and the X server going away; skipped (77) where Xvfb,
# xdotool or ImageMagick are missing.
add_test(NAME window.ends
  COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/window_ends.sh" "$<TARGET_FILE:kw58>"
          "${CMAKE_CURRENT_BINARY_DIR}/window_out/ends")
set_tests_properties(window.ends PROPERTIES LABELS window TIMEOUT 120 SKIP_RETURN_CODE 77)
