# One CTest test per tests/scripts/NAME.script: the real program plays it headless and every
# tests/expected/scripts/NAME/*.txt must match the text layer of the snapshot of that name. The
# expected exit status is the script's "# expect-status N" line, 0 without one.
file(GLOB KW58_SCRIPT_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/scripts/*.script)
foreach(script_file IN LISTS KW58_SCRIPT_FILES)
  get_filename_component(script_name "${script_file}" NAME)
  string(REGEX REPLACE "\\.script$" "" script_name "${script_name}")
  add_test(NAME "script.${script_name}"
    COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/run_script_test.sh" "$<TARGET_FILE:kw58>"
            "${script_file}" "${CMAKE_CURRENT_SOURCE_DIR}/expected/scripts/${script_name}"
            "${CMAKE_CURRENT_BINARY_DIR}/script_out/${script_name}")
  set_tests_properties("script.${script_name}" PROPERTIES LABELS scripted TIMEOUT 120)
endforeach()
