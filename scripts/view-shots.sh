#!/usr/bin/env bash
# Pictures of the game's sights at 1280x720 on a virtual display (Xvfb) unless
# a display is there: each environment a little way into its level, the
# tutorial, a stairway up and one down, a garage car on its way, the
# continue panel after a death, four power-ups: the hoverboard ride with the
# HUD's item row, the magnet pulling in a coin line, the 2X header and the
# jetpack (on the runner's back, and the flight over the track), and a paper
# roll on its way to the boss; the stand-ins of the outside services:
# the banner at level 4 with the item row lifted over it, an interstitial
# after a completed level, the continue panel's rewarded video mid-countdown
# and the store's confirm panel; the splash of a first launch with its consent
# notice; every panel of the interface as a player
# reaches it (game_view --panel list names them; pictures panel-NAME.png); and
# sheets of the runner's and the boss's clips, each a body of its own.
#   scripts/view-shots.sh [folder]   (default: build/view-shots)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/view-shots}
mkdir -p "$out"

cmake --preset release >/dev/null
cmake --build --preset release -j "${JOBS:-4}" --target game_view pose_view

shot() {
    local name=$1
    shift
    bash scripts/with-display.sh build/release/tools/game_view "$@" --screenshot "$out/$name.png" \
        2>/dev/null | grep '^game_view:' | sed "s|^game_view:|$name:|"
}
shot tutorial --after 30
shot brimwold --level 3 --environment Brimwold --after 200
shot garage --level 5 --environment Garage --after 480
shot warehouse --level 8 --environment Warehouse --after 480
shot cafeteria --level 12 --environment Cafeteria --after 480
shot stairway-up --level 12 --environment Cafeteria --sight stairway
shot stairway-down --level 5 --environment Garage --sight stairway
shot car --level 5 --environment Garage --sight car
shot continue --level 2 --environment Brimwold --sight continue
shot hoverboard --level 3 --environment Brimwold --sight hoverboard --after 120
shot magnet --level 5 --environment Brimwold --sight magnet --after 60
shot 2x --level 3 --environment Brimwold --sight 2x --after 120
shot jetpack --level 3 --environment Brimwold --sight jetpack --after 120
shot flight --level 3 --environment Brimwold --sight flight --after 120
shot throw --level 3 --environment Brimwold --sight throw --after 120
shot banner --level 4 --environment Brimwold --sight banner --after 60
shot interstitial --level 5 --environment Brimwold --sight interstitial --after 60
shot video --level 2 --environment Brimwold --sight video
shot purchase --level 3 --sight purchase
shot consent --sight consent --after 30

for panel in $(build/release/tools/game_view --panel list | cut -d' ' -f1); do
    if [ "$panel" = vault-pay ]; then
        shot "panel-$panel" --panel "$panel" --level 6  # five levels done: the vault is full
    else
        shot "panel-$panel" --panel "$panel"
    fi
done

clips() {
    local name=$1
    shift
    bash scripts/with-display.sh build/release/tools/pose_view "$@" --screenshot "$out/$name.png" \
        2>/dev/null | grep '^pose_view:' | sed "s|^pose_view:|$name:|"
}
clips runner-moves --from side --at 0.35 Idle Run "Jump Elevation" "Jump Stay" "Jump Falling" \
    "Super Jump Elevation" "Slide Down" Sliding
clips runner-moments --from side --at 0.8 Death "Death By Boss" "Level Complete Celebration" \
    Throwing Flying "Fly To Land" Drama Stumble
clips runner-back --from back --at 0.2 Run "Lane Switch Left" "Lane Switch Right" "Look Back" \
    Stumble Sliding
clips runner-board --from side --at 0.6 Mount Riding isHovering=1
clips boss-moves --model Boss --from side --at 0.3 Idle "Entry Drama" Preparation Catch Beating \
    Run Dodge "Lane Switch Left"
clips boss-banished --model Boss --from side --at 0.15 "Knocked Back" isKnockedBack=1
echo "pictures in $out"
