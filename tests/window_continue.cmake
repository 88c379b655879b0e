# A game ended by SIGTERM in the real window under Xvfb and brought back by --continue; skipped
# (77) where Xvfb, xdotool or ImageMagick are missing.
add_test(NAME window.continue_e2e
  COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/window_continue_e2e.sh" "$<TARGET_FILE:kw58>"
          "${CMAKE_CURRENT_BINARY_DIR}/window_out/continue_e2e")
set_tests_properties(window.continue_e2e PROPERTIES LABELS window TIMEOUT 300 SKIP_RETURN_CODE 77)

# The question of a plain start with a game kept (SDL's message box) under Xvfb.
add_test(NAME window.question_e2e
  COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/window_question_e2e.sh" "$<TARGET_FILE:kw58>"
          "${CMAKE_CURRENT_BINARY_DIR}/window_out/question_e2e")
set_tests_properties(window.question_e2e PROPERTIES LABELS window TIMEOUT 300 SKIP_RETURN_CODE 77)

# A large kept game ended while it replays under 50 MB of address space (without a bound under
# the sanitizers, whose shadow memory alone is far more), and the flushes to the disk seen by
# strace.
if(KW58_SANITIZE)
  set(KW58_CONTINUE_MEMORY unlimited)
else()
  set(KW58_CONTINUE_MEMORY 51200)
endif()
add_executable(kw58_slow_kept_game ${CMAKE_CURRENT_SOURCE_DIR}/window/slow_kept_game.cpp)
target_link_libraries(kw58_slow_kept_game PRIVATE kw58_test_support kw58_warnings)
add_test(NAME window.continue_safety
  COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/window_continue_safety.sh" "$<TARGET_FILE:kw58>"
          "$<TARGET_FILE:kw58_x11_tool>" "${CMAKE_CURRENT_BINARY_DIR}/window_out/continue_safety"
          ${KW58_CONTINUE_MEMORY} "$<TARGET_FILE:kw58_slow_kept_game>")
set_tests_properties(window.continue_safety PROPERTIES LABELS window TIMEOUT 300 SKIP_RETURN_CODE 77)
