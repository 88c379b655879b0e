# The console and the whole game, one library per layer of cmake/layers.cmake, each linking only
# the layer below: no SDL and no file access in here. The native and the browser build both make
# them from the baked fonts and texts in KW58_GENERATED_DIR; kw58_core is all four.
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

# kw58_layer_library(TARGET LAYER [USES TARGET...] [GENERATED FILE...]): the static library of
# LAYER's sources, with the generated files it compiles or includes.
function(kw58_layer_library target layer)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;GENERATED")
  kw58_sources(sources ${KW58_LAYER_${layer}_FILES})
  add_library(${target} STATIC ${sources} ${arg_GENERATED})
  target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE kw58_warnings)
  # Files include each other by their path from the top of the tree.
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}")
endfunction()

# Each baked text header goes with the layer whose folder holds its table.
function(kw58_texts_of out folder_regex)
  set(headers ${KW58_TEXT_HEADERS})
  list(FILTER headers INCLUDE REGEX "^${KW58_GENERATED_DIR}/${folder_regex}/")
  set(${out} ${headers} PARENT_SCOPE)
endfunction()
kw58_texts_of(console_texts "console")
kw58_texts_of(screen_texts "(roster|betting|race|title|game)")

kw58_layer_library(kw58_console console
                   GENERATED "${KW58_GENERATED_DIR}/font_data.cpp" ${console_texts})
target_include_directories(kw58_console PUBLIC "${CMAKE_SOURCE_DIR}" "${KW58_GENERATED_DIR}")
kw58_layer_library(kw58_record record USES kw58_console)
kw58_layer_library(kw58_screens screens USES kw58_record GENERATED ${screen_texts})
kw58_layer_library(kw58_game game USES kw58_screens)

add_library(kw58_core INTERFACE)
target_link_libraries(kw58_core INTERFACE kw58_game)
