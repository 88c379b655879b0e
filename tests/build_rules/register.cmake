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

# The baker holds every English text in its Japanese text's cells: a scratch table that is wider,
# that writes where its Japanese only clears, that lacks an English or that has one too many
# fails its bake, with the text's name (and, when wider, both widths) and the line.
function(kw58_add_translation_checks)
  set(scratch_dir "${CMAKE_CURRENT_BINARY_DIR}/translation_scratch")
  file(MAKE_DIRECTORY "${scratch_dir}")
  set(prefix "kw58_text_baker: scratch/")
  # name | what the baker must say
  set(cases
    "wider|wider_texts.txt:6: kHeading: the English text is 17 cells wide, wider than its Japanese text's 16"
    "wider_in_a_list|wider_in_a_list_texts.txt:9: kNames\\[1\\]: the English text is 9 cells wide, wider than its Japanese text's 7"
    "writes_into_the_blanks|writes_into_the_blanks_texts.txt:6: kMenuLine: the English text writes 10 cells before its trailing blanks, its Japanese text 6"
    "missing|missing_texts.txt:5: kPairLead has no English text"
    "missing_in_a_list|missing_in_a_list_texts.txt:8: kLanes\\[1\\] has no English text"
    "extra|extra_texts.txt:7: an English text with no Japanese text before it")
  foreach(case IN LISTS cases)
    string(FIND "${case}" "|" bar)
    string(SUBSTRING "${case}" 0 ${bar} name)
    math(EXPR after "${bar} + 1")
    string(SUBSTRING "${case}" ${after} -1 expect)
    add_test(NAME build.translation_refused.${name}
      COMMAND "${CMAKE_COMMAND}" "-DBAKER=$<TARGET_FILE:kw58_text_baker>" -DSCRATCH_DIR=${scratch_dir}
              -DCASE=${name} "-DEXPECT=${prefix}${expect}"
              -P "${CMAKE_SOURCE_DIR}/tests/build_rules/text_translations.cmake")
    set_tests_properties(build.translation_refused.${name} PROPERTIES LABELS unit TIMEOUT 60)
  endforeach()
endfunction()
