# Faults in the real window under Xvfb: the window closed or SIGTERM mid-race, during line
# entry and on the game-over screen, a key held through a whole race, a flood of 10,000 keys.
# Skipped (77) where Xvfb or xdotool is missing; needs the X11 tool of window_e2e.cmake.
if(TARGET kw58_x11_tool)
  # A close must end the program within 200 ms. Under the sanitizers LeakSanitizer scans the
  # whole heap when the program exits, which alone takes about 150 ms here (16 ms without it),
  # so that build allows 600 ms; its run still checks every status and the floods.
  if(KW58_SANITIZE)
    set(KW58_CLOSE_LIMIT_MS 600)
  else()
    set(KW58_CLOSE_LIMIT_MS 200)
  endif()
  add_test(NAME window.faults
    COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/window_faults.sh" "$<TARGET_FILE:kw58>"
            "$<TARGET_FILE:kw58_x11_tool>" "${CMAKE_CURRENT_BINARY_DIR}/window_out/faults"
            ${KW58_CLOSE_LIMIT_MS})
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
