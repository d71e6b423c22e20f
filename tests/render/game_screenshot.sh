#!/usr/bin/env bash
# The game's own check in a window: `vellicor --frames 130 --screenshot 120:FILE`
# must end by itself and leave a PNG picture of frame 120, with no info lines
# on the terminal unless --verbose asks for them.
#   game_screenshot.sh VELLICOR OUTPUT_FOLDER
set -euo pipefail
game=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
"$game" --frames 130 --screenshot "120:$out/shot.png" --data-dir "$out/data" \
    2>"$out/log.txt" | tee "$out/run.txt"
cat "$out/log.txt" >&2
grep -q "window, 130 frames" "$out/run.txt"
head -c 8 "$out/shot.png" | od -An -c | grep -q "P   N   G"
# In a window the terminal shows warnings and errors; --verbose adds info lines.
if grep "^\[info\]" "$out/log.txt"; then
    echo "game screenshot: info lines in a window without --verbose"
    exit 1
fi
"$game" --frames 3 --screenshot "2:$out/verbose.png" --data-dir "$out/data" --verbose \
    2>"$out/verbose.txt" >/dev/null
grep -q "^\[info\] Screenshot of frame 2 written" "$out/verbose.txt"
echo "game screenshot: $out/shot.png"
