# The page's rules held to the game's under Node (no browser): its words for keys against the
# game's key tables, and the key tokens it makes against the game's, both as the
# page-constants tool of this build writes them.
find_program(KW58_NODE node)
if(KW58_NODE AND TARGET kw58_page_constants_files)
  foreach(name key_texts key_tokens)
    add_test(NAME page.${name}
      COMMAND "${KW58_NODE}" --test "${CMAKE_SOURCE_DIR}/tests/web/unit/${name}.test.mjs")
    set_tests_properties(page.${name} PROPERTIES LABELS unit TIMEOUT 60
      ENVIRONMENT "KW58_KEY_TABLES=${KW58_KEY_TABLES};KW58_PAGE_CONSTANTS=${KW58_PAGE_CONSTANTS}")
  endforeach()
endif()
