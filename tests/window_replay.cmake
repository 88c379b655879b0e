# Games recorded in the real window under Xvfb and replayed (headless and in the window), in
# three tests: the recording (whose folder the watching takes as its fixture), the watching, and
# recordings cut off; skipped (77) where Xvfb, xdotool or ImageMagick are missing.
set(KW58_REPLAY_OUT "${CMAKE_CURRENT_BINARY_DIR}/window_out")
add_test(NAME window.replay_record
  COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/window_replay_e2e.sh" "$<TARGET_FILE:kw58>"
          "${KW58_REPLAY_OUT}/replay_record" record)
add_test(NAME window.replay_watch
  COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/window_replay_e2e.sh" "$<TARGET_FILE:kw58>"
          "${KW58_REPLAY_OUT}/replay_watch" watch "${KW58_REPLAY_OUT}/replay_record")
add_test(NAME window.replay_cut
  COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/window_replay_e2e.sh" "$<TARGET_FILE:kw58>"
          "${KW58_REPLAY_OUT}/replay_cut" cut)
set_tests_properties(window.replay_record window.replay_watch window.replay_cut PROPERTIES
                     LABELS window TIMEOUT 300 SKIP_RETURN_CODE 77)
set_tests_properties(window.replay_record PROPERTIES FIXTURES_SETUP window_recorded_game)
set_tests_properties(window.replay_watch PROPERTIES FIXTURES_REQUIRED window_recorded_game)
