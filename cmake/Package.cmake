# The Debian package: cpack -G DEB from a configured build folder
# (cmake --preset release && cmake --build --preset release &&
#  cpack -G DEB --config build-release/CPackConfig.cmake -B build-release/package).

set(CPACK_PACKAGE_NAME "zephrix-adsl")
set(CPACK_PACKAGE_VENDOR "Zephrix")
set(CPACK_PACKAGE_CONTACT "Zephrix ADSL suite developers <adsl-suite@zephrix.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ADSL modem line panel, line data viewer and profile editor")
set(CPACK_PACKAGE_DESCRIPTION
    "Desktop software for an ADSL modem: a control panel that watches the line\n"
    "live, the adslstat terminal command, a viewer of the line's per-carrier data\n"
    "and an editor of the modem's connection profiles. A simulated modem library\n"
    "that models a copper loop is included, so everything works without modem\n"
    "hardware.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "net")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The applet, the installer and the modem library are private to the suite.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${CMAKE_BINARY_DIR}/bin")
# Loaded at run time, so the library dependencies do not show them: Qt's
# window-system plugins, and the session bus the shutdown broadcast travels on.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "dbus-user-session | dbus-x11, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xdg-utils")

set(ADSL_PACKAGE_SCRIPTS ${PROJECT_SOURCE_DIR}/resources/package)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${ADSL_PACKAGE_SCRIPTS}/postinst
    ${ADSL_PACKAGE_SCRIPTS}/postrm
    ${ADSL_PACKAGE_SCRIPTS}/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The copyright notice and the changelog every Debian package carries.
set(ADSL_PACKAGE_DOC "${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME}")
install(FILES ${ADSL_PACKAGE_SCRIPTS}/copyright DESTINATION ${ADSL_PACKAGE_DOC})
set(ADSL_CHANGELOG ${CMAKE_BINARY_DIR}/debian-doc/changelog.gz)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/debian-doc)
execute_process(COMMAND gzip -9 -n -c ${ADSL_PACKAGE_SCRIPTS}/changelog
    OUTPUT_FILE ${ADSL_CHANGELOG})
install(FILES ${ADSL_CHANGELOG} DESTINATION ${ADSL_PACKAGE_DOC})

include(CPack)
