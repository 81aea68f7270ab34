#!/usr/bin/env bash
# Plays the real game in its window on a virtual display, by mouse and keys alone: a click on Play,
# a few moves by the arrow keys and a double tap, then the game is told to quit as a desktop would
# at log-out. It must exit cleanly, having saved the profile into its data directory.
# Usage: tools/window_play.sh [path/to/undertube]
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/undertube}

# Without a display of its own, the script runs itself again on a virtual one.
if [[ -z "${WINDOW_PLAY_DISPLAY:-}" ]]; then
    exec env WINDOW_PLAY_DISPLAY=1 xvfb-run -a -s "-screen 0 720x1280x24" "$0" "$game"
fi

data=$(mktemp -d)
log="$data/log.txt"
events="$data/events.txt"
trap 'rm -rf "$data"' EXIT
printf '{"analyticsLog": "%s"}\n' "$events" >"$data/settings.json"

SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --settings "$data/settings.json" --size 540x960 \
    >"$log" 2>&1 &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "Undertube Runner" | head -n 1)
# The launch picture, then the station: Play is clicked until the run starts, which a slow machine
# may take a while to offer.
for attempt in $(seq 1 30); do
    sleep 1
    xdotool mousemove --window "$window" 270 740 click 1
    if grep -qs "gt_start_play" "$events"; then break; fi
done
sleep 3
for key in Left Up Right Down space Right Up; do
    xdotool key --window "$window" "$key"
    sleep 0.6
done
kill -TERM "$pid"
status=0
wait "$pid" || status=$?

if [[ "$status" -ne 0 ]]; then
    echo "The game exited with $status:"
    tail -n 20 "$log"
    exit 1
fi
if ! grep -qs "gt_start_play" "$events"; then
    echo "The click on Play started no run:"
    tail -n 20 "$log"
    exit 1
fi
if [[ -z "$(find "$data" -name 'playerdata*')" ]]; then
    echo "The game left no save in its data directory"
    exit 1
fi
echo "The window was played by mouse and keys and closed; the profile was saved"
