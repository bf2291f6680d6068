# What `cmake --install` puts under the prefix: the program and the link that starts it, the help
# page, the manual page, the desktop entry, the AppStream metainfo, the icon in the hicolor sizes,
# and the copyright and change log that a Debian package carries.
install(TARGETS twinflip RUNTIME DESTINATION ${TWINFLIP_PROGRAM_DIR})
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/install)
file(CREATE_LINK ${TWINFLIP_PROGRAM_FROM_BIN} ${PROJECT_BINARY_DIR}/install/twinflip SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/install/twinflip DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TWINFLIP_HELP_PAGES} DESTINATION ${TWINFLIP_DATA_DIR})

install(FILES ${PROJECT_SOURCE_DIR}/resources/${TWINFLIP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/${TWINFLIP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/twinflip-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME twinflip.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/twinflip.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Manual pages and change logs are installed compressed, without a time stamp in the gzip header so
# that two builds give the same bytes.
function(twinflip_install_gzipped source name destination)
  set(gzipped ${PROJECT_BINARY_DIR}/install/${name}.gz)
  add_custom_command(OUTPUT ${gzipped}
    COMMAND gzip -9nc ${source} > ${gzipped}
    DEPENDS ${source})
  add_custom_target(gzip_${name} ALL DEPENDS ${gzipped})
  install(FILES ${gzipped} DESTINATION ${destination})
endfunction()
twinflip_install_gzipped(${PROJECT_SOURCE_DIR}/resources/twinflip.6 twinflip.6 ${CMAKE_INSTALL_MANDIR}/man6)
twinflip_install_gzipped(${PROJECT_SOURCE_DIR}/resources/packaging/changelog changelog ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
