#!/usr/bin/env bash
# Builds the program as a package ships it (Release) and checks that it
# carries none of the developer tools: no debug panel or DEBUG button, no
# forced-stop option, no developer overlay, nothing that can force an
# outcome. Into build-release/ (or $DARTSBAR_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DARTSBAR_BUILD_DIR:-$root/build-release}
"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DDARTSBAR_BENCH=OFF >/dev/null
cmake --build "$build" -j "${DARTSBAR_JOBS:-$(nproc)}" --target dartsbar tests_app tests_replay
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} DARTSBAR_ASSETS="$root/assets"
cd "$root"
# The program test that checks the kind of build it runs in, and the program
# tests that skip their forcing in a release build (the hostile save tests
# check the cases of a save made without forced stops).
"$build/tests/tests_app" --gtest_brief=1 --gtest_filter='DevelopmentBuildTest.*:GameProgramTest.*:FreeSpinProgramTest.*:ProgramTest.DumpText*:HostileSaveTest.*'
"$build/tests/tests_replay" --gtest_brief=1 --gtest_filter='SaveReplayTest.*'
if nm -C "$build/app/dartsbar" | grep -E -q 'DebugFunctions|DeveloperOverlay|ImGui'; then
  echo "check-release: the release program links developer tools:" >&2
  nm -C "$build/app/dartsbar" | grep -E 'DebugFunctions|DeveloperOverlay|ImGui' | head >&2
  exit 1
fi
echo "check-release: the release program has no developer tools"
