#!/usr/bin/env bash
# The long-run check: the bot plays LEVELS levels from a fresh save in the
# sanitizer build (AddressSanitizer with leak checks, UndefinedBehaviorSanitizer),
# the game saving at every level end, a game day passing at each level end
# and the bot playing the menu between runs (--menu-play), and prints a line
# per 10 levels: deaths, coins, score, peak and present resident memory, the
# heap in use, and the running frames' cost. The currency ledger's check is on: every save must
# hold the first-run amounts plus the changes the ledger recorded.
#
#   scripts/soak.sh LEVELS [SEED] [--kill-every N]
#
# With --kill-every N the program is killed (SIGKILL) once every N levels, at
# a seeded moment after the end of level N, 2N, ... (in the menus, the next
# run or the screens after it), and started again on the same data folder.
# The bot journals every save's currencies in the data folder: after each
# restart the save loaded must hold the last journalled amounts. What a kill
# loses is the record's changes since its last save (the in-run coins, and a
# board taken for the ride or a roll thrown in the run being played, which the
# run's end saves): the journal notes it at each kill, and the soak closes with
# the largest loss seen.
#
# Fails on a sanitizer report, an error line (an unbalanced save is one), a
# death outside the tutorial, the bot not finishing, no save written, or no
# save checked by the ledger.
# Closes with the memory and frame cost of the last lines against level 100's,
# and the number of saves the ledger checked. The frame cost is the CPU time
# of the running frames' steps. With --kill-every the levels of those two lines
# are then played again, side by side on one core, from the saves they began
# with, for a frame cost the machine's changing speed does not move.
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: scripts/soak.sh LEVELS [SEED] [--kill-every N]"
kill_every=0
positional=()
while [ $# -gt 0 ]; do
    case $1 in
        --kill-every)
            kill_every=${2:?$usage}
            shift 2
            ;;
        *)
            positional+=("$1")
            shift
            ;;
    esac
done
levels=${positional[0]:?$usage}
seed=${positional[1]:-1}
[[ "$levels" =~ ^[0-9]+$ && "$kill_every" =~ ^[0-9]+$ ]] || { echo "$usage" >&2; exit 2; }
jobs=${JOBS:-$(nproc 2>/dev/null || echo 4)}

cmake --preset debug -DVELLICOR_WERROR=ON >/dev/null
cmake --build --preset debug -j "$jobs" --target autoplay >/dev/null

work=$(mktemp -d)
[ -n "${SOAK_KEEP:-}" ] || trap 'rm -rf "$work"' EXIT
log=$work/soak.log
journal=$work/save/ledger-journal.txt
# The ledger check is on in every run.
# A small quarantine: freed memory waits there to catch late uses. The game
# holds about 6 MB of heap, and a quarantine's resident cost follows the mix of
# block sizes waiting in it (a small block costs more than its size), so a
# larger one (the default is 256 MB; 16 MB costs about 18 MB) rises and falls
# with what the game frees at the time, short levels after long ones, and hides
# the game's own memory. Free pages go back to the system every second, since
# the sanitizer's allocator otherwise keeps every page it has touched.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:quarantine_size_mb=4:allocator_release_to_os_interval_ms=1000
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export VELLICOR_LEDGER_CHECK=1
# bot_in DIR ARGS...: the bot on the data folder DIR; bot ARGS...: on the soak's.
bot_command=("${SOAK_BOT:-build/debug/tools/autoplay}" --ledger-journal --expect-no-deaths
    --menu-play --days-per-level 1)
bot_in() {
    local dir=$1
    shift
    "${bot_command[@]}" --data-dir "$dir" "$@"
}
bot() {
    bot_in "$work/save" "$@"
}
# keep_for_replay NAME: a copy of the soak's data folder as it stands between
# two of its processes, once, for the replays below.
keep_for_replay() {
    [ ! -d "$work/replay-$1" ] || return 0
    mkdir -p "$work/replay-$1"
    [ ! -d "$work/save" ] || cp -r "$work/save/." "$work/replay-$1"
}
status=0
kills=0
if [ "$kill_every" -eq 0 ]; then
    echo "== soak: $levels levels, seed $seed (sanitizer build)"
    start=$(date +%s)
    bot --levels "$levels" --seed "$seed" --report-every 10 2>&1 | tee "$log" || status=${PIPESTATUS[0]}
