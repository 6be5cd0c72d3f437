#!/usr/bin/env bash
# Power cuts: the PowerCut scene test with many more cuts than the test run
# gives it (default 1000): play on a save database whose disk keeps only
# what was synced, the power lost at a random write or sync, then a restart
# that must find every committed spin and nothing to recover.
#
#   scripts/power_cuts.sh [CUTS] [--build DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cuts=1000
build=$root/build
while (($#)); do
  case $1 in
    --build) build=$2; shift 2 ;;
    -h|--help) sed -n 2,7p "$0"; exit 0 ;;
    *) cuts=$1; shift ;;
  esac
done
tests=$build/tests/tests_scenes
[[ -x $tests ]] || { echo "power_cuts: build first (missing $tests)"; exit 2; }
export SDL_AUDIODRIVER=dummy DARTSBAR_POWER_CUTS=$cuts
started=$(date +%s)
"$tests" --gtest_brief=1 --gtest_filter='PowerCutTest.*' | grep -E '^\[ power|FAILED|Failure' || true
status=${PIPESTATUS[0]}
echo "power_cuts: $cuts cuts in $(($(date +%s) - started)) s"
exit "$status"
