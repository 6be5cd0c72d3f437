#!/usr/bin/env bash
# Runs the dieharder test suite on the raw output of the rules' generator
# (dartsbar-rng), installing the Debian package dieharder when it is
# missing. Prints dieharder's table and a one-line count of PASSED, WEAK and
# FAILED. Takes long (about an hour for the whole suite); give dieharder's
# own options to run fewer tests, e.g. scripts/dieharder.sh -d 0.
#
#   scripts/dieharder.sh [--build DIR] [--seed N] [dieharder options]   (default: -a)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
seed=20261224
args=()
while (($#)); do
  case $1 in
    --build) build=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    *) args+=("$1"); shift ;;
  esac
done
((${#args[@]})) || args=(-a)
if ! command -v dieharder > /dev/null; then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo=sudo
  echo "dieharder: installing the Debian package dieharder"
  $sudo apt-get install -y -qq --no-install-recommends dieharder > /dev/null
fi
rng=$build/app/rngstream/dartsbar-rng
[[ -x $rng ]] || { echo "dieharder: build first (missing $rng)"; exit 2; }
out=$(mktemp /tmp/dartsbar-dieharder.XXXXXX)
# -g 200: raw binary on stdin.
"$rng" --seed "$seed" | dieharder -g 200 "${args[@]}" | tee "$out"
echo "dieharder: $(grep -c PASSED "$out") PASSED, $(grep -c WEAK "$out") WEAK, $(grep -c FAILED "$out") FAILED (seed $seed)"
rm -f "$out"
