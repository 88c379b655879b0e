# A new game's roster seen building up in the real window under Xvfb, against the scripted
# player's roster. Skipped (77) where Xvfb, xdotool or ImageMagick is missing; needs the X11
# tool of window_e2e.cmake.
if(TARGET kw58_x11_tool)
  add_test(NAME window.roster
    COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/window_roster_e2e.sh" "$<TARGET_FILE:kw58>"
            "$<TARGET_FILE:kw58_x11_tool>" "${CMAKE_CURRENT_BINARY_DIR}/window_out/roster")
  set_tests_properties(window.roster PROPERTIES LABELS window TIMEOUT 120 SKIP_RETURN_CODE 77)
endif()
