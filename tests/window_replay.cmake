# A game recorded in the real window under Xvfb and replayed (headless and in the window);
# skipped (77) where Xvfb, xdotool or ImageMagick are missing.
add_test(NAME window.replay_e2e
  COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/window_replay_e2e.sh" "$<TARGET_FILE:kw58>"
          "${CMAKE_CURRENT_BINARY_DIR}/window_out/replay_e2e")
set_tests_properties(window.replay_e2e PROPERTIES LABELS window TIMEOUT 600 SKIP_RETURN_CODE 77)
