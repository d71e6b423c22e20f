#!/usr/bin/env bash
# Whole runs of the game by the bot, each from a fresh save:
#   runs.sh AUTOPLAY_PROGRAM
set -euo pipefail
bot=${1:?usage: runs.sh AUTOPLAY_PROGRAM}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints the run's closing line; the run itself must succeed.
run() {
    local name=$1
    shift
    "$bot" --data-dir "$work/$name" "$@" >"$work/$name.log" 2>&1 || {
        cat "$work/$name.log"
        echo "runs.sh: the run '$name' failed"
        exit 1
    }
    if grep -q "^\[error\]" "$work/$name.log"; then
        cat "$work/$name.log"
        echo "runs.sh: the run '$name' logged an error"
        exit 1
    fi
    tail -n 1 "$work/$name.log"
}

expect() {
    local line=$1 want=$2
    if [[ "$line" != *"$want"* ]]; then
        echo "runs.sh: expected \"$want\" in: $line"
        exit 1
    fi
}

# Levels 1 to 30 without a death but the tutorial's catch by the boss, twice
# alike; in levels 6 and 18 the bot runs into the border, and the boss it
# brings is sent away by a roll.
first=$(run first --levels 30 --expect-no-deaths --stumble-at 6 --stumble-at 18)
expect "$first" "30 level(s) completed (levels 1 to 30), deaths 1 (unplanned 0)"
# Every kind of power-up is taken in those levels, a board ridden included.
if [[ "$first" != *"power-ups: "* ]] ||
    grep -qE '(magnet|jetpack|2X|boots|hoverboard) 0(,|$)' <<<"$first"; then
    echo "runs.sh: a kind of power-up was never taken: $first"
    exit 1
fi
# The ledger's check, on in the tests, held at every save.
if ! grep -qE "^autoplay: ledger balanced after [1-9][0-9]* saves$" "$work/first.log"; then
    cat "$work/first.log"
    echo "runs.sh: the ledger did not check the saves"
    exit 1
fi
# Rolls are thrown: the tutorial's, and at the boss the stumbles brought.
if ! grep -qE 'throws ([3-9]|[1-9][0-9]+)(,|$)' <<<"$first"; then
    echo "runs.sh: no roll was thrown at the boss in a level: $first"
    exit 1
fi
# The missions' first sets are within reach of that play: at least one is finished.
if ! grep -q '"Mission_Completed_1"' "$work/first/analytics-engine.jsonl"; then
    echo "runs.sh: no mission set was finished in levels 1 to 30"
    exit 1
fi
second=$(run second --levels 30 --expect-no-deaths --stumble-at 6 --stumble-at 18)
if [ "$first" != "$second" ]; then
    printf 'runs.sh: one seed, two runs:\n%s\n%s\n' "$first" "$second"
    exit 1
fi

# Told to die in level 3: with a continue the level goes on; without, it is played again.
continued=$(run continued --levels 4 --die-at 3)
expect "$continued" "4 level(s) completed (levels 1 to 4), deaths 2 (unplanned 0)"
replayed=$(run replayed --levels 4 --die-at 3 --no-continues)
expect "$replayed" "4 level(s) completed (levels 1 to 4), deaths 2 (unplanned 0)"
frames() { sed -E 's/.* ([0-9]+) frames.*/\1/' <<<"$1"; }
if [ "$(frames "$replayed")" -le "$(frames "$continued")" ]; then
    echo "runs.sh: a replayed level took no longer than a continued one"
    exit 1
fi

# Swipes by a finger play as well as the keys.
touch=$(run touch --levels 10 --touch --expect-no-deaths --stumble-at 5)
expect "$touch" "10 level(s) completed (levels 1 to 10), deaths 1 (unplanned 0)"
# A second copy on a folder in use (here flock(1) holds it) stops at once.
mkdir -p "$work/busy"
if flock "$work/busy/vellicor.lock" "$bot" --data-dir "$work/busy" --levels 1 \
    >"$work/busy.log" 2>&1; then
    echo "runs.sh: the bot played on a data folder in use"
    exit 1
fi
if ! grep -qx "autoplay: another copy of the game is using $work/busy" "$work/busy.log"; then
    cat "$work/busy.log"
    echo "runs.sh: no word of the folder in use"
    exit 1
fi

# The menu play between runs, a game day passing at each level end (the game
# started again for each new day): no death, every save balanced, the menu's
# screens visited, on a phone by clicks and on a TV by the remote alone.
menu_screens=("Home Stuff" "Goals Panel" "Shop Panel" "Daily Challenges Panel" "Vault Popup"
    "Spinner Panel" "Character Panel" "Settings Panel" "Gift Popup" "Level Status Panel"
    "Exit Panel")
