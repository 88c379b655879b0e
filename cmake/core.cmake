# The console and the whole game: no SDL and no file access in here. Folders from the bottom up:
# the console, the game record, the screens, the flow. The native and the browser build both make
# it from the baked fonts and texts in KW58_GENERATED_DIR.
file(GLOB KW58_CORE_SOURCES CONFIGURE_DEPENDS
  console/*.cpp record/*.cpp roster/*.cpp betting/*.cpp race/*.cpp game/*.cpp)
add_library(kw58_core STATIC ${KW58_CORE_SOURCES} "${KW58_GENERATED_DIR}/font_data.cpp"
            ${KW58_TEXT_HEADERS})
target_include_directories(kw58_core PUBLIC "${CMAKE_SOURCE_DIR}" "${KW58_GENERATED_DIR}")
target_link_libraries(kw58_core PRIVATE kw58_warnings)
