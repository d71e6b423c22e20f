#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and AddressSanitizer and runs one:
#   scripts/fuzz.sh [seconds=60] [target=SaveLoaderFuzz]
# The stored corpus in fuzz/corpus/<target>/ seeds the run; new inputs go to
# build/fuzz/corpus/<target>/ and crashes to build/fuzz/artifacts/. Copy an
# input into fuzz/corpus/ to keep it: the normal tests replay that folder.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

seconds=${1:-60}
target=${2:-SaveLoaderFuzz}
jobs=$(nproc 2>/dev/null || echo 4)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target "fuzz_$target"

scratch=build/fuzz/corpus/$target
mkdir -p "$scratch" build/fuzz/artifacts
dict=()
if [ -f "fuzz/$target.dict" ]; then dict=(-dict="fuzz/$target.dict"); fi
exec "build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix=build/fuzz/artifacts/ -print_final_stats=1 \
    "${dict[@]}" "$scratch" "fuzz/corpus/$target"