else
    echo "== soak: $levels levels, seed $seed, killed every $kill_every levels (sanitizer build)"
    start=$(date +%s)
    : >"$log"
    # The first levels of the base line (91-100) and of the last (991-1000).
    base_level=91
    [ "$levels" -ge 100 ] || base_level=1
    last_level=$((levels - 9))
    rng=$seed
    segment=0
    while [ "$status" -eq 0 ]; do
        # The level in play: the last journalled save's.
        in_play=$( (sed -nE 's/^save [0-9]+ level ([0-9]+) .*/\1/p' "$journal" 2>/dev/null || true) | tail -n 1)
        in_play=${in_play:-1}
        remaining=$((levels - in_play + 1))
        [ "$remaining" -gt 0 ] || break
        segment=$((segment + 1))
        # The saves the frame cost is replayed from (see below).
        [ "$in_play" -lt "$base_level" ] || keep_for_replay base
        [ "$in_play" -lt "$last_level" ] || keep_for_replay last
        if [ "$segment" -gt $((levels + 2)) ]; then
            status=1
            echo "soak: no progress after $segment restarts" | tee -a "$log"
            break
        fi
        # The next kill: in the level after the next multiple of N, up to
        # 3,000 frames (50 s of play) after the one before it ends.
        kill_level=$(((in_play / kill_every + 1) * kill_every + 1))
        rng=$(((rng * 1103515245 + 12345) % 2147483648))
        after=$(((rng / 65536) % 3000))
        if [ "$kill_level" -le "$levels" ]; then
            code=0
            bot --levels "$remaining" --seed $((seed + segment)) --report-every "$kill_every" \
                --kill-in-level $((kill_level - in_play + 1)) --kill-after "$after" 2>&1 |
                tee -a "$log" || code=${PIPESTATUS[0]}
            kills=$((kills + 1))
            # 137: killed by its own SIGKILL, as asked.
            [ "$code" -eq 137 ] || { status=$code; [ "$status" -ne 0 ] || status=1; }
        else
            bot --levels "$remaining" --seed $((seed + segment)) --report-every "$kill_every" 2>&1 |
                tee -a "$log" || status=${PIPESTATUS[0]}
        fi
    done
fi
echo "== $(( $(date +%s) - start )) s"

problems=()
[ "$status" -eq 0 ] || problems+=("the bot exited with $status")
grep -qE "Sanitizer|runtime error:" "$log" && problems+=("a sanitizer report")
grep -q "^\[error\]" "$log" && problems+=("an error line")
grep -q "^autoplay: died" "$log" && problems+=("a death outside the tutorial")
[ -s "$work/save/vellicor-game-data.encrypted" ] || problems+=("no save written")
# "autoplay: ledger balanced after N saves"
checked=$(sed -nE 's/^autoplay: ledger balanced after ([0-9]+) saves$/\1/p' "$log" | tail -n 1)
# Killed runs print no closing line: every save they made is a journal line,
# checked by the ledger as it was written (an unbalanced one is an error line).
[ "$kill_every" -eq 0 ] || checked=$(grep -c "^save " "$journal" || true)
grep -q "^autoplay: ledger unbalanced" "$log" && problems+=("an unbalanced save")
[ "${checked:-0}" -gt 0 ] || problems+=("no save checked by the ledger")

# The memory and frame cost at the end against level 100 (the first levels
# where there are fewer than 100), where the levels have stopped growing and the
# tutorial is long past; the lines read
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
        base = (100 in peak) ? 100 : first
        printf "== frame cost: levels to %d %.1f us mean, %d us median; levels to %d %.1f us mean, %d us median (%+.1f %%, %+.1f %%)\n",
            base, cost[base], median[base], final, cost[final], median[final],
            100 * (cost[final] / cost[base] - 1), 100 * (median[final] / median[base] - 1)
        printf "== peak RSS: level %d %.1f MB, level %d %.1f MB (%+.1f %%)\n",
            base, peak[base], final, peak[final], 100 * (peak[final] / peak[base] - 1)
        printf "== heap in use: level %d %.1f MB, level %d %.1f MB (%+.1f %%)\n",
            base, heap[base], final, heap[final], 100 * (heap[final] / heap[base] - 1)
    }' "$log"

