#!/usr/bin/env bash
# Runs the end-to-end entries of ctest N times in a row and prints, for each
# test that failed at least once, how many of the N runs it failed, with the
# first lines of each failure. FILTER is a ctest regular expression over the
# entries' names (e2e.<Suite>.<Test>, and e2e.BareDisplay); the default is
# every end-to-end entry. Each run's whole output is kept in
# build/flaky/run-<K>.log. Exit status 0 when nothing failed.
#   scripts/flaky.sh [--load K] N [FILTER]
# --load K (or KAERU_FLAKY_LOAD=K) keeps K busy processes running beside the
# tests for the whole time, as the other programs of a newcomer's machine or
# of a CI runner do; 8 is a good figure. The tree must be built
# (scripts/build.sh); the Wine prefix is made when it is missing.
#   scripts/flaky.sh --load 8 5
#   scripts/flaky.sh --load 8 20 'e2e\.Latching\.'
set -euo pipefail
cd "$(dirname "$0")/.."
load=${KAERU_FLAKY_LOAD:-0}
if [ "${1:-}" = --load ]; then
    load=$2
    shift 2
fi
runs=${1:?usage: scripts/flaky.sh [--load K] N [FILTER]}
filter=${2:-'^e2e\.'}

scripts/wine-prefix.sh
source scripts/common.sh
source scripts/display.sh
kaeru_start_display
kaeru_keep_wine_up

busy=()
stop_busy() {
    local pid
    for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
    kaeru_stop_display
}
trap stop_busy EXIT
for _ in $(seq 1 "$load"); do
    (while :; do :; done) &
    busy+=($!)
done
((load > 0)) && kaeru_log "$load busy processes beside the tests"

logs="$KAERU_BUILD/flaky"
rm -rf "$logs"
mkdir -p "$logs"
declare -A failed=()
for run in $(seq 1 "$runs"); do
    log="$logs/run-$run.log"
    start=$(date +%s)
    (cd "$KAERU_BUILD/native" && ctest -R "$filter" --output-on-failure </dev/null) >"$log" 2>&1 || true
    names=$(sed -En 's/^[[:space:]]*[0-9]+ - ([^ ]+) \(.*/\1/p' "$log")
    count=0
    for name in $names; do
        failed[$name]=$((${failed[$name]:-0} + 1))
        count=$((count + 1))
    done
    ran=$(grep -c ' Test *#' "$log" || true)
    kaeru_log "run $run of $runs: $ran tests, $count failed, $(($(date +%s) - start)) s"
done

if ((${#failed[@]} == 0)); then
    echo "no failures in $runs runs"
    exit 0
fi
echo "failures in $runs runs:"
for name in $(printf '%s\n' "${!failed[@]}" | sort); do
    echo "  ${failed[$name]} / $runs  $name"
    for log in "$logs"/run-*.log; do
        # The failure's output follows its verdict line, up to the next entry.
        awk -v name="$name" '
            /Test *#[0-9]+: / { on = index($0, " " name " ") > 0; next }
            /^ *Start +[0-9]+: / { on = 0 }
            on && (/Failure|error:|Expected|Which is|Value of|Actual|kaeru\]/) { print "      " FILENAME ": " $0 }
        ' "$log" | head -8
    done
done
exit 1
