# The browser build (preset "web", Debian's emscripten): the game, the web host and the page in
# ${CMAKE_BINARY_DIR}/page. No SDL, FreeType or libpng here: the fonts, the Shift-JIS table, the
# texts and the page's icons are made by the native tools of the build in KW58_NATIVE_BUILD (the
# release build; scripts/web.sh builds just those tools there first), imported as targets.
include(cmake/baked.cmake)
kw58_bake_with_native_tools(web)

# JavaScript exceptions, not wasm ones: Asyncify can suspend through them. Compiled for size:
# the game draws little per frame, and -Oz takes 5 KB off the page.
add_compile_options(-fexceptions -fno-rtti -Oz)
add_link_options(-fexceptions)

include(cmake/core.cmake)

# Of the platform's seams only the clock and the quoting of outside text; of host/common only what
# needs no file and no libpng; CP932 from the table.
list(REMOVE_ITEM KW58_LAYER_host_platform_FILES ${KW58_HOST_PLATFORM_NATIVE_FILES})
kw58_layer_library(kw58_platform host_platform)
list(REMOVE_ITEM KW58_LAYER_host_common_FILES ${KW58_HOST_COMMON_NATIVE_FILES})
kw58_layer_library(kw58_host_common host_common USES kw58_console kw58_platform
                   GENERATED "${KW58_GENERATED_DIR}/sjis_table_data.cpp")

# Of host/script the language and the headless player, and of host/recording what records a game
# and brings a kept one back, from text: no snapshot files, no file writer. XXH3 is compiled in from xxHash's header, the one header of the machine's
# (libxxhash-dev) that the browser build reads: copied alone, so that no other header of the
# machine's C library comes in with it.
find_file(KW58_XXHASH_HEADER xxhash.h PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
          REQUIRED)
configure_file("${KW58_XXHASH_HEADER}" "${KW58_GENERATED_DIR}/xxhash/xxhash.h" COPYONLY)
list(REMOVE_ITEM KW58_LAYER_host_script_FILES ${KW58_HOST_SCRIPT_NATIVE_FILES})
kw58_layer_library(kw58_script host_script USES kw58_host_common)
target_compile_definitions(kw58_script PRIVATE KW58_XXHASH_INLINE)
target_include_directories(kw58_script PRIVATE "${KW58_GENERATED_DIR}/xxhash")

# The version a recording's head names, as the native build has it for the same commit.
include(cmake/version.cmake)
kw58_version("${CMAKE_SOURCE_DIR}" "${PROJECT_VERSION}" KW58_VERSION KW58_COMMIT_DATE
             KW58_SOURCE_DATE_EPOCH)
kw58_version_follows_git("${CMAKE_SOURCE_DIR}")
configure_file(app/version.h.in "${KW58_GENERATED_DIR}/include/app/version.h" @ONLY)

list(REMOVE_ITEM KW58_LAYER_host_recording_FILES ${KW58_HOST_RECORDING_NATIVE_FILES})
kw58_layer_library(kw58_recording host_recording USES kw58_script)

kw58_layer_library(kw58_web host_web USES kw58_recording)

set(KW58_PAGE_DIR "${CMAKE_BINARY_DIR}/page")
set(KW58_GAME_DIR "${CMAKE_BINARY_DIR}/game")
add_executable(kw58_web_game app/web_main.cpp)
target_include_directories(kw58_web_game PRIVATE "${KW58_GENERATED_DIR}/include")
target_link_libraries(kw58_web_game PRIVATE kw58_web kw58_game kw58_warnings)
# The game blocks inside keyRequested and delay; Asyncify saves its stack there. The deepest
# suspension (line entry inside the betting screen inside the flow) needs far more than the
# default 4 KB.
set(KW58_WEB_GAME_LINK_OPTIONS
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=16777216 -sEXIT_RUNTIME=0
  # The game allocates little and seldom, and reads and writes no file on the page: the small
  # allocator and no file system take 3 KB off the page.
  -sMALLOC=emmalloc -sFILESYSTEM=0
  # Binaryen's size passes for the whole program, and no glue for eval, errno or browsers
  # without TextDecoder: half a KB.
  -Oz -sDYNAMIC_EXECUTION=0 -sTEXTDECODER=2 -sSUPPORT_ERRNO=0
  # The page loads the .wasm itself (to show how much of it has come) and hands it over.
  -sINCOMING_MODULE_JS_API=print,printErr,kw58Page,wasmBinary,onAbort,onRuntimeInitialized
  # The rules the page takes from the game (host/web/page_exports.cpp), called directly.
  -sEXPORTED_FUNCTIONS=_main,_kw58_picture_layout,_kw58_cell_rect,_kw58_picture_name,_kw58_record_name,_kw58_version,_kw58_play_again
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString
  # Asyncify instruments every function that might be on the stack when the game suspends; with
  # JS exceptions that is nearly every function that calls anything. The drawing, text, number,
  # key-table, layout and library functions listed never wait for the page (only keyRequested
  # and delay do, through the screens' key and delay calls): left as they are, they cost the
  # page about 10 KB gzip less. So do the recording's and the script's formatting, parsing and
  # hashing, the hosts' constructors, exception objects and C library printing and reading
  # (about 5 KB more). A function that comes to wait must leave the list: the test
  # web.asyncify_list plays games on the checked twin below, which traps when it does.
  "-sASYNCIFY_REMOVE=@${CMAKE_SOURCE_DIR}/cmake/web_asyncify_remove.txt")
