# Installing the game (cmake --install) and its Debian package (cpack), laid
# out as Debian policy puts a game:
#   <prefix>/games/dartsbar                        the game
#   <prefix>/bin/dartsbar-par, dartsbar-sim, dartsbar-replay
#                                                  its tools (not games: they
#                                                  work out figures and check
#                                                  a save)
#   <prefix>/share/dartsbar/assets/...             the art, with its marker file
#   <prefix>/share/applications/dartsbar.desktop   the menu entry
#   <prefix>/share/metainfo/invalid.dartsbar.slot.metainfo.xml
#   <prefix>/share/icons/hicolor/scalable/apps/dartsbar.svg
#   <prefix>/share/man/man6/dartsbar.6.gz, man1/dartsbar-*.1.gz
#   <prefix>/share/doc/dartsbar/README.md, copyright, changelog.gz
# One package holds all of it: the tools are small, need nothing the game
# does not, and are what a player checks a save with (dartsbar-replay), so
# a second package would only be one more thing to install.
include(GNUInstallDirs)

set(DARTSBAR_INSTALL_GAMESDIR "games" CACHE STRING "Folder of the game program, relative to the prefix")

install(TARGETS dartsbar RUNTIME DESTINATION ${DARTSBAR_INSTALL_GAMESDIR} COMPONENT game)
foreach(tool dartsbar-par dartsbar-sim dartsbar-replay)
  install(TARGETS ${tool} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dartsbar/assets
  COMPONENT game FILES_MATCHING PATTERN "*.svg" PATTERN "*.png" PATTERN "*.ogg" PATTERN "dartsbar-art")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/dartsbar.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/invalid.dartsbar.slot.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/dartsbar.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT game)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/packaging/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT game)

# The manual pages and the changelog go compressed, as Debian keeps them
# (gzip -9n: no name or time stamp, so the same source gives the same file).
find_program(DARTSBAR_GZIP gzip REQUIRED)
set(dartsbar_compressed "")
function(dartsbar_gzip source destination)
  get_filename_component(name "${source}" NAME)
  set(out "${PROJECT_BINARY_DIR}/compressed/${name}.gz")
  add_custom_command(OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${PROJECT_BINARY_DIR}/compressed"
    COMMAND sh -c "\"$1\" -9n -c \"$2\" > \"$3\"" gzip ${DARTSBAR_GZIP} "${source}" "${out}"
    DEPENDS "${source}" VERBATIM)
  install(FILES "${out}" DESTINATION "${destination}" COMPONENT game)
  set(dartsbar_compressed ${dartsbar_compressed} "${out}" PARENT_SCOPE)
endfunction()
dartsbar_gzip(${PROJECT_SOURCE_DIR}/docs/man/dartsbar.6 ${CMAKE_INSTALL_MANDIR}/man6)
foreach(tool dartsbar-par dartsbar-sim dartsbar-replay)
  dartsbar_gzip(${PROJECT_SOURCE_DIR}/docs/man/${tool}.1 ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
dartsbar_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${CMAKE_INSTALL_DOCDIR})
add_custom_target(dartsbar_compressed_docs ALL DEPENDS ${dartsbar_compressed})

# The Debian package: cmake --build <build> --target package (a Release build;
# see the README). Library dependencies come from dpkg-shlibdeps; a font that
# covers Japanese and the link opener are recommended.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "dartsbar")
set(CPACK_PACKAGE_VENDOR "Darts Bar Games")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "video slot in a darts and cocktail bar")
set(CPACK_PACKAGE_CONTACT "Darts Bar Games <games@dartsbar.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic | fonts-noto-cjk, fonts-dejavu-core, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "A free-to-play video slot in a darts and cocktail bar: five reels, 25 lines,\nexpanding wilds, free spins, a bonus game and a darts mode, in Japanese and\nEnglish. It plays with medals, offline, and saves everything as it happens.\n.\nThe package also has the tools dartsbar-par and dartsbar-sim, which work out\nand simulate the machine's figures, and dartsbar-replay, which checks every\nrecorded spin of a save.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
