# Installs the build into a fresh prefix and runs the installed game there:
# it must find its art in <prefix>/share/dartsbar/assets (not in the source
# tree, and not in a stray "assets" folder beside it without the marker
# file), and the tools, manual pages, menu entry, metainfo and icon must be
# in place.
#   cmake -DBUILD=<build dir> -DPREFIX=<scratch dir> -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}" RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
foreach(f games/dartsbar bin/dartsbar-par bin/dartsbar-sim bin/dartsbar-replay
          share/man/man6/dartsbar.6.gz share/man/man1/dartsbar-par.1.gz share/man/man1/dartsbar-sim.1.gz
          share/man/man1/dartsbar-replay.1.gz share/doc/dartsbar/copyright share/doc/dartsbar/changelog.gz
          share/applications/dartsbar.desktop share/metainfo/invalid.dartsbar.slot.metainfo.xml
          share/icons/hicolor/scalable/apps/dartsbar.svg share/dartsbar/assets/dartsbar-art
          share/dartsbar/assets/bar_backdrop.svg share/dartsbar/assets/title/logo_plate.svg
          share/dartsbar/assets/music/base_game.ogg share/dartsbar/assets/sounds/reel_stop.ogg)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
# An empty folder named assets beside the program must not hide the art.
file(MAKE_DIRECTORY "${PREFIX}/games/assets")
set(ENV{DARTSBAR_ASSETS} "")
set(ENV{SDL_AUDIODRIVER} "dummy")
execute_process(COMMAND "${PREFIX}/games/dartsbar" --headless --data-dir "${PREFIX}/data" --quit-after 0.5
                        --log-level info
                RESULT_VARIABLE rc ERROR_VARIABLE log OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${rc}):\n${log}")
endif()
string(FIND "${log}" "scene title" title)
string(FIND "${log}" "art in ${PREFIX}/share/dartsbar/assets" art)
if(title EQUAL -1 OR art EQUAL -1)
  message(FATAL_ERROR "the installed game did not open the title with its installed art:\n${log}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
