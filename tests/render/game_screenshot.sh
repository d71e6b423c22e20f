#!/usr/bin/env bash
# The game's own check in a window: `vellicor --frames 130 --screenshot 120:FILE`
# must end by itself and leave a PNG picture of frame 120.
#   game_screenshot.sh VELLICOR OUTPUT_FOLDER
set -euo pipefail
game=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
"$game" --frames 130 --screenshot "120:$out/shot.png" --data-dir "$out/data" | tee "$out/run.txt"
grep -q "window, 130 frames" "$out/run.txt"
head -c 8 "$out/shot.png" | od -An -c | grep -q "P   N   G"
echo "game screenshot: $out/shot.png"
