#!/usr/bin/env bash
# Random play through the real screens for a given time: seeds in batches of ten on every core, each batch one
# run of the soak test program. Prints every failing seed with its findings and the script that replays it
# (lumaro --headless --clock 2026-12-23T09:00:00 --script FILE).
#   scripts/soak.sh SECONDS [PRESET] [FIRST_SEED]       e.g. scripts/soak.sh 3600 release
# LUMARO_SOAK_JOBS sets how many visits run at once (default: one per core), LUMARO_SOAK_ACTIONS their length.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/soak.sh SECONDS [PRESET] [FIRST_SEED]}
preset=${2:-debug}
seed=${3:-1000}
actions=${LUMARO_SOAK_ACTIONS:-120}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target soak_tests lumaro resources >/dev/null
build=$PWD/build/$preset
out=$(mktemp -d /tmp/lumaro-soak-XXXXXX)
end=$(( $(date +%s) + seconds ))
jobs=${LUMARO_SOAK_JOBS:-$(nproc)}
batches=0
while [ "$(date +%s)" -lt "$end" ]; do
    for _ in $(seq "$jobs"); do
        first=$seed; last=$((seed + 9)); seed=$((seed + 10)); batches=$((batches + 1))
        ( mkdir -p "$out/$first" && cd "$out/$first" &&
          LUMARO_SOAK_SEEDS="$first-$last" LUMARO_SOAK_ACTIONS="$actions" LUMARO_RESOURCES="$build/resources" \
              "$build/bin/soak_tests" >"$out/$first/log" 2>&1 || true ) &
    done
    wait
done
played=$((batches * 10))
failed=$(grep -l "FAILED" "$out"/*/log 2>/dev/null || true)
echo "soak: $played seeds of $actions actions in ${seconds} s ($preset build), results in $out"
if [ -n "$failed" ]; then
    for log in $failed; do
        grep -E "^seed [0-9]+ \(replay|^  " "$log" || true
        ls "$(dirname "$log")"/soak_replay_*.script
    done
    exit 1
fi
echo "soak: no money difference, crash or stuck table"
