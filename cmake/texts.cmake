# The game's texts are written in UTF-8 tables beside the code that shows them and baked into
# headers of the Shift-JIS bytes the console writes, converted with iconv's CP932 as the hosts
# convert. Each folder/name.txt becomes folder/name.h under KW58_GENERATED_DIR.
set(KW58_TEXT_TABLES
  console/line_entry_texts roster/roster_texts betting/betting_texts race/race_texts
  title/title_texts game/game_over_texts)

# Adds the baking rules, run by BAKER (a target of this build, or the native baker's path for the
# browser build), and sets KW58_TEXT_HEADERS to the headers they write.
function(kw58_bake_texts baker)
  set(headers "")
  foreach(table IN LISTS KW58_TEXT_TABLES)
    get_filename_component(table_dir "${KW58_GENERATED_DIR}/${table}" DIRECTORY)
    add_custom_command(
      OUTPUT "${KW58_GENERATED_DIR}/${table}.h"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${table_dir}"
      COMMAND "${baker}" "${CMAKE_SOURCE_DIR}/${table}.txt" "${KW58_GENERATED_DIR}/${table}.h"
              "${table}.txt"
      DEPENDS "${baker}" "${CMAKE_SOURCE_DIR}/${table}.txt"
      COMMENT "Baking the texts of ${table}.txt"
      VERBATIM)
    list(APPEND headers "${KW58_GENERATED_DIR}/${table}.h")
  endforeach()
  set(KW58_TEXT_HEADERS "${headers}" PARENT_SCOPE)
endfunction()
