#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test (and,
# with the argument "package", to check its Debian package), and only those
# that are missing, so it is cheap to run before every build and works
# offline once everything is in place.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev
  libsqlite3-dev libfontconfig-dev fonts-ipafont-gothic fonts-dejavu-core
  nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libimgui-dev
)

# "setup.sh package" also installs what checks the Debian package.
if [[ "${1:-}" == package ]]; then
  packages+=(lintian desktop-file-utils appstream)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
