#!/usr/bin/env bash
# Builds and runs the benchmarks under Wine on a private display and prints
# their figures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh >/dev/null
scripts/wine-prefix.sh
source scripts/common.sh
source scripts/display.sh
kaeru_start_display
win="${KAERU_BENCH_BUILD:-$KAERU_BUILD/win}"
hz=$(getconf CLK_TCK)

ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }

# The wineserver of this prefix: it works in a folder named after the
# prefix's device and inode.
prefix_server() {
    local id p
    id=$(printf 'server-%x-%x' $(stat -c '%d %i' "$WINEPREFIX"))
    for p in $(pgrep -f wineserver || true); do
        case "$(readlink "/proc/$p/cwd")" in */"$id") echo "$p"; return ;; esac
    done
}

# CPU use of a program at rest, with the wineserver's share that it causes,
# in percent of one core over 3 seconds.
idle_cpu() {
    local exe=$1 name=$2 job pid server a b sa sb
    wine "$exe" &
    job=$!
    sleep 3
    pid=$(pgrep -f "$name" | head -1 || true)
    server=$(prefix_server)
    a=$(ticks "$pid"); sa=$(ticks "$server")
    sleep 3
    b=$(ticks "$pid"); sb=$(ticks "$server")
    kill "$pid" "$job" 2>/dev/null || true
    wait "$job" 2>/dev/null || true
    awk -v p=$((b - a)) -v s=$((sb - sa)) -v hz="$hz" -v n="$name" \
        'BEGIN { printf "idle CPU over 3 s, %s: %.1f %% of one core (+ %.1f %% in the wineserver)\n", n, 100 * p / (3 * hz), 100 * s / (3 * hz) }'
}

idle_cpu "$win/app/kaeru.exe" kaeru.exe
idle_cpu "$win/bench/minimal_window.exe" minimal_window.exe
wine "$win/bench/kaeru_bench.exe" "$(winepath -w "$win/app/kaeru.exe")" \
    "$(winepath -w "$win/bench/minimal_window.exe")"
wine "$win/bench/journal_bench.exe" 500

# The same-folder mode on a real folder (KAERU_BENCH_QUICK=1 leaves out the
# 10,000-file figures, which take several minutes under Wine).
echo "same-folder mode:"
wine "$win/bench/kaeru_batch_bench.exe" ${KAERU_BENCH_QUICK:+--quick}
