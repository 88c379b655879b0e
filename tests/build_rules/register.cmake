# The checks of the build's own rules, registered in every build that has tests.
function(kw58_add_test_property_check)
  add_test(NAME build.test_properties
    COMMAND "${CMAKE_COMMAND}" -DCTEST=${CMAKE_CTEST_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
            -P "${CMAKE_SOURCE_DIR}/tests/build_rules/test_properties.cmake")
  set_tests_properties(build.test_properties PROPERTIES LABELS unit TIMEOUT 60)
endfunction()

# The layers hold in the tree as it is, and a scratch file that breaks them is caught: a climb, a
# layer reaching one it does not use (the recorder reading the game's texts) and a sideways step
# from host to host.
function(kw58_add_layer_checks)
  set(checker "${CMAKE_SOURCE_DIR}/tests/build_rules/layers.cmake")
  add_test(NAME build.layers COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -P "${checker}")
  set_tests_properties(build.layers PROPERTIES LABELS unit TIMEOUT 60)

  set(scratch_dir "${CMAKE_CURRENT_BINARY_DIR}/layer_scratch")
  file(MAKE_DIRECTORY "${scratch_dir}")
  # name, layer of the scratch file, what it includes, the layer that owns that
  set(cases
    "record_climbs_to_the_flow|record|game/flow.h|game"
    "recorder_reads_the_game_over_texts|host_script|game/game_over_texts.h|game"
    "web_host_steps_into_the_window|host_web|host/window/sdl_host.h|host_window")
  foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 layer)
    list(GET fields 2 included)
    list(GET fields 3 owner)
    add_test(NAME build.layers_catch.${name}
      COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DSCRATCH_LAYER=${layer}
              -DSCRATCH_INCLUDE=${included} -DSCRATCH_DIR=${scratch_dir} -P "${checker}")
    # The run fails whenever it reports anything; the test passes only on this one report.
    string(REPLACE "." "\\." included_pattern "${included}")
    set_tests_properties(build.layers_catch.${name} PROPERTIES LABELS unit TIMEOUT 60
      PASS_REGULAR_EXPRESSION
        "scratch_${layer}\\.cpp \\(${layer}\\) includes ${included_pattern} \\(${owner}\\), a layer it does not use")
  endforeach()
endfunction()
