#!/usr/bin/env bash
# Compares two screenshots of the same moment region by region and prints,
# for each region of a 4 x 4 grid and for the named areas of the game screen,
# how many pixels differ and the largest difference of one channel (0-255).
#   scripts/compare_regions.sh before.png after.png
# Needs ImageMagick (compare, convert). Exit status 0 when every region is
# identical, 1 when one differs, 2 on bad input.
set -uo pipefail
if [[ $# -ne 2 || ! -f $1 || ! -f $2 ]]; then
    echo "usage: $0 BEFORE.png AFTER.png" >&2
    exit 2
fi
a=$1 b=$2
read -r w h < <(identify -format '%w %h\n' "$a")
if [[ "$(identify -format '%w %h' "$b")" != "$w $h" ]]; then
    echo "the two pictures differ in size" >&2
    exit 2
fi
differs=0
region() {  # name x y width height
    local name=$1 geometry="$4x$5+$2+$3"
    local pixels peak
    pixels=$(compare -metric AE -extract "$geometry" "$a" "$b" null: 2>&1 | cut -d' ' -f1)
    # Peak absolute error as a fraction of the full scale, turned into 0-255.
    peak=$(compare -metric PAE -extract "$geometry" "$a" "$b" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
    peak=$(awk -v p="${peak:-0}" 'BEGIN { printf "%d", p * 255 + 0.5 }')
    printf '%-22s %9s px differ, peak %3d\n' "$name" "$pixels" "$peak"
    [[ $pixels != 0 ]] && differs=1
}
for row in 0 1 2 3; do
    for col in 0 1 2 3; do
        region "grid r${row}c${col}" $((col * w / 4)) $((row * h / 4)) $((w / 4)) $((h / 4))
    done
done
# Named areas at the reference size (1136 x 640).
if [[ $w == 1136 && $h == 640 ]]; then
    region "reel window" 196 94 664 356
    region "hostess" 0 300 190 200
    region "side buttons" 10 90 140 270
    region "spin and auto" 940 140 190 300
    region "meters" 30 540 1040 100
    region "title" 170 0 800 60
fi
exit $differs