# The frame cost side by side. The lines above were played minutes apart, and
# on a shared machine the CPU time of the very same frames moves by a quarter
# from one minute to the next, and by a tenth from one core to another. So the
# base line's levels and the last line's are played again from the saves they
# began with, both at once on one core, which time-slices them: every moment's
# speed of the machine falls on both alike. The one that ends first plays on,
# uncounted, until the other ends too, so that no counted frame runs alone. The
# cost of the last levels against the base's is the geometric mean of the
# rounds' ratios; the two start in turn. The same levels played so, twice at
# once, differ by about 1 %. SOAK_REPLAY_ROUNDS sets the rounds (default 4; 0:
# none).
rounds=${SOAK_REPLAY_ROUNDS:-4}
if [ "$kill_every" -gt 0 ] && [ "$rounds" -gt 0 ] && [ ${#problems[@]} -eq 0 ] &&
    [ "$last_level" -gt $((base_level + 9)) ] && [ -d "$work/replay-base" ] &&
    [ -d "$work/replay-last" ]; then
    # The first core this soak may run on.
    core=$(sed -nE 's/^Cpus_allowed_list:[[:space:]]*([0-9]+).*/\1/p' /proc/self/status)
    # replay NAME OTHER ROUND: 10 levels from the kept save NAME, then the same
    # uncounted until the replay OTHER has ended.
    replay() {
        local dir=$work/replay-$1-play
        local log=$work/replay-$1-$3.log
        # Whatever fails, the other replay must learn that this one has ended.
        { rm -rf "$dir" && cp -r "$work/replay-$1" "$dir" &&
            bot_in "$dir" --levels 10 --seed "$seed" --report-every 10 >"$log" 2>&1; } ||
            echo "soak: the replay of $1 exited with $?" >>"$log"
        touch "$work/replay-$1-$3.done"
        while [ ! -e "$work/replay-$2-$3.done" ] && rm -rf "$dir" && cp -r "$work/replay-$1" "$dir"; do
            "${bot_command[@]}" --data-dir "$dir" --levels 10 --seed "$seed" >/dev/null 2>&1 &
            local filler=$!
            while [ ! -e "$work/replay-$2-$3.done" ] && kill -0 "$filler" 2>/dev/null; do
                sleep 0.2
            done
            kill "$filler" 2>/dev/null || true
            wait "$filler" 2>/dev/null || true
        done
    }
    (
        [ -z "$core" ] || taskset -cp "$core" "$BASHPID" >/dev/null
        for ((round = 1; round <= rounds; ++round)); do
            if [ $((round % 2)) -eq 1 ]; then
                replay base last "$round" &
                replay last base "$round" &
            else
                replay last base "$round" &
                replay base last "$round" &
            fi
            wait
        done
    )
    replays=$(cat "$work"/replay-{base,last}-*.log)
    grep -qE "Sanitizer|runtime error:" <<<"$replays" && problems+=("a sanitizer report in a replay")
    grep -qE "^\[error\]|^soak: " <<<"$replays" && problems+=("an error line in a replay")
    grep -q "^autoplay: died" <<<"$replays" && problems+=("a death outside the tutorial in a replay")
    for ((round = 1; round <= rounds; ++round)); do
        for name in base last; do
            grep -h "^levels " "$work/replay-$name-$round.log" | sed "s/^/$name $round /"
        done
    done | awk -v rounds="$rounds" -v core="$core" '
        {
            range[$1] = $4
            for (i = 1; i <= NF; ++i) {
                if ($i == "frame") cost[$1, $2] = $(i + 1)
                if ($i == "median") median[$1, $2] = $(i - 2)
            }
        }
        END {
            n = 0
            for (r = 1; r <= rounds; ++r) {
                if (cost["base", r] <= 0 || cost["last", r] <= 0 || median["base", r] <= 0 || median["last", r] <= 0) continue
                ++n
                logCost += log(cost["last", r] / cost["base", r])
                logMedian += log(median["last", r] / median["base", r])
                sumCost["base"] += cost["base", r]; sumMedian["base"] += median["base", r]
                sumCost["last"] += cost["last", r]; sumMedian["last"] += median["last", r]
                printf "== replay %d: levels %s %.1f us mean, %d us median; levels %s %.1f us mean, %d us median\n",
                    r, range["base"], cost["base", r], median["base", r], range["last"], cost["last", r], median["last", r]
            }
            if (n < rounds) { print "== frame cost replayed: a round without its lines"; exit 1 }
            printf "== frame cost replayed side by side (%d rounds, both at once on core %s): levels %s %.1f us mean, %.1f us median; levels %s %.1f us mean, %.1f us median (%+.1f %%, %+.1f %%)\n",
                n, core, range["base"], sumCost["base"] / n, sumMedian["base"] / n,
                range["last"], sumCost["last"] / n, sumMedian["last"] / n,
                100 * (exp(logCost / n) - 1), 100 * (exp(logMedian / n) - 1)
        }' || problems+=("a replay without its line")
fi

if [ ${#problems[@]} -gt 0 ]; then
    printf '== soak FAILED: %s\n' "${problems[@]}"
    exit 1
fi
if [ "$kill_every" -gt 0 ]; then
    # "kill level L frame F in STATE: unsaved coins +C gems +G hoverboards +H rolls +R cards +K run coins N"
    awk -v kills="$kills" '
        /^kill / {
            ++n
            for (i = 1; i <= NF; ++i) {
                if ($i == "unsaved") {
                    for (j = i + 1; j + 1 <= NF && $j != "run"; j += 2) {
                        v = $(j + 1) + 0; if (v < 0) v = -v
                        if (v > most[$j]) most[$j] = v
                        if (!($j in order)) { order[$j] = ++names; name[names] = $j }
                    }
                }
                if ($i == "run" && $(i + 1) == "coins" && $(i + 2) + 0 > runCoins) runCoins = $(i + 2) + 0
                if ($i == "in") state[$(i + 1)]++
            }
        }
        END {
            printf "== kills: %d, restarts checked against the journal: %d; at the kills:", kills, n
            for (s in state) printf " %s %d", s, state[s]
            printf "\n== loss window (largest unsaved change at a kill):"
            for (k = 1; k <= names; ++k) printf " %s %d", name[k], most[name[k]]
            printf ", run coins %d\n", runCoins
        }' "$journal"
    echo "== soak passed: ledger balanced across $kills restarts, $checked saves checked"
else
    echo "== soak passed: ledger balanced, $checked saves checked"
fi
