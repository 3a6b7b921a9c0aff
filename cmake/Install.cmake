# Installs the program with its data files in one folder (it finds them beside itself), a
# launcher on the PATH, the desktop entry, the icon and the AppStream metainfo; packs a .deb.
include(GNUInstallDirs)

set(FIGURAN_APP_DIR ${CMAKE_INSTALL_LIBDIR}/figuran)
install(TARGETS figuran RUNTIME DESTINATION ${FIGURAN_APP_DIR})
# The output module (SVG, PDF, printing) lies beside the program, which loads it from there.
install(TARGETS figuran_output LIBRARY DESTINATION ${FIGURAN_APP_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${FIGURAN_APP_DIR}/data)

set(FIGURAN_APP_DIR_ABS ${CMAKE_INSTALL_PREFIX}/${FIGURAN_APP_DIR})
# The launcher is written at install time, so it follows a prefix given to `cmake --install`.
install(CODE "
  set(app_dir \"\${CMAKE_INSTALL_PREFIX}/${FIGURAN_APP_DIR}\")
  file(READ \"${PROJECT_SOURCE_DIR}/packaging/figuran.sh.in\" launcher)
  string(REPLACE \"@FIGURAN_APP_DIR@\" \"\${app_dir}\" launcher \"\${launcher}\")
  file(WRITE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/figuran\" \"\${launcher}\")
  file(CHMOD \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/figuran\"
       PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/jp.figuran.Figuran.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/jp.figuran.Figuran.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/jp.figuran.Figuran.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME figuran)
set(CPACK_PACKAGE_VENDOR "Figuran")
set(CPACK_PACKAGE_CONTACT "Figuran developers <figuran@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Geometry teaching program: move figures step by step")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6svg6 (>= 6.4), libqt6printsupport6 (>= 6.4), qt6-qpa-plugins, qt6-translations-l10n, fonts-ipafont-gothic, libc6, libstdc++6")
include(CPack)
