#!/usr/bin/env bash
# Builds the Debian package as a release ships it, checks it the way a
# distribution would (lintian, desktop-file-validate, appstreamcli), then
# unpacks it into a scratch root and plays the installed game there headless
# for a few seconds, and checks its save with the installed dartsbar-replay.
# Into build-release/ (or $DARTSBAR_BUILD_DIR), like check-release.sh, so a
# run after it builds only what it has not.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DARTSBAR_BUILD_DIR:-$root/build-release}
"$root/scripts/setup.sh" package
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DDARTSBAR_BENCH=OFF >/dev/null
cmake --build "$build" -j "${DARTSBAR_JOBS:-$(nproc)}" \
  --target dartsbar dartsbar-par dartsbar-sim dartsbar-replay dartsbar_compressed_docs
out="$build/package"
rm -rf "$out"
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/dartsbar_*.deb)
echo "check-package: $(basename "$deb")"
dpkg-deb -c "$deb"

# lintian: no error and no warning but the one the package keeps on purpose:
# the tools sit in /usr/bin beside a game (see cmake/DartsbarInstall.cmake).
# Every tag is printed, the informational ones too.
status=0
lintian --display-info "$deb" >"$out/lintian.raw" 2>&1 || status=$?
grep -v '^running with root privileges' "$out/lintian.raw" >"$out/lintian.txt" || true
cat "$out/lintian.txt"
if ((status > 1)); then
  echo "check-package: lintian did not run (exit $status)" >&2
  exit 1
fi
kept='^W: dartsbar: package-section-games-but-has-usr-bin$'
if grep -E '^(E|W): ' "$out/lintian.txt" | grep -v -E "$kept" | grep -q .; then
  echo "check-package: lintian found an error or a new warning" >&2
  exit 1
fi
echo "check-package: lintian: no error, no warning but the one kept"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch"
desktop-file-validate "$scratch/usr/share/applications/dartsbar.desktop"
appstreamcli validate --no-net "$scratch"/usr/share/metainfo/*.metainfo.xml

# The installed game from the scratch root: its art from the package (an
# empty assets folder beside it is passed over), a few seconds of auto spin,
# and every spin it saved checked by the installed tool.
mkdir -p "$scratch/usr/games/assets"
for tool in dartsbar-par dartsbar-sim dartsbar-replay; do "$scratch/usr/bin/$tool" --version; done
"$scratch/usr/games/dartsbar" --version
env -u DARTSBAR_ASSETS -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy \
  "$scratch/usr/games/dartsbar" --headless --data-dir "$scratch/data" --scene game --autospin 10 --quit-after 40 \
  --log-level info 2>"$scratch/game.log"
cat "$scratch/game.log"
grep -q "art in $scratch/usr/share/dartsbar/assets" "$scratch/game.log" || {
  echo "check-package: the installed game did not take the installed art" >&2
  exit 1
}
"$scratch/usr/bin/dartsbar-replay" "$scratch/data/save.db"
echo "check-package: the package passed"
