# The window closed and Q pressed on the odds board, 100 times each on two CPUs loaded by
# stress-ng; every run must end with status 0. It loads the CPUs itself, so it runs alone.
# Skipped (77) where Xvfb, xdotool or stress-ng is missing; needs the X11 tool of
# window_e2e.cmake.
if(TARGET kw58_x11_tool)
  add_test(NAME window.stress
    COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/window_stress.sh" "$<TARGET_FILE:kw58>"
            "$<TARGET_FILE:kw58_x11_tool>" "${CMAKE_CURRENT_BINARY_DIR}/window_out/stress" 100)
  set_tests_properties(window.stress PROPERTIES LABELS stress TIMEOUT 900
                       RUN_SERIAL TRUE SKIP_RETURN_CODE 77)
endif()
