#!/usr/bin/env bash
# Install what is missing, build, and run every test. Extra arguments go to
# the CMake configure step (the sanitizer build passes -DDARTSBAR_SANITIZE=ON).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DARTSBAR_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
DARTSBAR_BUILD_DIR=$build "$root/scripts/build.sh" "$@"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
cd "$build"
ctest --output-on-failure -j "${DARTSBAR_JOBS:-$(nproc)}" --timeout 600