# A number in the log's menu line: after_number LOG TEXT prints the number after TEXT.
after_number() { grep -oE "$2 [0-9]+" "$1" | tail -n 1 | grep -oE '[0-9]+$' || echo 0; }
check_menu() {
    local name=$1 log=$work/$1.log
    shift
    local want
    for want in "${menu_screens[@]}" "$@"; do
        if ! grep -qE "^autoplay: screens visited [0-9]+: (.*, )?$want(,|$)" "$log"; then
            grep "screens visited" "$log"
            echo "runs.sh: the menu play ($name) never saw the screen \"$want\""
            exit 1
        fi
    done
    # A character bought for coins and chosen, and every run since wears it.
    if ! grep -qE "^autoplay: menu: characters bought [1-9][0-9]*, chosen runner_00[34], worn in [1-9][0-9]* run\(s\) since, not in 0;" "$log"; then
        grep "^autoplay: menu:" "$log"
        echo "runs.sh: the menu play ($name) did not buy, choose and wear a character"
        exit 1
    fi
    # Each free spin counted moved the save's next free spin on; each day's
    # press collected the calendar's day.
    local spins days
    spins=$(after_number "$log" "free spins")
    days=$(after_number "$log" "calendar days")
    if [ "$spins" -lt 5 ] || [ "$days" -lt 5 ] ||
        [ "$(grep -c '"Button_Pressed____Free_Spin"' "$work/$name/analytics-engine.jsonl")" -lt "$spins" ] ||
        [ "$(grep -c '"Button_Pressed____DailyChallenges_DailyReward_Day_[0-9]*"' "$work/$name/analytics-engine.jsonl")" -lt "$days" ]; then
        grep "^autoplay: menu:" "$log"
        echo "runs.sh: the menu play ($name) did not spin the free wheel or collect the calendar each day"
        exit 1
    fi
    # Every gift collected went through the ledger, which balanced at every
    # save, and so did the mission skipped for coins at level 7's end (besides
    # the tutorial's).
    if ! grep -qE "^autoplay: ledger balanced after [1-9][0-9]* saves$" "$log" ||
        ! grep -qE "^autoplay: ledger changes by reason: .*GiftCollected [1-9]" "$log" ||
        ! grep -qE "^autoplay: ledger changes by reason: .*MissionSkipped ([2-9]|[1-9][0-9])" "$log"; then
        grep "^autoplay: ledger" "$log"
        echo "runs.sh: the menu play's ($name) gifts or mission skip were not checked by the ledger"
        exit 1
    fi
}
menu=$(run menu --levels 10 --expect-no-deaths --menu-play --days-per-level 1 --videos-every 3)
expect "$menu" "10 level(s) completed (levels 1 to 10), deaths 1 (unplanned 0)"
if grep -qE 'menu presses [0-9]?[0-9](,|$)' <<<"$menu"; then
    echo "runs.sh: the menu play pressed too few buttons: $menu"
    exit 1
fi
check_menu menu "Ad Rewarded Video"
# Videos watched pay their reward (the shop's free coins, coins doubled at a
# level's end), and boosts are bought with coins, both through the ledger.
if [ "$(after_number "$work/menu.log" "videos")" -lt 3 ] ||
    ! grep -qE '"Button_Pressed____(Shop_Reward_[A-Za-z]*|Level_Status_DoubleCoin)_Success"' \
        "$work/menu/analytics-engine.jsonl" ||
    ! grep -qE "^autoplay: ledger changes by reason: .*BoostBought [1-9]" "$work/menu.log"; then
    grep "^autoplay: ledger\|^autoplay: menu:" "$work/menu.log"
    echo "runs.sh: the menu play watched no rewarded video to its reward, or bought no boost"
    exit 1
fi
tv=$(run tv --levels 10 --expect-no-deaths --menu-play --days-per-level 1 --videos-every 3 \
    --device-model "Amazon AFTMM")
expect "$tv" "10 level(s) completed (levels 1 to 10), deaths 1 (unplanned 0)"
check_menu tv
# The remote alone: no click anywhere, and every press reached by its arrows.
if ! grep -qE "^autoplay: menu: .*; clicks 0, remote keys [1-9][0-9]*, unreachable 0$" \
    "$work/tv.log"; then
    grep "^autoplay: menu:" "$work/tv.log"
    echo "runs.sh: on a TV the bot clicked, or did not reach a button with the remote's keys"
    exit 1
fi

# Killed in its second level, the bot leaves a journal of its saves and what
# the kill lost; started again it loads a save that holds the journal's last
# amounts and plays on; a journal the save does not match fails the restart.
journalled=$work/killed/ledger-journal.txt
code=0
"$bot" --data-dir "$work/killed" --levels 5 --ledger-journal --kill-in-level 2 --kill-after 400 \
    >"$work/killed.log" 2>&1 || code=$?
if [ "$code" -ne 137 ] || ! grep -qE "^kill level 2 frame [0-9]+ in [A-Za-z]+: unsaved coins" \
    "$journalled"; then
    cat "$work/killed.log" "$journalled"
    echo "runs.sh: the kill on purpose did not happen as asked (exit $code)"
    exit 1
fi
restarted=$(run killed --levels 2 --ledger-journal --expect-no-deaths)
expect "$restarted" "2 level(s) completed (levels 2 to 3)"
echo "save 999 level 4 coins 1 gems 0 hoverboards 0 rolls 0 cards 0" >>"$journalled"
if "$bot" --data-dir "$work/killed" --levels 1 --ledger-journal >"$work/tampered.log" 2>&1 ||
    ! grep -q "^\[error\] Ledger journal: the save loaded holds" "$work/tampered.log"; then
    cat "$work/tampered.log"
    echo "runs.sh: a save that is not the journal's last passed the restart's check"
    exit 1
fi

echo "runs.sh: $first"
