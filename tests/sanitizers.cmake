# The sanitizer build runs every test, the real window included. LeakSanitizer then sees the
# blocks system libraries keep until exit on purpose (tests/lsan.supp says which and why); ctest
# reads the suppressions from the environment this adds, whatever preset or command runs it.
if(KW58_SANITIZE)
  set(KW58_SANITIZER_ENV "${CMAKE_CURRENT_BINARY_DIR}/sanitizer_env.cmake")
  file(WRITE "${KW58_SANITIZER_ENV}"
    "if(NOT \"\$ENV{LSAN_OPTIONS}\" MATCHES \"suppressions=\")\n"
    "  set(ENV{LSAN_OPTIONS} \"\$ENV{LSAN_OPTIONS}:suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${KW58_SANITIZER_ENV}")
endif()
