# The checks of the build's own rules, registered in every build that has tests.
function(kw58_add_test_property_check)
  add_test(NAME build.test_properties
    COMMAND "${CMAKE_COMMAND}" -DCTEST=${CMAKE_CTEST_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
            -P "${CMAKE_SOURCE_DIR}/tests/build_rules/test_properties.cmake")
  set_tests_properties(build.test_properties PROPERTIES LABELS unit TIMEOUT 60)
endfunction()
