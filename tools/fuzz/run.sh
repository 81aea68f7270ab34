#!/usr/bin/env bash
# Builds the fuzz targets and runs each for SECONDS, three at a time, each on one core and niced,
# from its seed corpus in tools/fuzz/corpus. New inputs go to a scratch copy of the corpus; a finding
# is kept as build-fuzz/findings/<target>/crash-* and fails the run.
#
#     tools/fuzz/run.sh SECONDS [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:?the seconds each target runs}
shift
targets=("${@:-save locale tables sdk replies pictures}")
read -r -a targets <<<"${targets[*]}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

run() {
    local target=$1 scratch=build-fuzz/corpus/$1 findings=build-fuzz/findings/$1
    rm -rf "$findings"
    mkdir -p "$scratch" "$findings"
    nice build-fuzz/fuzz-"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/" -print_final_stats=1 "$scratch" tools/fuzz/corpus/"$target" \
        >build-fuzz/fuzz-"$target".log 2>&1
}

failed=()
pids=()
names=()
for target in "${targets[@]}"; do
    run "$target" &
    pids+=($!)
    names+=("$target")
    while (($(jobs -rp | wc -l) >= 3)); do wait -n || true; done
done
for i in "${!pids[@]}"; do
    wait "${pids[$i]}" 2>/dev/null || true
done
for target in "${targets[@]}"; do
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' build-fuzz/fuzz-"$target".log | grep -o '[0-9]*$' || echo 0)
    if compgen -G "build-fuzz/findings/$target/*" >/dev/null; then
        failed+=("$target")
        echo "$target: FOUND $(ls build-fuzz/findings/"$target") after $runs runs (build-fuzz/fuzz-$target.log)"
    else
        echo "$target: $runs runs in $seconds s, nothing found"
    fi
done
((${#failed[@]} == 0))
