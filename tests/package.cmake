# The Debian package of scripts/package.sh, built from this tree and checked as the distribution
# checks packages (tests/package_test.sh). Not for sanitizer builds, whose program needs the
# sanitizer runtime and is no program to ship.
if(NOT KW58_SANITIZE)
  add_test(NAME package.deb
    COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/package_test.sh" "${CMAKE_BINARY_DIR}"
            "${CMAKE_CURRENT_BINARY_DIR}/package_test"
            "${CMAKE_CURRENT_SOURCE_DIR}/expected/package.contents" "${KW58_APP_ID}")
  set_tests_properties(package.deb PROPERTIES LABELS package TIMEOUT 300 SKIP_RETURN_CODE 77)
endif()
