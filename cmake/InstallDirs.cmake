# Where an install puts the program and its data. The program lives in a folder of its own, so an
# install the player may write (under ~/.local, say) keeps the settings file beside it; a link on the
# PATH starts it. Its data folder holds the help page. Both are relative to the prefix, and the
# program finds the data folder relative to itself, so the install works under any prefix.
include(GNUInstallDirs)
set(TWINFLIP_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/twinflip)
set(TWINFLIP_DATA_DIR ${CMAKE_INSTALL_DATADIR}/twinflip)
file(RELATIVE_PATH TWINFLIP_DATA_FROM_PROGRAM /${TWINFLIP_PROGRAM_DIR} /${TWINFLIP_DATA_DIR})
file(RELATIVE_PATH TWINFLIP_PROGRAM_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${TWINFLIP_PROGRAM_DIR}/twinflip)
set(TWINFLIP_ID io.github.twinflip.Twinflip)
