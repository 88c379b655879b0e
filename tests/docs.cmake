# The player's side of the project: the README's pictures are what the game draws now, the
# desktop entry is valid, an install puts the program, the entry, the icons, the metadata and the
# manual page in place, and the manual page and the README say what --help says.

# Plays every screen of the README and compares the pictures with the committed ones.
add_test(NAME docs.screenshots
  COMMAND sh "${CMAKE_SOURCE_DIR}/docs/screenshots.sh" "$<TARGET_FILE:kw58>"
          --compare "${CMAKE_SOURCE_DIR}/docs/screenshots")
set_tests_properties(docs.screenshots PROPERTIES LABELS docs TIMEOUT 120)

# The desktop entry as an install writes it, checked by the freedesktop validator; skipped, not
# failed, where desktop-file-utils is not installed (scripts/setup.sh --test installs it).
add_test(NAME docs.desktop_entry
  COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/docs_desktop_test.sh" "${KW58_DESKTOP_TEMPLATE}"
          "${CMAKE_CURRENT_BINARY_DIR}/desktop_test" "${KW58_APP_ID}")
set_tests_properties(docs.desktop_entry PROPERTIES LABELS docs TIMEOUT 60 SKIP_RETURN_CODE 77)

add_test(NAME docs.install
  COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/docs_install_test.sh" "${CMAKE_BINARY_DIR}"
          "${CMAKE_CURRENT_BINARY_DIR}/install_test" "${KW58_APP_ID}")
set_tests_properties(docs.install PROPERTIES LABELS docs TIMEOUT 120)

# The options and window keys of `kw58 --help` are the README's, word for word.
add_test(NAME docs.help_matches_readme
  COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/docs_help_test.sh" "$<TARGET_FILE:kw58>"
          "${CMAKE_SOURCE_DIR}/README.md")
set_tests_properties(docs.help_matches_readme PROPERTIES LABELS docs TIMEOUT 60)

# The manual page's synopsis, options and window keys are those of `kw58 --help`, and man renders
# the page without a warning; skipped where man-db is not installed.
add_test(NAME docs.man_page
  COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/docs_man_test.sh" "$<TARGET_FILE:kw58>"
          "${KW58_DATA_OUT}/kw58.6")
set_tests_properties(docs.man_page PROPERTIES LABELS docs TIMEOUT 60 SKIP_RETURN_CODE 77)

# tests/icon_maker_test.cpp reads the icons the build drew.
target_compile_definitions(kw58_tests PRIVATE KW58_ICON_DIR="${KW58_ICON_DIR}")
add_dependencies(kw58_tests kw58_icons)

# Every kept quirk of docs/behaviour-notes.md has its one "// Kept:" marker in the code, and
# every marker its entry.
add_test(NAME docs.kept_markers
  COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/docs_kept_markers_test.sh" "${CMAKE_SOURCE_DIR}")
set_tests_properties(docs.kept_markers PROPERTIES LABELS docs TIMEOUT 60)

# The sample replay, a real game recorded in the window, still replays through every check.
add_test(NAME docs.replay_big_win
  COMMAND "$<TARGET_FILE:kw58>" --script "${CMAKE_SOURCE_DIR}/docs/replays/big-win.kw58"
          --out "${CMAKE_CURRENT_BINARY_DIR}/docs_replay")
set_tests_properties(docs.replay_big_win PROPERTIES LABELS docs TIMEOUT 60)
