# Installation into the standard places of a desktop system, and the Debian
# package made from it with `cpack -G DEB`.
include(GNUInstallDirs)

set(SPEKTRALYSE_APP_ID org.spektralyse.Spektralyse)

install(TARGETS spektralyse spektralyse-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The renderer's pictures, a private module it loads when a picture is wanted.
install(TARGETS spektralyse-pictures LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/spektralyse)
install(FILES data/${SPEKTRALYSE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${SPEKTRALYSE_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES data/${SPEKTRALYSE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME spektralyse)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Spectral density and Fourier coefficients of pulses")
set(CPACK_PACKAGE_CONTACT "SPEKTRALYSE developers <spektralyse@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The Qt libraries come from dpkg-shlibdeps; the font the drawing is laid out for does not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
include(CPack)
