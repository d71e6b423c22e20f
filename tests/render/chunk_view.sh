#!/usr/bin/env bash
# The chunk preview tool in a window: a chunk of the content laid out and
# pictured, every segment standing, the picture a PNG.
#   chunk_view.sh CHUNK_VIEW OUTPUT_FOLDER
set -euo pipefail
tool=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
"$tool" --chunk "Garage Primary" --seed 3 --screenshot "$out/garage.png" | tee "$out/run.txt"
grep -q "Garage Primary (LenghtSequence, Garage), [1-9][0-9]* segments, [1-9][0-9]* objects" "$out/run.txt"
head -c 8 "$out/garage.png" | od -An -c | grep -q "P   N   G"
if "$tool" --chunk "No Such Chunk" > /dev/null 2>&1; then
    echo "an unknown chunk must be refused" >&2
    exit 1
fi
echo "chunk view: $out/garage.png"
