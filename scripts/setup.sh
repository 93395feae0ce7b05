#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes sure the Debian packages a task needs are present, installing what is missing when run as root.
# `setup.sh play`: what building and playing the game need. `setup.sh` (or `setup.sh test`): that and
# everything the tests use: the test libraries, the fuzzer, the web build, the page's browser and the
# checks of the installed game and its package.
set -euo pipefail

play_packages=(
  g++ make cmake ninja-build pkg-config
  nlohmann-json3-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core
)
test_packages=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  emscripten nodejs node-ws chromium python3 fonttools brotli
  desktop-file-utils appstream man-db lintian dpkg-dev file xvfb xauth xdotool
)

case "${1:-test}" in
  play) packages=("${play_packages[@]}") ;;
  test) packages=("${play_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: scripts/setup.sh [play|test]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Epochs needs these Debian packages, which are not installed: ${missing[*]}" >&2
  echo "Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  echo "then run this command again." >&2
  exit 1
fi
