# The screens in English in the real window under Xvfb: recorded, replayed headless and
# continued; skipped (77) where Xvfb, xdotool or ImageMagick are missing.
add_test(NAME window.english_e2e
  COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/window_english_e2e.sh" "$<TARGET_FILE:kw58>"
          "${CMAKE_CURRENT_BINARY_DIR}/window_out/english_e2e")
set_tests_properties(window.english_e2e PROPERTIES LABELS window TIMEOUT 300 SKIP_RETURN_CODE 77)
