# SPDX-License-Identifier: MIT
# What `cmake --install` puts where, by the GNU folder conventions: the program, its desktop entry, its
# icons in the hicolor theme, its AppStream metadata, its manual page and its licence. The game reads
# nothing else at run time: its data is compiled in and its font is the system's.
include(GNUInstallDirs)
# Debian keeps games apart from other programs, in games/ (on every Debian PATH); a distribution that
# does not can give -DEPOCHS_INSTALL_BINDIR=bin.
set(EPOCHS_INSTALL_BINDIR games CACHE STRING "Where the program is installed, under the prefix")

set(EPOCHS_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${EPOCHS_PACKAGING_DIR})
configure_file(packaging/epochs.metainfo.xml.in ${EPOCHS_PACKAGING_DIR}/${EPOCHS_APP_ID}.metainfo.xml @ONLY)
configure_file(packaging/epochs.6 ${EPOCHS_PACKAGING_DIR}/epochs.6 @ONLY)
configure_file(packaging/changelog ${EPOCHS_PACKAGING_DIR}/changelog @ONLY)
configure_file(packaging/copyright ${EPOCHS_PACKAGING_DIR}/copyright @ONLY)

# Debian wants manual pages and changelogs compressed, without a time stamp in the header.
foreach(name epochs.6 changelog)
  add_custom_command(
    OUTPUT ${EPOCHS_PACKAGING_DIR}/${name}.gz
    COMMAND gzip -9 -n -c ${EPOCHS_PACKAGING_DIR}/${name} > ${EPOCHS_PACKAGING_DIR}/${name}.gz
    DEPENDS ${EPOCHS_PACKAGING_DIR}/${name}
    COMMENT "Compressing ${name}")
endforeach()

# The icon is drawn by the game's own picture code, so the menu shows what the window's frame does.
add_executable(epochs_draw_icons src/platform/desktop/DrawAppIcons.cpp)
target_link_libraries(epochs_draw_icons PRIVATE epochs_desktop SDL2_image::SDL2_image SDL2::SDL2)
set(EPOCHS_ICON_THEME ${CMAKE_BINARY_DIR}/icons/hicolor)
set(EPOCHS_ICON_STAMP ${CMAKE_BINARY_DIR}/icons/drawn.stamp)
add_custom_command(
  OUTPUT ${EPOCHS_ICON_STAMP}
  COMMAND epochs_draw_icons ${EPOCHS_ICON_THEME} ${EPOCHS_APP_ID}
  COMMAND ${CMAKE_COMMAND} -E touch ${EPOCHS_ICON_STAMP}
  DEPENDS epochs_draw_icons
  COMMENT "Drawing the application icon")
add_custom_target(epochs_desktop_files ALL
  DEPENDS ${EPOCHS_ICON_STAMP} ${EPOCHS_PACKAGING_DIR}/epochs.6.gz ${EPOCHS_PACKAGING_DIR}/changelog.gz)

install(TARGETS epochs RUNTIME DESTINATION ${EPOCHS_INSTALL_BINDIR})
# The menu runs the program by its full path, made when installing (cpack installs under another prefix
# than the build's): a desktop session's PATH need not hold the games folder.
install(CODE "set(EPOCHS_APP_ID \"${EPOCHS_APP_ID}\")
  set(EPOCHS_EXEC \"\${CMAKE_INSTALL_PREFIX}/${EPOCHS_INSTALL_BINDIR}/epochs\")
  configure_file(\"${CMAKE_SOURCE_DIR}/packaging/epochs.desktop.in\"
                 \"${EPOCHS_PACKAGING_DIR}/installed/${EPOCHS_APP_ID}.desktop\" @ONLY)")
install(FILES ${EPOCHS_PACKAGING_DIR}/installed/${EPOCHS_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${EPOCHS_PACKAGING_DIR}/${EPOCHS_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${EPOCHS_ICON_THEME} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                              WORLD_READ WORLD_EXECUTE)
install(FILES ${EPOCHS_PACKAGING_DIR}/epochs.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${EPOCHS_PACKAGING_DIR}/copyright ${EPOCHS_PACKAGING_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
