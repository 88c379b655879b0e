# The page's own modules under Node, no browser: one CTest test page.NAME per
# tests/web/unit/NAME.test.mjs (a new file is picked up at the next configure), label unit.
# page_modules.mjs lets them import the page's modules from host/web/page/ with the constants
# this build writes from the game's rules. Registered only where Node.js is installed, and not
# in the sanitizer build, whose instrumentation the page's scripts do not go through.
find_program(KW58_NODE node)
if(KW58_NODE AND NOT KW58_SANITIZE)
  # What the build writes for the page (cmake/baked.cmake), where it does.
  set(environment "")
  foreach(variable IN ITEMS KW58_PAGE_CONSTANTS KW58_KEY_TABLES)
    if(DEFINED ${variable})
      list(APPEND environment "${variable}=${${variable}}")
    endif()
  endforeach()
  file(GLOB KW58_PAGE_UNIT_TESTS CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/web/unit/*.test.mjs")
  foreach(test_file IN LISTS KW58_PAGE_UNIT_TESTS)
    get_filename_component(test_name "${test_file}" NAME)
    string(REGEX REPLACE "\\.test\\.mjs$" "" test_name "${test_name}")
    add_test(NAME page.${test_name}
      COMMAND "${KW58_NODE}" --import "${CMAKE_CURRENT_SOURCE_DIR}/web/unit/page_modules.mjs"
              --test "${test_file}")
    set_tests_properties(page.${test_name} PROPERTIES LABELS unit TIMEOUT 60
      ENVIRONMENT "${environment}")
  endforeach()
endif()
