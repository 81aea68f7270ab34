#!/usr/bin/env bash
# Plays the real game in its window on a virtual display, by mouse and keys alone, through a whole
# run, a new player's second: a click on Play, a few moves by the arrow keys, the crash, the save-me
# offer declined by its close button, a new best's Continue, the run's coins claimed and home to the
# menu; then the game is told to quit as a desktop would at log-out. It must exit cleanly, and the
# game started again on its data directory must find the coins the claim left in the wallet.
# Usage: tools/window_play.sh [path/to/undertube]
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/undertube}
reader=$(dirname "$game")/undertube-drive

# Without a display of its own, the script runs itself again on a virtual one.
if [[ -z "${WINDOW_PLAY_DISPLAY:-}" ]]; then
    exec env WINDOW_PLAY_DISPLAY=1 xvfb-run -a -s "-screen 0 720x1280x24" "$0" "$game"
fi

data=$(mktemp -d)
log="$data/log.txt"
events="$data/events.txt"
trap 'rm -rf "$data"' EXIT
printf '{"analyticsLog": "%s"}\n' "$events" >"$data/settings.json"
drive() {
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$reader" --offline --data-dir "$data" 2>/dev/null |
        grep '^{' | tail -n 1
}
field() { grep -o "\"$1\":[0-9]*" <<<"$2" | cut -d: -f2; }

# The tutorial run, whose lessons wait for gestures at moments only the game's clock knows, is played
# by the driver: the bot through the lessons, then the crash, the results' claim and the menu.
first=$(drive <<<'wait 2
tap start
bot 45
until SaveMePopup 60
wait 1
tap close
until CelebrationPopup 10
wait 3
tap continue
until GameoverUI 10
wait 6
tap claim
wait 2
tap menu
until FrontUI 10
wait 1
state')
if [[ "$first" != *'"screen":"FrontUI","popup":""'* || "$(field tutorialStep "$first")" != 1 ]]; then
    echo "The driver's tutorial run did not end at the menu: $first"
    exit 1
fi

SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --settings "$data/settings.json" --size 540x960 \
    >"$log" 2>&1 &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "Undertube Runner" | head -n 1)

fail() {
    echo "$1"
    echo "The game's last words:"
    tail -n 20 "$log"
    echo "What it reported:"
    tail -n 8 "$events" 2>/dev/null || true
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    exit 1
}
seen() { grep -qs "$1" "$events"; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# Where the buttons are drawn in a 540x960 window.
play=(270 740)
save_me_close=(482 228)
new_best_continue=(270 777)
claim=(157 655)
home=(90 865)

# The station, after the launch picture: Play is clicked until the run starts, which a slow machine
# may take a while to offer.
for attempt in $(seq 1 30); do
    sleep 1
    click "${play[@]}"
    if seen "gt_start_play"; then break; fi
done
seen "gt_start_play" || fail "The click on Play started no run"

# A few moves by the arrow keys, then nobody steers and the runner soon crashes; the save-me offer's
# close is clicked until the run is over.
sleep 2
for key in Left Up Right Down; do
    xdotool key --window "$window" "$key"
    sleep 0.6
done
for attempt in $(seq 1 60); do
    if seen "gt_end_play"; then break; fi
    sleep 2
    click "${save_me_close[@]}"
done
seen "gt_end_play" || fail "The run never ended on the results"

# A new best's celebration comes before the results, whose claim pays the run's coins.
for attempt in $(seq 1 30); do
    if seen "method,claim"; then break; fi
    sleep 1
    if seen "ad_position,gameover"; then click "${claim[@]}"; else click "${new_best_continue[@]}"; fi
done
seen "method,claim" || fail "The run's coins could never be claimed"
claimed=$(grep "method,claim" "$events" | tail -n 1 | grep -o 'coin_left,[0-9]*' | cut -d, -f2)
sleep 2
click "${home[@]}"
sleep 3

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
if [[ "$status" -ne 0 ]]; then
    fail "The game exited with $status"
fi

# The game started again on the same data directory reads the profile the window left: the coins of
# both runs, which the claim reported as the wallet's.
state=$(drive <<<'wait 2
state')
wallet=$(field wallet "$state")
if [[ -z "$claimed" || "$claimed" -le "$(field wallet "$first")" || "$wallet" != "$claimed" ]]; then
    fail "The claim left ${claimed:-no} coins after the driver's run left $(field wallet "$first"), but the next start found ${wallet:-none}: $state"
fi
echo "The window was played by mouse and keys through a run and closed; the next start found its $wallet coins"
