# The Debian package, written by `cpack` in the build folder (scripts/package.sh): the "games"
# and "data" components of cmake/install.cmake under /usr, as one package kw58_VERSION_ARCH.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kw58)
set(CPACK_PACKAGE_VERSION "${KW58_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL games data)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A package ships stripped programs; the build folder keeps the symbols.
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/package_permissions.cmake")

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KW58_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links (SDL2, libpng, the C++ runtime), with the versions that
# dpkg-shlibdeps finds for them on the building machine.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bet on a race of six slimes")
# CPack puts the summary above the long description, indents each line by one space and turns
# the empty line between paragraphs into the control file's " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
A faithful port of a slime-racing betting game from a 640 x 400, 16-colour
Japanese home computer. Enter slimes from a roster of ten into six brackets,
bet on bracket pairs at random odds, watch the race and collect when the pair
you backed comes first and second. You start with 5000; the game is over when
your money runs out.

The screens are in Japanese, as they always were, and the game is played with
the keyboard alone. The window shows the picture at 4:3 as the original
monitor did, or with square pixels, never blurred. The game can also be played
from a script with no window, writing PNG and text snapshots of the screen.")

include(CPack)
