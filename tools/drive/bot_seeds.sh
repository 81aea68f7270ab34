#!/bin/bash
# Plays a bot run from the start button on each of a number of seeds, each on a new profile, and
# prints one line a seed: the seed, the run's length in game seconds, the cities it passed through,
# whether it ended in death, and the distance run; then the median length. With `veteran` the
# profile is a seasoned player's, for whom every city is open (see the driver's `veteran`).
#   tools/drive/bot_seeds.sh DRIVER SEEDS [SECONDS [JOBS [veteran]]]
set -euo pipefail
if [ $# -lt 2 ]; then
    echo "usage: $0 DRIVER SEEDS [SECONDS [JOBS [veteran]]]" >&2
    exit 2
fi
export DRIVER=$1 SECONDS_CAP=${3:-400} PROFILE=${5:-}
seeds=$2 jobs=${4:-3}
if [ -n "$PROFILE" ] && [ "$PROFILE" != veteran ]; then
    echo "$0: the profile is a new one, or veteran" >&2
    exit 2
fi

play() {
    local seed=$1 data
    data=$(mktemp -d)
    {
        printf 'wait 5\n'
        [ -n "$PROFILE" ] && printf 'veteran\nwait 1\n'
        printf 'tap start\nstate\n'
        # A state every few seconds shows the cities passed; a dead runner's bot steps no more.
        for ((left = SECONDS_CAP; left > 0; left -= 5)); do printf 'bot %s\nstate\n' $((left < 5 ? left : 5)); done
    } | SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy nice "$DRIVER" --seed "$seed" --data-dir "$data" \
        --offline --now 2026-03-02T10:00:00Z 2>/dev/null | grep '^{' |
        python3 -c 'import json, sys
states = [json.loads(line) for line in sys.stdin]
first, last = states[0], states[-1]
cities = []
for state in states[1:]:
    city = state["city"] or "-"
    if city == "NULL":
        city = "MINE"  # the one city without a name text
    if not cities or cities[-1] != city:
        cities.append(city)
print(sys.argv[1], round(last["time"] - first["time"], 1), ">".join(cities), last["dead"], last["z"])' "$seed"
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
