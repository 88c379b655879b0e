# A Japanese input method (ibus with mozc) in the real window under Xvfb, on from the start and
# off: the menus by keys, a stake through the input method, the race and the result. Skipped (77)
# where the input method or the tools are missing.
if(TARGET kw58_x11_tool)
  foreach(mode IN ITEMS on off)
    add_test(NAME window.ime_${mode}
             COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/window_ime_e2e.sh" "$<TARGET_FILE:kw58>"
                     "$<TARGET_FILE:kw58_x11_tool>"
                     "${CMAKE_CURRENT_BINARY_DIR}/window_out/ime_${mode}" ${mode})
    set_tests_properties(window.ime_${mode} PROPERTIES LABELS window TIMEOUT 300
                         SKIP_RETURN_CODE 77)
  endforeach()
endif()
