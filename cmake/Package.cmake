# The Debian package, built by CPack from the same install (scripts/package). Its dependencies on
# shared libraries are computed by dpkg-shlibdeps from the program itself.
include(${CMAKE_CURRENT_LIST_DIR}/InstallDirs.cmake)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME twinflip)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Twinflip developers <twinflip@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "memory card game for two players")
set(CPACK_PACKAGE_DESCRIPTION "A deck of 52 cards lies face down on a green table. Two players take turns
turning up two cards: a pair of equal rank is taken off the table and scores,
two cards that differ are turned back. Each player is a person or the
computer, whose skill decides how often it plays from memory.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://twinflip.github.io/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its window-system plugins at run time, so no linker dependency names the package that
# holds them; without it the game cannot open a window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# Qt's own words (the standard buttons, a text field's menu) in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR})
# What the pre-build scripts need to know of this build.
set(CPACK_TWINFLIP_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_TWINFLIP_PROGRAM ${TWINFLIP_PROGRAM_DIR}/twinflip)
set(CPACK_PRE_BUILD_SCRIPTS
  ${PROJECT_SOURCE_DIR}/cmake/DebianStripComment.cmake
  ${PROJECT_SOURCE_DIR}/cmake/DebianGamesFolder.cmake)
include(CPack)
