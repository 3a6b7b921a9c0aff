# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program with its data files in one folder (it finds them beside itself), a
# launcher on the PATH, the desktop entry, the icon, the AppStream metainfo, the manual pages and
# the documents; packs a .deb that lintian accepts.
include(GNUInstallDirs)

set(FIGURAN_APP_DIR ${CMAKE_INSTALL_LIBDIR}/figuran)
set(FIGURAN_PACKAGING_BUILD_DIR ${CMAKE_BINARY_DIR}/packaging)
install(TARGETS figuran RUNTIME DESTINATION ${FIGURAN_APP_DIR})
# The output module (SVG, PDF, printing) lies beside the program, which loads it from there.
install(TARGETS figuran_output LIBRARY DESTINATION ${FIGURAN_APP_DIR})
# A stripped install (the package's) also drops the compilers' notes, as Debian's packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(binary figuran $<TARGET_FILE_NAME:figuran_output>)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${FIGURAN_APP_DIR}/\${binary}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()
")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${FIGURAN_APP_DIR}/data)

# The launcher finds the program from where it lies itself, so it works under any prefix given
# to `cmake --install`.
file(RELATIVE_PATH FIGURAN_LAUNCHER_TO_APP /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${FIGURAN_APP_DIR})
configure_file(${PROJECT_SOURCE_DIR}/packaging/figuran.sh.in ${FIGURAN_PACKAGING_BUILD_DIR}/figuran @ONLY)
install(PROGRAMS ${FIGURAN_PACKAGING_BUILD_DIR}/figuran DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/packaging/jp.figuran.Figuran.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/jp.figuran.Figuran.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/jp.figuran.Figuran.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Manual pages and the Debian changelog are installed compressed, without a time stamp, as
# Debian wants them.
function(figuran_gzip source target)
  add_custom_command(OUTPUT ${target}
    COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${source} ${target}
    DEPENDS ${source} VERBATIM)
  list(APPEND FIGURAN_GZIPPED ${target})
  set(FIGURAN_GZIPPED ${FIGURAN_GZIPPED} PARENT_SCOPE)
endfunction()
file(MAKE_DIRECTORY ${FIGURAN_PACKAGING_BUILD_DIR}/ja)
figuran_gzip(${PROJECT_SOURCE_DIR}/packaging/man/figuran.1 ${FIGURAN_PACKAGING_BUILD_DIR}/figuran.1.gz)
figuran_gzip(${PROJECT_SOURCE_DIR}/packaging/man/ja/figuran.1 ${FIGURAN_PACKAGING_BUILD_DIR}/ja/figuran.1.gz)
figuran_gzip(${PROJECT_SOURCE_DIR}/packaging/debian/changelog ${FIGURAN_PACKAGING_BUILD_DIR}/changelog.Debian.gz)
figuran_gzip(${PROJECT_SOURCE_DIR}/README.md ${FIGURAN_PACKAGING_BUILD_DIR}/README.md.gz)
add_custom_target(figuran_packaging ALL DEPENDS ${FIGURAN_GZIPPED})

install(FILES ${FIGURAN_PACKAGING_BUILD_DIR}/figuran.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${FIGURAN_PACKAGING_BUILD_DIR}/ja/figuran.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright
              ${FIGURAN_PACKAGING_BUILD_DIR}/changelog.Debian.gz
              ${FIGURAN_PACKAGING_BUILD_DIR}/README.md.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The screenshot of the main window: the install test puts a fresh one here, taken of the
# installed program, before it packs the .deb; until then the one kept in the sources.
configure_file(${PROJECT_SOURCE_DIR}/packaging/screenshots/main-window.png
               ${FIGURAN_PACKAGING_BUILD_DIR}/screenshots/main-window.png COPYONLY)
install(FILES ${FIGURAN_PACKAGING_BUILD_DIR}/screenshots/main-window.png
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/screenshots)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME figuran)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME figuran)
set(CPACK_PACKAGE_VENDOR "Figuran developers")
set(CPACK_PACKAGE_CONTACT "Figuran developers <figuran@users.noreply.github.com>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/figuran/figuran")
# The libraries the program and its output module link come from dpkg-shlibdeps; the window
# system plug-ins, the Japanese font and the toolkit's Japanese texts, which it loads at run
# time, are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[geometry lessons: move wire-frame figures step by step
Figuran (フィグラン) is a desktop teaching program for school geometry with a
Japanese user interface. A pupil picks a wire-frame figure from the catalogue
or a figure file, sees it on a coordinate grid, flat or in an oblique
three-dimensional view, and moves it step by step: translation, rotation
about the x, y or z axis, scaling about the origin, reflection, and a
continuous transformation that replays a command string.

Every step is drawn over the earlier positions and reported in a blue panel.
The program works offline and keeps no settings.]=])
include(CPack)
