#!/usr/bin/env bash
# Configures and builds into build/ (or $DARTSBAR_BUILD_DIR). Extra arguments
# go to the CMake configure step. DARTSBAR_JOBS caps the parallel jobs
# (default: every core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DARTSBAR_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=${DARTSBAR_BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
cmake --build "$build" -j "${DARTSBAR_JOBS:-$(nproc)}"
