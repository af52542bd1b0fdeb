#!/usr/bin/env bash
# Installs what the game needs on Debian 12, then configures and builds it into build/.
# Set ZANTOREX_SKIP_INSTALL=1 to skip the package install, ZANTOREX_JOBS=N to build with N jobs.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libsdl2-dev libfluidsynth-dev timgm6mb-soundfont
  libfreetype-dev libfontconfig-dev fonts-vlgothic fonts-ipafont-mincho
  libcairo2-dev libpixman-1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool
)

if [ "${ZANTOREX_SKIP_INSTALL:-0}" != 1 ]; then
  SUDO=""
  if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${PACKAGES[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZANTOREX_WERROR=ON
cmake --build build -j "${ZANTOREX_JOBS:-$(nproc)}"
