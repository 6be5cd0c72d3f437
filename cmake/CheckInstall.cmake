# Installs the build into a fresh prefix and runs the installed game there:
# it must find its art in <prefix>/share/dartsbar/assets (not in the source
# tree), and the menu entry and icon must be in place.
#   cmake -DBUILD=<build dir> -DPREFIX=<scratch dir> -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}" RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
foreach(f bin/dartsbar share/applications/dartsbar.desktop share/icons/hicolor/scalable/apps/dartsbar.svg
          share/dartsbar/assets/bar_backdrop.svg share/dartsbar/assets/title/logo_plate.svg)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
set(ENV{DARTSBAR_ASSETS} "")
set(ENV{SDL_AUDIODRIVER} "dummy")
execute_process(COMMAND "${PREFIX}/bin/dartsbar" --headless --data-dir "${PREFIX}/data" --quit-after 0.5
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
