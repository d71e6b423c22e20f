#!/usr/bin/env bash
# Builds the game and plays it. Any arguments go to the program
# (for example --frames 600 --seed 7).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 4)" --target vellicor
exec build/release/vellicor --headless "$@"
