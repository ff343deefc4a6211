#!/usr/bin/env bash
# Runs the end-to-end driver under Wine on $DISPLAY, or on a private display
# when none is set. Screenshots (failures, and the picture of the window) land
# in build/e2e-shots as PNG. ctest starts it for each test, as the driver's
# emulator:
#   tests/e2e/run_e2e.sh [DRIVER [GTEST_ARGS...]]
# With no arguments it runs every test of the MinGW tree's driver.
set -uo pipefail
source "$(cd "$(dirname "$0")/../../scripts" && pwd)/common.sh"

driver=${1:-$KAERU_BUILD/win/tests/e2e/kaeru_e2e.exe}
shift $(($# > 0 ? 1 : 0))
# The driver of a build starts that build's kaeru.exe.
program="$(dirname "$driver")/../../app/kaeru.exe"
shots="$KAERU_BUILD/e2e-shots"
for f in "$driver" "$program"; do
    [ -f "$f" ] || { kaeru_log "missing $f: build the MinGW tree first"; exit 1; }
done

filter='*'
for arg in "$@"; do
    case "$arg" in
        --gtest_list_tests)
            # Listing needs no display; the names go to ctest without the
            # carriage returns of the Windows runtime's text mode.
            timeout 120 wine "$driver" "$@" </dev/null | tr -d '\r'
            exit "${PIPESTATUS[0]}"
            ;;
        --gtest_filter=*) filter=${arg#--gtest_filter=} ;;
    esac
done

# KAERU_E2E_BARE_DISPLAY asks for a private display without a window manager.
if [ -n "${KAERU_E2E_BARE_DISPLAY:-}" ]; then
    source "$KAERU_ROOT/scripts/display.sh"
    kaeru_start_display bare || exit 1
elif [ -z "${DISPLAY:-}" ]; then
    source "$KAERU_ROOT/scripts/display.sh"
    kaeru_start_display || exit 1
fi

windows_path() { local p; p=$(realpath -m "$1"); printf 'Z:%s' "${p//\//\\}"; }
mkdir -p "$shots"
# Old pictures of the tests about to run would be taken for new ones. The
# driver names them <suite>.<test> with '/' turned into '_'.
shopt -s nullglob
old=("$shots"/${filter//\//_}.png)
shopt -u nullglob
((${#old[@]})) && rm -f "${old[@]}"
export KAERU_E2E_EXE=$(windows_path "$program")
export KAERU_E2E_SOURCE=$(windows_path "$KAERU_ROOT")
export KAERU_E2E_SHOTS=$(windows_path "$shots")

# GoogleTest makes this file when the tests begin and removes it once they
# have all run: left behind, it tells of a driver that ended in the middle of
# a test (an exit or a termination from inside), whatever status it gave.
premature="$KAERU_BUILD/e2e-premature-exit.$$"
rm -f "$premature"
export TEST_PREMATURE_EXIT_FILE=$(windows_path "$premature")

timeout 900 wine "$driver" "$@" </dev/null
status=$?
if [ -e "$premature" ]; then
    rm -f "$premature"
    kaeru_log "the driver ended in the middle of a test (status $status): see its last [ RUN ] line"
    ((status == 0)) && status=1
fi

for bmp in "$shots"/*.bmp; do
    [ -f "$bmp" ] || continue
    convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"
done
exit $status
