# The page's own modules under Node, no browser: one CTest test page.NAME per
# tests/web/unit/NAME.test.mjs (a new file is picked up at the next configure), label unit.
# Registered only where Node.js is installed, and not in the sanitizer build, whose
# instrumentation the page's scripts do not go through.
find_program(KW58_NODE node)
if(KW58_NODE AND NOT KW58_SANITIZE)
  file(GLOB KW58_PAGE_UNIT_TESTS CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/web/unit/*.test.mjs")
  foreach(test_file IN LISTS KW58_PAGE_UNIT_TESTS)
    get_filename_component(test_name "${test_file}" NAME)
    string(REGEX REPLACE "\\.test\\.mjs$" "" test_name "${test_name}")
    add_test(NAME page.${test_name} COMMAND "${KW58_NODE}" --test "${test_file}")
    set_tests_properties(page.${test_name} PROPERTIES LABELS unit TIMEOUT 60)
  endforeach()
endif()
