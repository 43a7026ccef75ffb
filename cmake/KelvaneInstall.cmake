# `cmake --install` lays the program out for a Linux desktop:
#   <prefix>/lib/kelvane/Kelvane            the program, with beside it
#   <prefix>/lib/kelvane/kelvane-*.so       its modules (3D view, help, web update)
#   <prefix>/lib/kelvane/*.db               the drive controller and motor catalogs
#   <prefix>/lib/kelvane/help/              the help viewer and the help collections
#   <prefix>/bin/Kelvane                    a link to the program
#   <prefix>/share/applications/            the menu entry and the load matrix handler
#   <prefix>/share/icons/hicolor/           the program and document icons
#   <prefix>/share/mime/packages/           the project and load matrix file types
# The program finds its modules, help and catalogs beside itself, so its folder stays whole.
include(GNUInstallDirs)

set(KELVANE_INSTALL_APPDIR "lib/kelvane" CACHE STRING
    "Folder under the prefix for the program with its help folder and catalogs")
option(KELVANE_INSTALL_UPDATE_CACHES
    "Refresh the MIME and desktop databases of the prefix after installing (not with DESTDIR)" ON)

install(TARGETS Kelvane RUNTIME DESTINATION ${KELVANE_INSTALL_APPDIR})
install(TARGETS ${KELVANE_MODULES} LIBRARY DESTINATION ${KELVANE_INSTALL_APPDIR})
install(TARGETS VantorHelp RUNTIME DESTINATION ${KELVANE_INSTALL_APPDIR}/help)
install(FILES
    ${KELVANE_HELP_DIR}/KVNExt1.qhc ${KELVANE_HELP_DIR}/KVNExt1.qch
    ${KELVANE_HELP_DIR}/KVNExt2.qhc ${KELVANE_HELP_DIR}/KVNExt2.qch
    ${KELVANE_HELP_DIR}/KVNExt3.qhc ${KELVANE_HELP_DIR}/KVNExt3.qch
    DESTINATION ${KELVANE_INSTALL_APPDIR}/help)
# The catalogs are generated beside the built program.
install(FILES ${CMAKE_BINARY_DIR}/bin/GeraeteV6Export.db ${CMAKE_BINARY_DIR}/bin/MotordatenExport.db
    DESTINATION ${KELVANE_INSTALL_APPDIR})

install(DIRECTORY ${KELVANE_THEME_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/src/resources/desktop/kelvane-mime.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME kelvane.xml)

# The link in bin/ and the desktop entries need the final prefix, which is known only
# when installing (`cmake --install --prefix` may change it).
install(CODE "
    set(KELVANE_INSTALL_APPDIR \"${KELVANE_INSTALL_APPDIR}\")
    set(KELVANE_INSTALL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    set(KELVANE_INSTALL_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
    set(KELVANE_DESKTOP_SOURCE_DIR \"${CMAKE_SOURCE_DIR}/src/resources/desktop\")
    set(KELVANE_INSTALL_UPDATE_CACHES \"${KELVANE_INSTALL_UPDATE_CACHES}\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/KelvaneInstallDesktop.cmake)
