# Installing the game (cmake --install) and its Debian package (cpack):
#   <prefix>/bin/dartsbar, <prefix>/bin/dartsbar-sim
#   <prefix>/share/dartsbar/assets/...            the art (found by the program)
#   <prefix>/share/applications/dartsbar.desktop  the menu entry
#   <prefix>/share/icons/hicolor/scalable/apps/dartsbar.svg
#   <prefix>/share/doc/dartsbar/README.md
include(GNUInstallDirs)

install(TARGETS dartsbar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
if(TARGET dartsbar-sim)
  install(TARGETS dartsbar-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dartsbar/assets
  COMPONENT game FILES_MATCHING PATTERN "*.svg" PATTERN "*.png")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/dartsbar.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/dartsbar.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT game)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT game)

# The Debian package: cmake --build <build> --target package (a Release build;
# see the README). Library dependencies come from dpkg-shlibdeps; a font that
# covers Japanese and the link opener are recommended.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "dartsbar")
set(CPACK_PACKAGE_VENDOR "Darts Bar Games")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Darts and cocktail bar video slot")
set(CPACK_PACKAGE_CONTACT "Darts Bar Games <games@dartsbar.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic | fonts-noto-cjk, fonts-dejavu-core, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "A free-to-play video slot in a darts and cocktail bar: five reels, 25 lines,\nexpanding wilds, free spins, a bonus game and a darts mode, in Japanese and\nEnglish. It plays offline and saves everything as it happens.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
