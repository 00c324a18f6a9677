#!/usr/bin/env bash
# Runs every libFuzzer target (or those named) for the given number of seconds each, in parallel, starting from
# its committed corpus. New inputs go to build/fuzz/corpus/<target>; a crash leaves its input in
# build/fuzz/findings/<target>. Prints one line per target: executions run and whether anything was found.
#   scripts/fuzz.sh SECONDS [TARGET ...]      e.g. scripts/fuzz.sh 600, scripts/fuzz.sh 60 plist script
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET ...]}
shift
if ! command -v clang++ >/dev/null; then
    echo "fuzz.sh: clang++ is needed (apt-get install clang)" >&2
    exit 2
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for f in fuzz/*_fuzz.cpp; do
        t=$(basename "$f" _fuzz.cpp)
        targets+=("$t")
    done
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]/%/_fuzz}"
status=0
for t in "${targets[@]}"; do
    mkdir -p "build/fuzz/corpus/$t" "build/fuzz/findings/$t"
    ( build/fuzz/bin/"${t}_fuzz" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="build/fuzz/findings/$t/" \
        "build/fuzz/corpus/$t" "fuzz/corpus/$t" >"build/fuzz/$t.log" 2>&1 || true ) &
done
wait
for t in "${targets[@]}"; do
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build/fuzz/$t.log" | grep -o '[0-9]*$' || echo "?")
    found=$(find "build/fuzz/findings/$t" -type f | wc -l)
    echo "$t: $runs executions, $found findings (log build/fuzz/$t.log)"
    [ "$found" -eq 0 ] || status=1
done
exit $status
