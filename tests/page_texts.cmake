# The page's words for keys held to the game's key tables, under Node (no browser): the tables
# are written by the page-constants tool of this build.
find_program(KW58_NODE node)
if(KW58_NODE AND TARGET kw58_page_constants_files)
  add_test(NAME page.key_texts
    COMMAND "${KW58_NODE}" --test "${CMAKE_SOURCE_DIR}/tests/web/unit/key_texts.test.mjs")
  set_tests_properties(page.key_texts PROPERTIES LABELS unit TIMEOUT 60
    ENVIRONMENT "KW58_KEY_TABLES=${KW58_KEY_TABLES}")
endif()
