#!/usr/bin/env bash
# Builds and runs the benchmarks under Wine on a private display and prints
# their figures: idle CPU of kaeru.exe beside the minimal event-driven window,
# the engine's growth with its entries, its number search (CPU beside wall
# time), start-up, reaction times seen on the screen, and the same-folder mode
# and its undo on a real folder.
#   scripts/bench.sh [IDLE_SECONDS [TRIALS]]
# KAERU_BENCH_BUILD names another MinGW tree to measure (default build/win);
# KAERU_BENCH_ONLY=idle prints the idle figures only; KAERU_BENCH_PLACE_SECONDS
# sets how long the pointer rests on each place (default 10 s: a tick of CPU
# is then 0.1 %).
set -euo pipefail
cd "$(dirname "$0")/.."
idle_seconds=${1:-10}
trials=${2:-10}
scripts/setup.sh
scripts/build.sh >/dev/null
scripts/wine-prefix.sh
source scripts/common.sh
source scripts/display.sh
kaeru_start_display
win="${KAERU_BENCH_BUILD:-$KAERU_BUILD/win}"
hz=$(getconf CLK_TCK)

# CPU ticks of a process; 0 for none (an empty pid would read /proc/stat).
ticks() {
    [ -n "$1" ] || { echo 0; return; }
    awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0
}

# The wineserver of this prefix: it works in a folder named after the
# prefix's device and inode.
# A Wine process of this prefix by name (other prefixes on the machine may
# run programs of the same name).
prefix_process() {
    local p
    for p in $(pgrep -f "$1" || true); do
        { tr "\\0" "\\n" <"/proc/$p/environ"; } 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" &&
            { echo "$p"; return; }
    done
}

prefix_server() {
    local id p
    id=$(printf 'server-%x-%x' $(stat -c '%d %i' "$WINEPREFIX"))
    for p in $(pgrep -f wineserver || true); do
        case "$(readlink "/proc/$p/cwd")" in */"$id") echo "$p"; return ;; esac
    done
}

percent() { awk -v t="$1" -v s="$2" -v hz="$hz" 'BEGIN { printf "%.1f", 100 * t / (s * hz) }'; }

# CPU use of a program at rest and the wineserver's share over the same
# time, in percent of one core, after 3 seconds to settle. Only this program
# runs in the prefix meanwhile, so the wineserver's work is on its behalf.
idle_cpu() {
    local exe=$1 name=$2 job pid server a b sa sb
    wine "$exe" &
    job=$!
    sleep 3
    pid=$(prefix_process "$name")
    server=$(prefix_server)
    a=$(ticks "$pid"); sa=$(ticks "$server")
    sleep "$idle_seconds"
    b=$(ticks "$pid"); sb=$(ticks "$server")
    kill "$pid" "$job" 2>/dev/null || true
    wait "$job" 2>/dev/null || true
    printf '  %-20s %5s %% of one core + %5s %% in the wineserver\n' "$name" \
        "$(percent $((b - a)) "$idle_seconds")" "$(percent $((sb - sa)) "$idle_seconds")"
}

echo "idle CPU over $idle_seconds s:"
idle_cpu "$win/app/kaeru.exe" kaeru.exe
idle_cpu "$win/bench/minimal_window.exe" minimal_window.exe

# kaeru at rest with the pointer resting on each place of its window, moved
# there through the X server as a user's hand would, in two orders: whether a
# place lets the loop rest may depend on where the pointer came from.
place_seconds=${KAERU_BENCH_PLACE_SECONDS:-10}
idle_places() {
    local job pid server places name x y a b sa sb order
    wine "$win/app/kaeru.exe" &
    job=$!
    sleep 3
    pid=$(prefix_process kaeru.exe)
    places=$(wine "$win/bench/pointer_places.exe" | tr -d '\r')
    server=$(prefix_server)
    for order in "browse-button path-field extension-field change-button same-folder-box title-strip close-button blank-panel outside" \
        "outside close-button change-button blank-panel same-folder-box title-strip browse-button extension-field path-field"; do
        echo "idle CPU with the pointer resting on each place, ${place_seconds} s each (kaeru + wineserver):"
        for name in $order; do
            read -r x y < <(awk -v n="$name" '$1 == n { print $2, $3 }' <<<"$places")
            xdotool mousemove "$x" "$y"
            sleep 1
            a=$(ticks "$pid"); sa=$(ticks "$server")
            sleep "$place_seconds"
            b=$(ticks "$pid"); sb=$(ticks "$server")
            printf '  %-16s %5s %% + %5s %%\n' "$name" "$(percent $((b - a)) "$place_seconds")" \
                "$(percent $((sb - sa)) "$place_seconds")"
        done
    done
    kill "$pid" "$job" 2>/dev/null || true
    wait "$job" 2>/dev/null || true
    xdotool mousemove 0 0
}
idle_places
[ "${KAERU_BENCH_ONLY:-}" = idle ] && exit 0

# The engine's growth with its entries, native, against a file system in
# memory whose every call costs the same at any size.
"$KAERU_BUILD/native/bench/kaeru_engine_scale"

# The engine's figures, with the wineserver's share of the run: a server
# that waits a few seconds for its first program, so that it can be found.
wineserver -p3
server=$(prefix_server)
sa=$(ticks "$server")
wine "$win/bench/kaeru_bench.exe" engine
sb=$(ticks "$server")
awk -v s=$((sb - sa)) -v hz="$hz" \
    'BEGIN { printf "  (wineserver during the engine runs: %.0f ms CPU)\n", 1000 * s / hz }'

wine "$win/bench/kaeru_bench.exe" start "$(winepath -w "$win/app/kaeru.exe")" \
    "$(winepath -w "$win/bench/minimal_window.exe")"
wine "$win/bench/journal_bench.exe" 500

windows_path() { local p; p=$(realpath -m "$1"); printf 'Z:%s' "${p//\//\\}"; }
KAERU_E2E_EXE=$(windows_path "$win/app/kaeru.exe") KAERU_E2E_SOURCE=$(windows_path "$KAERU_ROOT") \
    KAERU_BENCH_TRIALS=$trials wine "$win/bench/kaeru_reactions.exe" --gtest_brief=1

# The same-folder mode on a real folder (KAERU_BENCH_QUICK=1 leaves out the
# 10,000-file figures, which take several minutes under Wine).
echo "same-folder mode:"
wine "$win/bench/kaeru_batch_bench.exe" ${KAERU_BENCH_QUICK:+--quick}
