# kw58.exe, cross-built with mingw-w64 (preset "windows", cmake/windows-toolchain.cmake): SDL2,
# libpng and xxHash static from build/windows-deps (scripts/windows.sh builds them from Debian's
# source packages), Debian's zlib for mingw. The fonts, the Shift-JIS table, the texts and the
# icon are made by the tools of a native build (KW58_NATIVE_BUILD, build/release), imported as
# the web build imports them.
set(KW58_NATIVE_BUILD "${CMAKE_SOURCE_DIR}/build/release" CACHE PATH
    "A native build of this tree, whose tools bake the fonts, the Shift-JIS table and the texts")
include(cmake/baked.cmake)
set(native_tools "${KW58_NATIVE_BUILD}/${KW58_NATIVE_TOOLS_FILE}")
if(NOT EXISTS "${native_tools}")
  message(FATAL_ERROR "the Windows build runs the tools of a native build, and "
                      "${KW58_NATIVE_BUILD} has none: run cmake --preset release && "
                      "cmake --build --preset release --target kw58_native_tools")
endif()
include("${native_tools}")
kw58_bake_fonts(kw58_native::kw58_font_baker)
kw58_write_sjis_table(kw58_native::kw58_sjis_table_maker)
kw58_bake_texts(kw58_native::kw58_text_baker)

find_package(PNG REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(xxHash REQUIRED CONFIG)
# A plain main: SDL's own WinMain wrapper (SDL2main) is left out, and the window's entry
# function tells SDL that main has run (SDL_SetMainReady).
target_link_libraries(kw58_sdl2 INTERFACE SDL2::SDL2-static)
target_compile_definitions(kw58_sdl2 INTERFACE SDL_MAIN_HANDLED)
target_link_libraries(kw58_xxhash INTERFACE xxHash::xxhash)

# What the platform seams of the Windows side call: the known folders (shell32, ole32) and the
# timer's resolution (winmm).
set(KW58_WINDOWS_SYSTEM_LIBRARIES shell32 ole32 winmm)

# kw58_windows_program(TARGET): kw58.exe's resources and system libraries.
function(kw58_windows_program target)
  target_link_libraries(${target} PRIVATE ${KW58_WINDOWS_SYSTEM_LIBRARIES})
endfunction()
