#!/usr/bin/env bash
# kaeru.exe under a non-Japanese locale ends at once, silently, with status 0
# and no window; under the Japanese locale it passes the gate and stays up.
#   locale_gate_test.sh WIN_BUILD_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/common.sh"
exe="$1/app/kaeru.exe"
fail=0

# A window of the program's class, seen from inside the prefix by its title.
own_window_shown() { xdotool search --onlyvisible --name "拡張子かえる" >/dev/null 2>&1; }

if [ -z "${DISPLAY:-}" ]; then
    source "$here/../../scripts/display.sh"
    kaeru_start_display
fi

LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 timeout 20 wine "$exe" &
job=$!
for _ in $(seq 1 100); do
    own_window_shown && break
    kill -0 "$job" 2>/dev/null || break
    sleep 0.1
done
if own_window_shown; then
    echo "FAIL: a window appeared under en_US.UTF-8"
    fail=1
fi
wait "$job"
status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL: under en_US.UTF-8 the program ended with status $status (124: it did not end)"
    fail=1
fi

timeout 60 wine "$exe" &
job=$!
shown=0
for _ in $(seq 1 200); do
    if own_window_shown; then shown=1; break; fi
    sleep 0.1
done
kill -0 "$job" 2>/dev/null && running=1 || running=0
kill "$job" 2>/dev/null
wait "$job" 2>/dev/null
if [ "$shown" -ne 1 ] || [ "$running" -ne 1 ]; then
    echo "FAIL: under ja_JP.UTF-8 the window did not appear (shown=$shown running=$running)"
    fail=1
fi
exit "$fail"
