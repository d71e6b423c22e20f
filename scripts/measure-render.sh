#!/usr/bin/env bash
# Measures the desktop renderer on the probe scene at 1280x720 on a virtual
# display (Xvfb, Mesa's software rasteriser) unless a display is there:
# frames per second, the game's own (main thread) CPU time per frame, the whole
# process's CPU time per frame and the draw calls per frame. Each size runs
# held at 60 fps and uncapped with Mesa's own choice of rasteriser threads
# (one per core), then held at 60 fps on one rasteriser thread
# (LP_NUM_THREADS=1), which spends less CPU on keeping threads in step.
#   scripts/measure-render.sh [renderers...]   (default: 2000 20000)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 4)" --target render_probe

counts=("$@")
if [ ${#counts[@]} -eq 0 ]; then counts=(2000 20000); fi
for n in "${counts[@]}"; do
    for mode in "" --uncapped; do
        bash scripts/with-display.sh build/release/tools/render_probe --renderers "$n" \
            --frames 600 --size 1280x720 $mode
    done
    echo "(one rasteriser thread: LP_NUM_THREADS=1)"
    LP_NUM_THREADS=1 bash scripts/with-display.sh build/release/tools/render_probe \
        --renderers "$n" --frames 600 --size 1280x720
done
