#!/usr/bin/env bash
# Builds the libFuzzer targets under fuzz/ with Debian's clang (in
# build-fuzz, or $DARTSBAR_FUZZ_BUILD_DIR) and runs each for a number of
# inputs, starting from the seed inputs in fuzz/corpus/<target>. Prints the
# inputs run and the crashes found per target; exit 1 when any crashed
# (the crashing input is kept in the build folder's crashes/).
#
#   scripts/fuzz.sh [--runs N] [--seconds S] [TARGET...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DARTSBAR_FUZZ_BUILD_DIR:-$root/build-fuzz}
runs=100000
seconds=0
targets=()
while (($#)); do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
((${#targets[@]})) || targets=(fuzz_money fuzz_datetime fuzz_records fuzz_store_reads fuzz_options fuzz_svg_size)
"$root/scripts/setup.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDARTSBAR_FUZZ=ON \
  -DDARTSBAR_TESTS=OFF -DDARTSBAR_BENCH=OFF > /dev/null
cmake --build "$build" -j "${DARTSBAR_JOBS:-8}" --target "${targets[@]}" > /dev/null
mkdir -p "$build/crashes"
failed=0
for t in "${targets[@]}"; do
  corpus=$(mktemp -d /tmp/dartsbar-$t.XXXXXX)
  [[ -d $root/fuzz/corpus/$t ]] && cp -r "$root/fuzz/corpus/$t/." "$corpus/"
  limit=(-runs="$runs")
  ((seconds > 0)) && limit=(-max_total_time="$seconds")
  log=$build/crashes/$t.log
  if "$build/fuzz/$t" "${limit[@]}" -artifact_prefix="$build/crashes/$t-" "$corpus" > "$log" 2>&1; then
    status=0
  else
    status=1
    failed=1
  fi
  inputs=$(grep -o 'Done [0-9]* runs' "$log" | grep -o '[0-9]*' || true)
  echo "$t: ${inputs:-?} inputs, $status crashes$( ((status)) && echo " (see $log)")"
  rm -rf "$corpus"
done
exit $failed
