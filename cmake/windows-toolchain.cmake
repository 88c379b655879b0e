# Cross-building kw58.exe on Debian: mingw-w64 with POSIX threads (the win32 thread model has no
# std::thread or std::mutex, and only winpthreads gives clock_nanosleep), everything linked
# static, the libraries from build/windows-deps (scripts/windows.sh builds them from Debian's
# source packages) and Debian's own zlib for mingw. Programs of the build run under wine64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KW58_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KW58_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KW58_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${KW58_MINGW}-windres)
set(CMAKE_STRIP ${KW58_MINGW}-strip CACHE FILEPATH "The strip of the zip's program")

get_filename_component(KW58_WINDOWS_DEPS "${CMAKE_CURRENT_LIST_DIR}/../build/windows-deps/prefix"
                       ABSOLUTE)
set(CMAKE_FIND_ROOT_PATH "${KW58_WINDOWS_DEPS}" /usr/${KW58_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ZLIB_USE_STATIC_LIBS ON)

# One .exe with no DLL beside it: the C++ runtime and winpthreads go in too.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

find_program(KW58_WINE64 wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(KW58_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${KW58_WINE64}")
endif()
