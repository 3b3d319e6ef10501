# What `cmake --install` puts under the prefix, and the Debian package cpack
# builds from it: the programs in bin/, the exercise labs and the manuals in
# share/pathwick/, and the desktop entry, icon and AppStream metainfo where
# desktops look for them.

set(PATHWICK_APP_ID org.pathwick.Pathwick)
set(PATHWICK_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/pathwick)

# The labs with everything beside them (the grading scripts too).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/labs/ DESTINATION ${PATHWICK_SHARE_DIR}/labs)
install(FILES ${PROJECT_SOURCE_DIR}/README.md
              ${PROJECT_SOURCE_DIR}/docs/lab-script.md
              ${PROJECT_SOURCE_DIR}/docs/grading.md
              ${PROJECT_SOURCE_DIR}/docs/grading-report.png
              ${PROJECT_SOURCE_DIR}/docs/pathwick-classroom.md
              ${PROJECT_SOURCE_DIR}/docs/explain.md
        DESTINATION ${PATHWICK_SHARE_DIR})

if(PATHWICK_GUI)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/${PATHWICK_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/pathwick.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${PATHWICK_APP_ID}.svg)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/${PATHWICK_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

set(CPACK_PACKAGE_NAME pathwick)
set(CPACK_PACKAGE_VENDOR "Pathwick")
set(CPACK_PACKAGE_CONTACT "Pathwick maintainers <pathwick@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "network-lab simulator for teaching router and switch configuration")
set(CPACK_PACKAGE_DESCRIPTION
    "Students place routers, switches and hosts on a canvas, cable them and\n configure them in consoles; pathwick-lab runs the same simulator from a\n script, pathwick-classroom is the teacher's side of the homework exchange.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The shared libraries' packages are found by dpkg-shlibdeps; these the
# programs need without linking them: Qt's Chinese texts and the CJK fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-wqy-microhei, fonts-arphic-ukai, fonts-arphic-uming")
include(CPack)
