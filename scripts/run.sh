#!/usr/bin/env bash
# Builds the game and plays it: in a window where there is a display, else a
# headless run that says why. Any arguments go to the program (for example
# --frames 600 --seed 7, or --headless).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 4)" --target vellicor
exec build/release/vellicor "$@"
