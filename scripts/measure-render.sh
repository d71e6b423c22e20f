#!/usr/bin/env bash
# Measures the desktop renderer at 1280x720 on a virtual display (Xvfb, Mesa's
# software rasteriser) unless a display is there: frames per second, the
# game's own (main thread) CPU time per frame, the whole process's CPU time per
# frame, the draw calls per frame, and the renderer's own work, the same on any
# machine: the fragments shaded per window pixel (the overdraw; 1 is every
# pixel once) and the primitives per frame, each in all and per pass (opaque,
# sky, shadows, see-through, interface). Mesa's software rasteriser counts a
# fragment for every pixel of each 4x4 block a triangle touches, hidden or not.
#   scripts/measure-render.sh [renderers...]   the probe scene (default: 2000 20000)
#   scripts/measure-render.sh game [pieces...] the game itself, a level running
#                                              with its track standing (default: 2000 20000
#                                              more idle pieces in the pool)
# The probe runs each size held at 60 fps and uncapped with Mesa's own choice
# of rasteriser threads (one per core), then held at 60 fps on one rasteriser
# thread (LP_NUM_THREADS=1), which spends less CPU on keeping threads in step.
# The game runs held at 60 fps, with Mesa's threads, with one, and with none
# (LP_NUM_THREADS=0: the rasteriser works in the game's own thread, so the
# whole window runs within one core), in a window of each size of SIZES
# (default: "1280x720 640x360").
# The machine must be quiet for the CPU figures to mean much (see `uptime`);
# `taskset -c 0-3 scripts/measure-render.sh game` keeps it to four cores.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null

if [ "${1:-}" = game ]; then
    shift
    cmake --build --preset release -j "${JOBS:-$(nproc 2>/dev/null || echo 4)}" --target game_view
    pieces=("$@")
    if [ ${#pieces[@]} -eq 0 ]; then pieces=(2000 20000); fi
    read -r -a sizes <<<"${SIZES:-1280x720 640x360}"
    for n in "${pieces[@]}"; do
        for size in "${sizes[@]}"; do
            for threads in mesa 1 0; do
                label=$threads
                if [ "$threads" = 0 ]; then label="none, in the game's thread"; fi
                echo "(level 3, Brimwold, ${n} more idle pieces, ${size}; rasteriser threads: ${label})"
                (
                    if [ "$threads" != mesa ]; then export LP_NUM_THREADS=$threads; fi
                    bash scripts/with-display.sh build/release/tools/game_view --level 3 \
                        --environment Brimwold --after 120 --measure 600 --extra-pieces "$n" \
                        --size "$size" 2>/dev/null | grep -v '^game_view: level'
                )
            done
        done
    done
    exit 0
fi

cmake --build --preset release -j "${JOBS:-$(nproc 2>/dev/null || echo 4)}" --target render_probe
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
