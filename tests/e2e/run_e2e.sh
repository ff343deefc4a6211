#!/usr/bin/env bash
# Runs the end-to-end driver under Wine on $DISPLAY, or on a private display
# when none is set. Screenshots (failures, and the picture of the window) land
# in build/e2e-shots as PNG.
#   tests/e2e/run_e2e.sh [WIN_BUILD_DIR [GTEST_FILTER]]
set -uo pipefail
source "$(cd "$(dirname "$0")/../../scripts" && pwd)/common.sh"

win_build=${1:-$KAERU_BUILD/win}
filter=${2:-*}
driver="$win_build/tests/e2e/kaeru_e2e.exe"
program="$win_build/app/kaeru.exe"
shots="$KAERU_BUILD/e2e-shots"
for f in "$driver" "$program"; do
    [ -f "$f" ] || { kaeru_log "missing $f: build the MinGW tree first"; exit 1; }
done

if [ -z "${DISPLAY:-}" ]; then
    source "$KAERU_ROOT/scripts/display.sh"
    kaeru_start_display || exit 1
fi

windows_path() { local p; p=$(realpath -m "$1"); printf 'Z:%s' "${p//\//\\}"; }
mkdir -p "$shots"
# Old pictures of the tests about to run would be taken for new ones.
suite=${filter%%.*}
[ "$suite" = "*" ] && rm -f "$shots"/*.png || rm -f "$shots/$suite".*.png
export KAERU_E2E_EXE=$(windows_path "$program")
export KAERU_E2E_SOURCE=$(windows_path "$KAERU_ROOT")
export KAERU_E2E_SHOTS=$(windows_path "$shots")

timeout 900 wine "$driver" --gtest_filter="$filter" </dev/null
status=$?

for bmp in "$shots"/*.bmp; do
    [ -f "$bmp" ] || continue
    convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"
done
exit $status
