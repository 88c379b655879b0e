# The browser tests: one CTest test web.NAME per tests/web/NAME.test.mjs (a new file is picked up
# at the next configure), run by Node's test runner in Debian's Chromium against this build's
# page and the native program's snapshots (KW58_NATIVE_BUILD). They take the browser one at a
# time (RESOURCE_LOCK), since the timing test wants the machine to itself as far as this suite
# goes.
add_test(NAME web.npm_ci COMMAND bash "${CMAKE_SOURCE_DIR}/scripts/npm_ci.sh" "${CMAKE_CURRENT_LIST_DIR}")
set_tests_properties(web.npm_ci PROPERTIES LABELS web TIMEOUT 300 FIXTURES_SETUP kw58_web_npm)

file(GLOB KW58_WEB_TEST_FILES CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.test.mjs")
foreach(test_file IN LISTS KW58_WEB_TEST_FILES)
  get_filename_component(test_name "${test_file}" NAME)
  string(REGEX REPLACE "\\.test\\.mjs$" "" test_name "${test_name}")
  add_test(NAME web.${test_name} COMMAND node --test "${test_file}")
  set_tests_properties(web.${test_name} PROPERTIES LABELS web TIMEOUT 300
    FIXTURES_REQUIRED kw58_web_npm RESOURCE_LOCK kw58_browser
    ENVIRONMENT "KW58_WEB_PAGE=${KW58_PAGE_DIR};KW58_NATIVE=${KW58_NATIVE_BUILD}/kw58")
endforeach()

include(${CMAKE_SOURCE_DIR}/tests/build_rules/register.cmake)
kw58_add_test_property_check()
