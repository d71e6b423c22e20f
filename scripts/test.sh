#!/usr/bin/env bash
# Builds and runs every test: the release build, then the debug build with
# AddressSanitizer and UndefinedBehaviorSanitizer. Warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 4)
for preset in release debug; do
    echo "== $preset"
    cmake --preset "$preset" -DVELLICOR_WERROR=ON >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done
