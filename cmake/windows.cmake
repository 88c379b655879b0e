# kw58.exe, cross-built with mingw-w64 (preset "windows", cmake/windows-toolchain.cmake): SDL2,
# libpng and xxHash static from build/windows-deps (scripts/windows.sh builds them from Debian's
# source packages), Debian's zlib for mingw. The fonts, the Shift-JIS table, the texts and the
# icon are made by the tools of a native build (KW58_NATIVE_BUILD, build/release), imported as
# the web build imports them.
include(cmake/baked.cmake)
kw58_bake_with_native_tools(Windows)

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

# The release's maintainer and year, for the version resource and the copyright.
include(cmake/release.cmake)

# kw58_windows_program(TARGET): kw58.exe's system libraries and resources (the icon drawn by
# the native icon maker, the version, the manifest), a program of the Windows subsystem (no
# console window of its own when started from Explorer; host/platform/process_start_windows.cpp
# joins the terminal it was started from), and the target kw58_windows_zip, whose file it names
# in KW58_WINDOWS_ZIP.
function(kw58_windows_program target)
  target_link_libraries(${target} PRIVATE ${KW58_WINDOWS_SYSTEM_LIBRARIES})
  target_link_options(${target} PRIVATE -mwindows)

  set(out "${KW58_GENERATED_DIR}/windows")
  set(icon_pictures "")
  set(icon_entries "")
  foreach(size IN LISTS KW58_ICON_SIZES)
    list(APPEND icon_pictures "${out}/icons/${size}x${size}/kw58.png")
    list(APPEND icon_entries "${size}=${out}/icons/${size}x${size}/kw58.png")
  endforeach()
  set(KW58_WINDOWS_ICON "${out}/kw58.ico")
  add_custom_command(
    OUTPUT "${KW58_WINDOWS_ICON}" ${icon_pictures}
    COMMAND "$<TARGET_FILE:kw58_native::kw58_icon_maker>" "${out}/icons" ${KW58_ICON_SIZES}
    COMMAND sh "${CMAKE_SOURCE_DIR}/tools/ico_pack.sh" "${KW58_WINDOWS_ICON}" ${icon_entries}
    DEPENDS kw58_native::kw58_icon_maker "${CMAKE_SOURCE_DIR}/tools/ico_pack.sh"
    COMMENT "Drawing the Windows icon"
    VERBATIM)

  string(REGEX MATCH "^[0-9]+\\.[0-9]+\\.[0-9]+" release "${PROJECT_VERSION}")
  set(KW58_WINDOWS_VERSION "${release}.0")
  string(REPLACE "." "," KW58_WINDOWS_VERSION_COMMAS "${KW58_WINDOWS_VERSION}")
  set(KW58_WINDOWS_MANIFEST "${out}/kw58.exe.manifest")
  configure_file("${CMAKE_SOURCE_DIR}/data/windows/kw58.exe.manifest.in" "${KW58_WINDOWS_MANIFEST}"
                 @ONLY)
  configure_file("${CMAKE_SOURCE_DIR}/data/windows/kw58.rc.in" "${out}/kw58.rc" @ONLY)
  set_source_files_properties("${out}/kw58.rc" PROPERTIES
    OBJECT_DEPENDS "${KW58_WINDOWS_ICON};${KW58_WINDOWS_MANIFEST}")
  target_sources(${target} PRIVATE "${out}/kw58.rc")

  # The zip: kw58.exe stripped, a README for players, the copyright and licences of kw58 and of
  # every library built into it.
  configure_file("${CMAKE_SOURCE_DIR}/data/windows/README.txt.in" "${out}/zip/README.txt" @ONLY
                 NEWLINE_STYLE CRLF)
  configure_file("${CMAKE_SOURCE_DIR}/data/copyright.in" "${out}/kw58.copyright" @ONLY)
  set(notices
    "kw58=${out}/kw58.copyright"
    "SDL2=${KW58_WINDOWS_DEPS}/share/copyright/libsdl2"
    "libpng=${KW58_WINDOWS_DEPS}/share/copyright/libpng1.6"
    "xxHash=${KW58_WINDOWS_DEPS}/share/copyright/xxhash"
    "zlib=/usr/share/doc/libz-mingw-w64/copyright"
    "the mingw-w64 runtime and winpthreads=/usr/share/doc/mingw-w64-x86-64-dev/copyright"
    "the GCC runtime and libstdc++=/usr/share/doc/gcc-mingw-w64-base/copyright")
  set(notice_files "")
  foreach(notice IN LISTS notices)
    string(REGEX REPLACE "^[^=]*=" "" file "${notice}")
    list(APPEND notice_files "${file}")
  endforeach()
  set(zip "${CMAKE_SOURCE_DIR}/dist/kw58-${KW58_VERSION}-windows-x86_64.zip")
  add_custom_command(
    OUTPUT "${zip}"
    COMMAND "${CMAKE_COMMAND}" -DOUT=${out}/zip -DPROGRAM=$<TARGET_FILE:${target}>
            -DSTRIP=${CMAKE_STRIP} "-DNOTICES=${notices}" -DZIP=${zip}
            -P "${CMAKE_SOURCE_DIR}/cmake/windows_zip.cmake"
    DEPENDS ${target} "${out}/zip/README.txt" ${notice_files}
            "${CMAKE_SOURCE_DIR}/cmake/windows_zip.cmake"
    COMMENT "Writing ${zip}"
    VERBATIM)
  # Built with the program: the window test plays the zip's own kw58.exe.
  add_custom_target(kw58_windows_zip ALL DEPENDS "${zip}")
  set(KW58_WINDOWS_ZIP "${zip}" PARENT_SCOPE)
endfunction()
