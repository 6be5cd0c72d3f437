#!/usr/bin/env bash
# Install what is missing, build, and start the game. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
exec "${DARTSBAR_BUILD_DIR:-$root/build}/app/dartsbar" "$@"
