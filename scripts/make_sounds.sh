#!/usr/bin/env bash
# Makes the game's music and sound effects under assets/music and
# assets/sounds (see scripts/sound/make_sounds.py). Installs what it needs
# from Debian first: FluidSynth, the FluidR3 General MIDI soundfont, the Ogg
# Vorbis tools, ffmpeg (loudness measurement) and numpy. Not part of the
# build: the files it writes are committed.
#
#   scripts/make_sounds.sh             # everything
#   scripts/make_sounds.sh tease jazz  # only files whose name holds a word
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

packages=(fluidsynth fluid-soundfont-gm vorbis-tools ffmpeg sox python3-numpy)
missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if ((${#missing[@]} > 0)); then
  sudo=""
  if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Debian's own python3, which has numpy from the package above.
exec /usr/bin/python3 "$here/sound/make_sounds.py" "$@"
