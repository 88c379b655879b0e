# One race played in the real window under Xvfb with xdotool; skipped (77) where those tools
# are missing.
add_test(NAME window.race_e2e
  COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/race_window_e2e.sh" "$<TARGET_FILE:kw58>"
          "${CMAKE_CURRENT_BINARY_DIR}/window_out/race_e2e")
set_tests_properties(window.race_e2e PROPERTIES LABELS window TIMEOUT 180 SKIP_RETURN_CODE 77)
