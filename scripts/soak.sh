#!/usr/bin/env bash
# The long-run check: the bot plays LEVELS levels from a fresh save in the
# sanitizer build (AddressSanitizer with leak checks, UndefinedBehaviorSanitizer),
# the game saving at every level end, and prints a line per 10 levels: deaths,
# coins, score, peak and present resident memory, the heap in use, and the
# running frames' cost. The currency ledger's check is on: every save must
# hold the first-run amounts plus the changes the ledger recorded.
#
#   scripts/soak.sh LEVELS [SEED]
#
# Fails on a sanitizer report, an error line (an unbalanced save is one), a
# death outside the tutorial, the bot not finishing, no save written, or no
# save checked by the ledger.
# Closes with the memory and frame cost of the last lines against the first,
# and the number of saves the ledger checked.
set -euo pipefail
cd "$(dirname "$0")/.."

levels=${1:?usage: scripts/soak.sh LEVELS [SEED]}
seed=${2:-1}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 4)}

cmake --preset debug -DVELLICOR_WERROR=ON >/dev/null
cmake --build --preset debug -j "$jobs" --target autoplay >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=$work/soak.log
echo "== soak: $levels levels, seed $seed (sanitizer build)"
start=$(date +%s)
status=0
# A small quarantine: freed memory waits there to catch late uses. The game
# holds about 6 MB of heap, and a quarantine's resident cost follows the mix of
# block sizes waiting in it (a small block costs more than its size), so a
# larger one (the default is 256 MB; 16 MB costs about 18 MB) rises and falls
# with what the game frees at the time, short levels after long ones, and hides
# the game's own memory. Free pages go back to the system every second, since the sanitizer's
# allocator otherwise keeps every page it has touched.
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:quarantine_size_mb=4:allocator_release_to_os_interval_ms=1000 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
VELLICOR_LEDGER_CHECK=1 \
    build/debug/tools/autoplay --levels "$levels" --seed "$seed" --data-dir "$work/save" \
    --report-every 10 --expect-no-deaths 2>&1 | tee "$log" || status=${PIPESTATUS[0]}
echo "== $(( $(date +%s) - start )) s"

problems=()
[ "$status" -eq 0 ] || problems+=("the bot exited with $status")
grep -qE "Sanitizer|runtime error:" "$log" && problems+=("a sanitizer report")
grep -q "^\[error\]" "$log" && problems+=("an error line")
grep -q "^autoplay: died" "$log" && problems+=("a death outside the tutorial")
[ -s "$work/save/vellicor-game-data.encrypted" ] || problems+=("no save written")
# "autoplay: ledger balanced after N saves"
checked=$(sed -nE 's/^autoplay: ledger balanced after ([0-9]+) saves$/\1/p' "$log")
grep -q "^autoplay: ledger unbalanced" "$log" && problems+=("an unbalanced save")
[ "${checked:-0}" -gt 0 ] || problems+=("no save checked by the ledger")

# The memory and frame cost at the end against level 100 (memory) and the first
# levels (frame cost); the lines read
# "levels A-B ... peak RSS X MB ... heap H MB  frame Y us mean M us median".
awk '
    /^levels / {
        split($2, r, "-"); last = r[2]
        for (i = 1; i <= NF; ++i) {
            if ($i == "peak") peak[last] = $(i + 2)
            if ($i == "heap") heap[last] = $(i + 1)
            if ($i == "frame") cost[last] = $(i + 1)
            if ($i == "median") median[last] = $(i - 2)
        }
        if (first == "") first = last
        final = last
    }
    END {
        if (final == "") exit
        printf "== frame cost: levels to %d %.1f us mean, %d us median; levels to %d %.1f us mean, %d us median (%+.1f %%, %+.1f %%)\n",
            first, cost[first], median[first], final, cost[final], median[final],
            100 * (cost[final] / cost[first] - 1), 100 * (median[final] / median[first] - 1)
        base = (100 in peak) ? 100 : first
        printf "== peak RSS: level %d %.1f MB, level %d %.1f MB (%+.1f %%)\n",
            base, peak[base], final, peak[final], 100 * (peak[final] / peak[base] - 1)
        printf "== heap in use: level %d %.1f MB, level %d %.1f MB (%+.1f %%)\n",
            base, heap[base], final, heap[final], 100 * (heap[final] / heap[base] - 1)
    }' "$log"

if [ ${#problems[@]} -gt 0 ]; then
    printf '== soak FAILED: %s\n' "${problems[@]}"
    exit 1
fi
echo "== soak passed: ledger balanced, $checked saves checked"
