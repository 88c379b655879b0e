# What `cmake --install` puts beside bin/kw58: the desktop entry and the icons, so a desktop's
# menu lists the game under Games with its own slime.
include(GNUInstallDirs)

set(KW58_ICON_SIZES 32 48 128 256)
set(KW58_ICON_DIR "${CMAKE_BINARY_DIR}/generated/icons")

# The icons are drawn from the slime artwork at build time, so they follow any change to it.
add_executable(kw58_icon_maker tools/icon_maker.cpp)
target_link_libraries(kw58_icon_maker PRIVATE kw58_core PNG::PNG kw58_warnings)

set(KW58_ICON_FILES "")
foreach(size IN LISTS KW58_ICON_SIZES)
  list(APPEND KW58_ICON_FILES "${KW58_ICON_DIR}/${size}x${size}/kw58.png")
endforeach()
add_custom_command(
  OUTPUT ${KW58_ICON_FILES}
  COMMAND kw58_icon_maker "${KW58_ICON_DIR}" ${KW58_ICON_SIZES}
  DEPENDS kw58_icon_maker
  COMMENT "Drawing the desktop icons"
  VERBATIM)
add_custom_target(kw58_icons ALL DEPENDS ${KW58_ICON_FILES})

# The entry names the program by its full installed path: a desktop session started before
# ~/.local/bin existed does not have it on its PATH, and a bare "kw58" would then start nothing.
# The prefix is known only when installing (cmake --install --prefix), so the entry is written
# then, and installed like any other file so that the install manifest lists it.
set(KW58_DESKTOP_TEMPLATE "${CMAKE_SOURCE_DIR}/data/kw58.desktop.in")
set(KW58_DESKTOP_FILE "${CMAKE_BINARY_DIR}/generated/kw58.desktop")
install(CODE "
  set(KW58_EXEC \"\${CMAKE_INSTALL_PREFIX}/bin/kw58\")
  configure_file(\"${KW58_DESKTOP_TEMPLATE}\" \"${KW58_DESKTOP_FILE}\" @ONLY)
")
install(FILES "${KW58_DESKTOP_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
foreach(size IN LISTS KW58_ICON_SIZES)
  install(FILES "${KW58_ICON_DIR}/${size}x${size}/kw58.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()

# Built with the program, so an install straight after scripts/play.sh finds the icons.
add_dependencies(kw58 kw58_icons)
