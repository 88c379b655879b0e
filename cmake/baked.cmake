# What the build bakes into the program with its own tools, so that it needs no font, no CP932
# converter and no text file when it runs: the 16-dot fonts, the Shift-JIS table and the game's
# texts, each into KW58_GENERATED_DIR. The rules are written once for both builds: the native
# build passes its own tool targets, the browser build the same tools imported from a native
# build (cmake/web.cmake).
set(KW58_FONT_DIR "/usr/share/fonts/X11/misc" CACHE PATH "Where shnm8x16r and shnmk16 are installed")
set(KW58_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")

# The two Shinonome 16-dot fonts, baked by BAKER into font_data.cpp.
function(kw58_bake_fonts baker)
  set(fonts "${KW58_FONT_DIR}/shnm8x16r.pcf.gz" "${KW58_FONT_DIR}/shnmk16.pcf.gz")
  add_custom_command(
    OUTPUT "${KW58_GENERATED_DIR}/font_data.cpp"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${KW58_GENERATED_DIR}"
    COMMAND "$<TARGET_FILE:${baker}>" ${fonts} "${KW58_GENERATED_DIR}/font_data.cpp"
    DEPENDS ${baker} ${fonts}
    COMMENT "Baking the 16-dot fonts"
    VERBATIM)
endfunction()

# The browser build's C library has no CP932: the Shift-JIS map is written out by MAKER from the
# building machine's iconv (host/common/sjis_table.h); the native build uses both and a test
# holds them equal.
function(kw58_write_sjis_table maker)
  add_custom_command(
    OUTPUT "${KW58_GENERATED_DIR}/sjis_table_data.cpp"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${KW58_GENERATED_DIR}"
    COMMAND "$<TARGET_FILE:${maker}>" "${KW58_GENERATED_DIR}/sjis_table_data.cpp"
    DEPENDS ${maker}
    COMMENT "Writing the Shift-JIS table"
    VERBATIM)
endfunction()

# The game's texts are written in UTF-8 tables beside the code that shows them and baked into
# headers of the Shift-JIS bytes the console writes, converted with iconv's CP932 as the hosts
# convert. Each folder/name.txt becomes folder/name.h under KW58_GENERATED_DIR.
set(KW58_TEXT_TABLES
  console/line_entry_texts roster/roster_texts betting/betting_texts race/race_texts
  title/title_texts game/game_over_texts)

# Adds the baking rules, run by BAKER, and sets KW58_TEXT_HEADERS to the headers they write.
function(kw58_bake_texts baker)
  set(headers "")
  foreach(table IN LISTS KW58_TEXT_TABLES)
    get_filename_component(table_dir "${KW58_GENERATED_DIR}/${table}" DIRECTORY)
    add_custom_command(
      OUTPUT "${KW58_GENERATED_DIR}/${table}.h"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${table_dir}"
      COMMAND "$<TARGET_FILE:${baker}>" "${CMAKE_SOURCE_DIR}/${table}.txt"
              "${KW58_GENERATED_DIR}/${table}.h" "${table}.txt"
      DEPENDS ${baker} "${CMAKE_SOURCE_DIR}/${table}.txt"
      COMMENT "Baking the texts of ${table}.txt"
      VERBATIM)
    list(APPEND headers "${KW58_GENERATED_DIR}/${table}.h")
  endforeach()
  set(KW58_TEXT_HEADERS "${headers}" PARENT_SCOPE)
endfunction()

# What the page takes from the game's own rules (tools/page_constants.cpp), written by TOOL as an
# ES module, KW58_PAGE_CONSTANTS, which the page's script imports as ./constants.js; with
# KEY_TABLES also every key table the page can be sent, as JSON (KW58_KEY_TABLES), for the
# test that holds the page's key texts to them.
set(KW58_PAGE_CONSTANTS "${KW58_GENERATED_DIR}/page/constants.js")
set(KW58_KEY_TABLES "${KW58_GENERATED_DIR}/page/key_tables.json")
function(kw58_write_page_constants tool)
  cmake_parse_arguments(PARSE_ARGV 1 arg "KEY_TABLES" "" "")
  set(outputs "${KW58_PAGE_CONSTANTS}")
  set(options "")
  if(arg_KEY_TABLES)
    list(APPEND outputs "${KW58_KEY_TABLES}")
    set(options --key-tables "${KW58_KEY_TABLES}")
  endif()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory "${KW58_GENERATED_DIR}/page"
    COMMAND "$<TARGET_FILE:${tool}>" "${KW58_PAGE_CONSTANTS}" ${options}
    DEPENDS ${tool}
    COMMENT "Writing the page's constants from the game's rules"
    VERBATIM)
endfunction()

# The sizes the icon maker draws the program's icon in: the desktop's icons, and those of the
# Windows program's icon.
set(KW58_ICON_SIZES 16 22 24 32 48 64 128 256)

# The tools a cross build (the page, the Windows program) imports from this native build (KW58_NATIVE_BUILD there).
set(KW58_NATIVE_TOOLS kw58_font_baker kw58_text_baker kw58_sjis_table_maker kw58_icon_maker
                      kw58_page_constants)
set(KW58_NATIVE_TOOLS_FILE "kw58_native_tools.cmake")

# A cross build runs the tools of a native build of this tree (KW58_NATIVE_BUILD), imported as
# targets, and bakes with them the fonts, the Shift-JIS table and the texts as the native build
# does. BUILD names the cross build in its messages. A macro: the baking sets variables (the
# text headers) that the cross build's own scope reads.
macro(kw58_bake_with_native_tools build)
  set(KW58_NATIVE_BUILD "${CMAKE_SOURCE_DIR}/build/release" CACHE PATH
      "A native build of this tree, whose tools bake the fonts, the Shift-JIS table and the texts")
  set(native_tools "${KW58_NATIVE_BUILD}/${KW58_NATIVE_TOOLS_FILE}")
  if(NOT EXISTS "${native_tools}")
    message(FATAL_ERROR "the ${build} build runs the tools of a native build, and "
                        "${KW58_NATIVE_BUILD} has none: run cmake --preset release && "
                        "cmake --build --preset release --target kw58_native_tools")
  endif()
  include("${native_tools}")
  foreach(tool IN LISTS KW58_NATIVE_TOOLS)
    get_target_property(tool_file kw58_native::${tool} IMPORTED_LOCATION_RELEASE)
    if(NOT EXISTS "${tool_file}")
      message(FATAL_ERROR "the ${build} build runs ${tool_file}, which is not built yet: run "
                          "cmake --build --preset release --target kw58_native_tools")
    endif()
  endforeach()
  kw58_bake_fonts(kw58_native::kw58_font_baker)
  kw58_write_sjis_table(kw58_native::kw58_sjis_table_maker)
  kw58_bake_texts(kw58_native::kw58_text_baker)
endmacro()
