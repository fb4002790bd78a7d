#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j"$(nproc)" --target escape
exec ./build/dev/escape "$@"
