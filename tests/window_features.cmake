# The window's own features under Xvfb: F12's names and title notices, the pause, the window
# settings kept between runs, a --scale reduced to the desktop. Skipped (77) where Xvfb or
# xdotool is missing; needs the X11 tool of window_e2e.cmake.
if(TARGET kw58_x11_tool)
  add_test(NAME window.features
    COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/window_features_e2e.sh" "$<TARGET_FILE:kw58>"
            "$<TARGET_FILE:kw58_x11_tool>" "${CMAKE_CURRENT_BINARY_DIR}/window_out/features")
  set_tests_properties(window.features PROPERTIES LABELS window TIMEOUT 300 SKIP_RETURN_CODE 77)
endif()