set_target_properties(kw58_web_game PROPERTIES
  OUTPUT_NAME kw58-game SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${KW58_GAME_DIR}")
target_link_options(kw58_web_game PRIVATE ${KW58_WEB_GAME_LINK_OPTIONS} -sENVIRONMENT=web)
set_property(TARGET kw58_web_game APPEND PROPERTY LINK_DEPENDS
             "${CMAKE_SOURCE_DIR}/cmake/web_asyncify_remove.txt")

# The same program, for Node, with Binaryen's Asyncify assertions: a function left
# uninstrumented (the list above) that is on the stack when the game suspends traps at once
# instead of losing its place, and the trap's stack names the functions. Not shipped: the
# checks cost the page 7.6 KB.
add_executable(kw58_web_game_checked app/web_main.cpp)
target_include_directories(kw58_web_game_checked PRIVATE "${KW58_GENERATED_DIR}/include")
target_link_libraries(kw58_web_game_checked PRIVATE kw58_web kw58_game kw58_warnings)
set_target_properties(kw58_web_game_checked PROPERTIES
  OUTPUT_NAME kw58-game SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/checked")
target_link_options(kw58_web_game_checked PRIVATE ${KW58_WEB_GAME_LINK_OPTIONS}
                    -sENVIRONMENT=node -sBINARYEN_EXTRA_PASSES=--pass-arg=asyncify-asserts
                    --profiling-funcs)
set_property(TARGET kw58_web_game_checked APPEND PROPERTY LINK_DEPENDS
             "${CMAKE_SOURCE_DIR}/cmake/web_asyncify_remove.txt")

# The page's own files. Its modules go out as one script (main.js and what it imports, bundled
# and minified: each file on its own packed a quarter worse and cost a request), its style sheet
# minified (a third of their gzip size is comments and spaces); the names the page shares with
# the game stay. The game's script is minified once more inside a function of its own.
# The modules are bundled from a copy beside the constants they import (./constants.js, written
# from the game's rules by the native tool).
find_program(KW58_ESBUILD esbuild REQUIRED)
set(page_source "${CMAKE_SOURCE_DIR}/host/web/page")
set(page_modules "${CMAKE_BINARY_DIR}/page_modules")
file(GLOB KW58_PAGE_SCRIPTS CONFIGURE_DEPENDS "${page_source}/*.js")
kw58_write_page_constants(kw58_native::kw58_page_constants)
add_custom_command(
  OUTPUT "${KW58_PAGE_DIR}/main.js"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${page_modules}"
  COMMAND ${CMAKE_COMMAND} -E copy ${KW58_PAGE_SCRIPTS} "${KW58_PAGE_CONSTANTS}" "${page_modules}"
  COMMAND "${KW58_ESBUILD}" --bundle --format=iife --minify --log-level=warning
          "${page_modules}/main.js" "--outfile=${KW58_PAGE_DIR}/main.js"
  DEPENDS ${KW58_PAGE_SCRIPTS} "${KW58_PAGE_CONSTANTS}"
  COMMENT "Bundling the page's scripts into main.js"
  VERBATIM)
add_custom_command(
  OUTPUT "${KW58_PAGE_DIR}/page.css"
  COMMAND "${KW58_ESBUILD}" --minify --log-level=warning "${page_source}/page.css"
          "--outfile=${KW58_PAGE_DIR}/page.css"
  DEPENDS "${page_source}/page.css"
  COMMENT "Minifying page.css"
  VERBATIM)
set(KW58_PAGE_OUTPUTS "${KW58_PAGE_DIR}/main.js" "${KW58_PAGE_DIR}/page.css")
foreach(page_name index.html kw58.webmanifest)
  add_custom_command(
    OUTPUT "${KW58_PAGE_DIR}/${page_name}"
    COMMAND ${CMAKE_COMMAND} -E copy "${page_source}/${page_name}" "${KW58_PAGE_DIR}/${page_name}"
    DEPENDS "${page_source}/${page_name}"
    VERBATIM)
  list(APPEND KW58_PAGE_OUTPUTS "${KW58_PAGE_DIR}/${page_name}")
endforeach()
add_custom_command(
  OUTPUT "${KW58_PAGE_DIR}/kw58-game.js" "${KW58_PAGE_DIR}/kw58-game.wasm"
  COMMAND node "${CMAKE_SOURCE_DIR}/scripts/minify_game_script.mjs" "${KW58_ESBUILD}"
          "${KW58_GAME_DIR}/kw58-game.js" "${KW58_PAGE_DIR}/kw58-game.js"
  COMMAND ${CMAKE_COMMAND} -E copy "${KW58_GAME_DIR}/kw58-game.wasm" "${KW58_PAGE_DIR}/kw58-game.wasm"
  DEPENDS kw58_web_game "${CMAKE_SOURCE_DIR}/scripts/minify_game_script.mjs"
  COMMENT "Minifying the game's script"
  VERBATIM)
list(APPEND KW58_PAGE_OUTPUTS "${KW58_PAGE_DIR}/kw58-game.js" "${KW58_PAGE_DIR}/kw58-game.wasm")
add_custom_target(kw58_page_files ALL DEPENDS ${KW58_PAGE_OUTPUTS})

# The installed page's icons (its manifest names them): slime NO.8 as the desktop icons show it,
# drawn by the native icon tool at the sizes an installed web app asks for.
set(KW58_PAGE_ICONS "")
foreach(size 192 512)
  set(icon "${KW58_PAGE_DIR}/kw58-${size}.png")
  add_custom_command(
    OUTPUT "${icon}"
    COMMAND "$<TARGET_FILE:kw58_native::kw58_icon_maker>" "${KW58_GENERATED_DIR}/icons" ${size}
    COMMAND ${CMAKE_COMMAND} -E copy "${KW58_GENERATED_DIR}/icons/${size}x${size}/kw58.png" "${icon}"
    DEPENDS kw58_native::kw58_icon_maker
    COMMENT "Drawing the page's ${size} px icon with the native icon tool"
    VERBATIM)
  list(APPEND KW58_PAGE_ICONS "${icon}")
endforeach()
add_custom_target(kw58_page_icons ALL DEPENDS ${KW58_PAGE_ICONS})

# The service worker names every file of the page with its content hash: a new build is a new
# version, fetched whole.
add_custom_target(kw58_page_service_worker ALL
  COMMAND node "${CMAKE_SOURCE_DIR}/scripts/write_service_worker.mjs" "${KW58_PAGE_DIR}"
          "${CMAKE_SOURCE_DIR}/host/web/sw_template.js"
  DEPENDS kw58_page_icons kw58_page_files
  COMMENT "Writing the page's service worker"
  VERBATIM)

# The number forms' table under Node: the same rows as the native tests, through this build's
# C library.
add_executable(kw58_web_number_format tests/web/number_format_web.cpp)
target_include_directories(kw58_web_number_format PRIVATE "${CMAKE_SOURCE_DIR}")
target_link_libraries(kw58_web_number_format PRIVATE kw58_core kw58_warnings)
target_link_options(kw58_web_number_format PRIVATE -sENVIRONMENT=node)
set_target_properties(kw58_web_number_format PROPERTIES SUFFIX ".js")

enable_testing()
# Node 20's fetch cannot read the .wasm beside the script by path; its file reader can.
add_test(NAME web.number_format
  COMMAND node --no-experimental-fetch "$<TARGET_FILE:kw58_web_number_format>")
set_tests_properties(web.number_format PROPERTIES LABELS web TIMEOUT 60)
# Games on the checked twin of the page's program: no function of the Asyncify remove list is
# on the stack when the game waits.
add_test(NAME web.asyncify_list
  COMMAND node "${CMAKE_SOURCE_DIR}/tests/web/asyncify_list.mjs"
          "$<TARGET_FILE:kw58_web_game_checked>")
set_tests_properties(web.asyncify_list PROPERTIES LABELS web TIMEOUT 300)
include(tests/web/tests.cmake)
