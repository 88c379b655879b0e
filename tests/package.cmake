# The Debian package as scripts/package.sh builds it for a player (its own build folder, Debian's
# flags, no tests), checked as the distribution checks packages. Not for sanitizer builds, whose
# program needs the sanitizer runtime and is no program to ship. The first build is shared by
# the checks after it; the second only shows that it gives the same bytes.
if(NOT KW58_SANITIZE)
  set(kw58_package_out "${CMAKE_CURRENT_BINARY_DIR}/package_test")
  # Half the build jobs: the rest of the suite runs beside it.
  set(kw58_package_env "CMAKE_BUILD_PARALLEL_LEVEL=4")

  add_test(NAME package.build
    COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/package_build_test.sh" "${CMAKE_SOURCE_DIR}"
            "${kw58_package_out}/first")
  set_tests_properties(package.build PROPERTIES LABELS package TIMEOUT 900 SKIP_RETURN_CODE 77
                       FIXTURES_SETUP kw58_package ENVIRONMENT "${kw58_package_env}")

  add_test(NAME package.deb
    COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/package_test.sh" "${kw58_package_out}/first"
            "${kw58_package_out}/deb" "${CMAKE_CURRENT_SOURCE_DIR}/expected/package.contents"
            "${KW58_APP_ID}" "${CMAKE_SOURCE_DIR}" "${PROJECT_VERSION}")
  set_tests_properties(package.deb PROPERTIES LABELS package TIMEOUT 300 SKIP_RETURN_CODE 77
                       FIXTURES_REQUIRED kw58_package)

  add_test(NAME package.reproducible
    COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/package_build_test.sh" "${CMAKE_SOURCE_DIR}"
            "${kw58_package_out}/second" "${kw58_package_out}/first")
  set_tests_properties(package.reproducible PROPERTIES LABELS package TIMEOUT 900
                       SKIP_RETURN_CODE 77 FIXTURES_REQUIRED kw58_package
                       ENVIRONMENT "${kw58_package_env}")

  # The packaged program on a 1280 x 1024 desktop with a window manager, as from the menu.
  add_test(NAME package.desktop
    COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/package_desktop_test.sh" "${kw58_package_out}/first"
            "${kw58_package_out}/desktop" "${KW58_APP_ID}")
  set_tests_properties(package.desktop PROPERTIES LABELS package TIMEOUT 120 SKIP_RETURN_CODE 77
                       FIXTURES_REQUIRED kw58_package)

  add_test(NAME package.version
    COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/package_version_test.sh"
            "${CMAKE_SOURCE_DIR}/cmake/version.cmake" "${kw58_package_out}/version")
  set_tests_properties(package.version PROPERTIES LABELS package TIMEOUT 60 SKIP_RETURN_CODE 77)
endif()
