#!/usr/bin/env bash
# Runs the end-to-end check that nothing of the window or of its boxes is cut
# off (tests/e2e/high_dpi_test.cpp) with the Wine prefix set to a screen of
# DPI dots per inch (default 144, that is 150 %), and leaves its picture in
# build/e2e-shots/high-dpi-DPI.png. The prefix's setting is put back after.
#   scripts/high-dpi.sh [DPI]
set -euo pipefail
cd "$(dirname "$0")/.."
dpi=${1:-144}
scripts/setup.sh
scripts/build.sh win >/dev/null
scripts/wine-prefix.sh
source scripts/common.sh
source scripts/display.sh

key='HKCU\Control Panel\Desktop'
previous=$(timeout 60 wine reg query "$key" /v LogPixels 2>/dev/null | tr -d '\r' |
           awk '$1 == "LogPixels" { print $3 }' || true)
restore() {
    wineserver -k 2>/dev/null || true
    if [ -n "$previous" ]; then
        timeout 60 wine reg add "$key" /v LogPixels /t REG_DWORD /d "$((previous))" /f >/dev/null 2>&1
    else
        timeout 60 wine reg delete "$key" /v LogPixels /f >/dev/null 2>&1 || true
    fi
    timeout 120 wineserver -w || true
}
timeout 60 wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
timeout 120 wineserver -w
kaeru_start_display
# The display's own EXIT trap stops it; the prefix's DPI goes back first.
trap 'restore; kaeru_stop_display' EXIT
kaeru_keep_wine_up
tests/e2e/run_e2e.sh "$KAERU_BUILD/win/tests/e2e/kaeru_e2e.exe" --gtest_filter='HighDpi.*'
echo "picture: $KAERU_BUILD/e2e-shots/high-dpi-$dpi.png"
