# What an install puts in place: the program, the desktop entry, the icons, the software-centre
# metadata, the manual page and the copyright. Two layouts share everything but the program's
# folder: `cmake --install --prefix ~/.local` puts it in bin/ (component "home"), the Debian
# package in /usr/games/ as Debian does for games (component "games", installed only by CPack).
include(GNUInstallDirs)

# Folders an install creates are 0755 whatever the umask, as a package's must be.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(cmake/release.cmake)

# scripts/package.sh packs with the commit's time as SOURCE_DATE_EPOCH; empty outside git.
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/source_date_epoch" CONTENT "${KW58_SOURCE_DATE_EPOCH}\n")

set(KW58_DATA_OUT "${CMAKE_BINARY_DIR}/generated/data")
configure_file("${CMAKE_SOURCE_DIR}/data/kw58.metainfo.xml.in"
               "${KW58_DATA_OUT}/${KW58_APP_ID}.metainfo.xml" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/data/kw58.6.in" "${KW58_DATA_OUT}/kw58.6" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/data/copyright.in" "${KW58_DATA_OUT}/copyright" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/data/changelog" "${KW58_DATA_OUT}/changelog" COPYONLY)
# Compressed as Debian wants: the highest level, no name or time stamp in the header, so the same
# text gives the same bytes. Redone whenever a change to the text reconfigures the build.
foreach(name IN ITEMS kw58.6 changelog)
  execute_process(COMMAND gzip -9 -n -c "${KW58_DATA_OUT}/${name}"
                  OUTPUT_FILE "${KW58_DATA_OUT}/${name}.gz" RESULT_VARIABLE kw58_gzip)
  if(NOT kw58_gzip EQUAL 0)
    message(FATAL_ERROR "gzip of ${KW58_DATA_OUT}/${name} failed: ${kw58_gzip}")
  endif()
endforeach()

set(KW58_ICON_DIR "${CMAKE_BINARY_DIR}/generated/icons")

# The icons are drawn from the slime artwork at build time, so they follow any change to it.
add_executable(kw58_icon_maker tools/icon_maker.cpp)
target_link_libraries(kw58_icon_maker PRIVATE kw58_core PNG::PNG kw58_warnings)

set(KW58_ICON_FILES "")
foreach(size IN LISTS KW58_ICON_SIZES)
  list(APPEND KW58_ICON_FILES "${KW58_ICON_DIR}/${size}x${size}/kw58.png")
endforeach()
set(KW58_SCALABLE_ICON "${KW58_ICON_DIR}/scalable/kw58.svg")
add_custom_command(
  OUTPUT ${KW58_ICON_FILES} "${KW58_SCALABLE_ICON}"
  COMMAND kw58_icon_maker "${KW58_ICON_DIR}" ${KW58_ICON_SIZES} scalable
  DEPENDS kw58_icon_maker
  COMMENT "Drawing the desktop icons"
  VERBATIM)
add_custom_target(kw58_icons ALL DEPENDS ${KW58_ICON_FILES} "${KW58_SCALABLE_ICON}")

# The entry names the program by its full installed path: a desktop session started before
# ~/.local/bin existed does not have it on its PATH, and a bare "kw58" would then start nothing.
# The prefix is known only when installing (cmake --install --prefix), so the home entry is
# written then, and installed like any other file so that the install manifest lists it. The
# package's prefix is always /usr, so its entry is written now.
set(KW58_DESKTOP_TEMPLATE "${CMAKE_SOURCE_DIR}/data/kw58.desktop.in")
set(KW58_DESKTOP_NAME "${KW58_APP_ID}.desktop")
set(KW58_DESKTOP_FILE "${CMAKE_BINARY_DIR}/generated/home/${KW58_DESKTOP_NAME}")
install(TARGETS kw58 RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT home)
install(CODE "
  set(KW58_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/kw58\")
  set(KW58_APP_ID \"${KW58_APP_ID}\")
  configure_file(\"${KW58_DESKTOP_TEMPLATE}\" \"${KW58_DESKTOP_FILE}\" @ONLY)
" COMPONENT home)
install(FILES "${KW58_DESKTOP_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications"
        COMPONENT home)

set(KW58_EXEC "/usr/games/kw58")
configure_file("${KW58_DESKTOP_TEMPLATE}" "${CMAKE_BINARY_DIR}/generated/games/${KW58_DESKTOP_NAME}"
               @ONLY)
install(TARGETS kw58 RUNTIME DESTINATION games COMPONENT games EXCLUDE_FROM_ALL)
install(FILES "${CMAKE_BINARY_DIR}/generated/games/${KW58_DESKTOP_NAME}"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications" COMPONENT games EXCLUDE_FROM_ALL)

foreach(size IN LISTS KW58_ICON_SIZES)
  install(FILES "${KW58_ICON_DIR}/${size}x${size}/kw58.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
          COMPONENT data)
endforeach()
install(FILES "${KW58_SCALABLE_ICON}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        COMPONENT data)
install(FILES "${KW58_DATA_OUT}/${KW58_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo" COMPONENT data)
install(FILES "${KW58_DATA_OUT}/kw58.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6"
        COMPONENT data)
install(FILES "${KW58_DATA_OUT}/copyright" "${KW58_DATA_OUT}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT data)

# Built with the program, so an install straight after scripts/play.sh finds the icons.
add_dependencies(kw58 kw58_icons)
