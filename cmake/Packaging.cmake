# Installation into the standard places of a desktop system, and the Debian
# package made from it with `cpack -G DEB`.
include(GNUInstallDirs)

set(SPEKTRALYSE_APP_ID org.spektralyse.Spektralyse)

install(TARGETS spektralyse spektralyse-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/${SPEKTRALYSE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${SPEKTRALYSE_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES data/${SPEKTRALYSE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The exercise file type; dpkg's trigger of shared-mime-info rebuilds the
# database when the package is installed.
install(FILES data/${SPEKTRALYSE_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The browser's site, built apart with emscripten (./spektralyse.sh web or
# test builds it into build-web/site), for a teacher to copy to a web server.
set(SPEKTRALYSE_WEB_SITE "" CACHE PATH "The built site (build-web/site) to install, if any")
if(SPEKTRALYSE_WEB_SITE)
  install(DIRECTORY ${SPEKTRALYSE_WEB_SITE}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/spektralyse/web)
endif()

# Debian wants manual pages and the changelog compressed with gzip -9; -n
# leaves the name and time stamp out, so that the same sources give the same
# package.
find_program(SPEKTRALYSE_GZIP gzip REQUIRED)
set(compressed_files)
# spektralyse_compress(SOURCE DESTINATION): installs SOURCE gzipped into DESTINATION.
function(spektralyse_compress source destination)
  get_filename_component(name ${source} NAME)
  get_filename_component(folder ${source} DIRECTORY)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/compressed/${folder}/${name})
  add_custom_command(
    OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${source} ${copy}
    COMMAND ${SPEKTRALYSE_GZIP} -9 -n -f ${copy}
    DEPENDS ${source}
    VERBATIM)
  install(FILES ${copy}.gz DESTINATION ${destination})
  set(compressed_files ${compressed_files} ${copy}.gz PARENT_SCOPE)
endfunction()
# The English pages are man's fallback for every language; the German ones
# are shown under a German locale.
foreach(program spektralyse spektralyse-render)
  spektralyse_compress(man/${program}.1 ${CMAKE_INSTALL_MANDIR}/man1)
  spektralyse_compress(man/de/${program}.1 ${CMAKE_INSTALL_MANDIR}/de/man1)
endforeach()
spektralyse_compress(packaging/changelog ${CMAKE_INSTALL_DOCDIR})
add_custom_target(spektralyse_compressed_docs ALL DEPENDS ${compressed_files})

set(CPACK_PACKAGE_NAME spektralyse)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Spectral density and Fourier coefficients of pulses")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_SOURCE_DIR}/packaging/description.txt)
set(CPACK_PACKAGE_CONTACT "SPEKTRALYSE developers <spektralyse@spektralyse.org>")
# The same address stands in the AppStream metadata and the copyright file.
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://spektralyse.org/)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The programs go into the package without their symbol tables.
set(CPACK_STRIP_FILES ON)
# The Qt libraries come from dpkg-shlibdeps; the font the drawing is laid out for does not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The font the window is laid out for, and Qt's own texts in German (its
# file dialog, the question before a file is replaced, the buttons).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
include(CPack)
