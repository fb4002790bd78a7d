#!/usr/bin/env bash
# Installs everything the game and its tests need, from Debian's packages.
set -euo pipefail
pkgs=(build-essential cmake pkg-config
      libsdl2-dev libsdl2-ttf-dev libpng-dev nlohmann-json3-dev
      libgtest-dev libgmock-dev googletest libbenchmark-dev
      fonts-dejavu-core xvfb python3)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
