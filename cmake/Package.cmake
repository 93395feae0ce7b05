# SPDX-License-Identifier: MIT
# `cpack -G DEB` in a build folder makes a Debian package of what `cmake --install` installs.
set(CPACK_PACKAGE_NAME epochs)
set(CPACK_PACKAGE_VENDOR "The Epochs developers")
set(CPACK_PACKAGE_CONTACT "${EPOCHS_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game: lead a civilisation through seven eras")
set(CPACK_PACKAGE_HOMEPAGE_URL "${EPOCHS_HOMEPAGE}")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${EPOCHS_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The long description under the summary (CPack indents its lines for the control file).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Epochs is a single-player puzzle game played in portrait with one finger or
a mouse. Drag cards on a board of six by eight cells: three or more equal
cards merge into a better one and pay food, industry or people. People buy
technologies, technologies give skill cards paid with industry, and every
move costs food. Keep food above zero and reach the modern era's last
technology.")
# The libraries' packages are found from what the program links; the font is read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
