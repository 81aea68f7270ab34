#!/bin/bash
# Plays a bot run from the start button on each of a number of seeds, each on a new profile, and
# prints one line a seed: the seed, the run's length in game seconds, the city, whether it ended in
# death, and the distance run; then the median length.
#   tools/drive/bot_seeds.sh DRIVER SEEDS [SECONDS [JOBS]]
set -euo pipefail
if [ $# -lt 2 ]; then
    echo "usage: $0 DRIVER SEEDS [SECONDS [JOBS]]" >&2
    exit 2
fi
export DRIVER=$1 SECONDS_CAP=${3:-400}
seeds=$2 jobs=${4:-3}

play() {
    local seed=$1 data
    data=$(mktemp -d)
    printf 'wait 5\ntap start\nstate\nbot %s\nstate\n' "$SECONDS_CAP" |
        SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy nice "$DRIVER" --seed "$seed" --data-dir "$data" \
            --offline --now 2026-03-02T10:00:00Z 2>/dev/null | grep '^{' |
        python3 -c 'import json, sys
states = [json.loads(line) for line in sys.stdin]
first, last = states[0], states[-1]
print(sys.argv[1], round(last["time"] - first["time"], 1), last["city"], last["dead"], last["z"])' "$seed"
    rm -rf "$data"
}
export -f play
seq 1 "$seeds" | xargs -P "$jobs" -I{} bash -c 'play {}' | sort -n |
    python3 -c 'import statistics, sys
lengths = []
for line in sys.stdin:
    print(line, end="")
    lengths.append(float(line.split()[1]))
if lengths:
    print("median", statistics.median(lengths))'
