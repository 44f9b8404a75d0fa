# The Debian package (cpack -G DEB): what the install rules put under /usr, with the
# library dependencies found by dpkg-shlibdeps plus the fonts the screens are drawn with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kaldren)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "KALDREN developers")
set(CPACK_PACKAGE_CONTACT "KALDREN maintainers <maintainers@users.noreply.c-seed-8a57a7fa.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese role-playing game: the star-sand gate")
# Read here rather than named in CPACK_PACKAGE_DESCRIPTION_FILE, which CPack escapes as XML.
file(READ ${PROJECT_SOURCE_DIR}/packaging/description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The font names the screens ask for are mapped to the IPA faces at start-up; SDL reads the
# gamepads; Qt's speech-dispatcher engine speaks the messages when the player turns them on
# (libqt6texttospeech6 itself is found by dpkg-shlibdeps). The daemon is only recommended:
# the spoken messages are off unless chosen, and without it the game stays silent.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-ipafont-mincho, fonts-ipafont-gothic, fonts-urw-base35, fonts-linuxlibertine, qt6-translations-l10n, libsdl2-2.0-0, qt6-speech-speechd-plugin")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "speech-dispatcher")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Debian wants the changelog beside the copyright file, compressed; it and the lintian
# overrides go into the package only, not into a plain cmake --install.
configure_file(${kaldren_packaging}/changelog.Debian.in ${kaldren_generated}/changelog.Debian
  @ONLY)
set(kaldren_gzipped)
kaldren_gzip(${kaldren_generated}/changelog.Debian ${kaldren_generated}/changelog.Debian.gz)
add_custom_target(kaldren-changelog ALL DEPENDS ${kaldren_gzipped})
install(FILES ${kaldren_generated}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR}
  COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${kaldren_packaging}/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kaldren
  COMPONENT debian EXCLUDE_FROM_ALL)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)

include(CPack)
