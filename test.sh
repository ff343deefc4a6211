#!/usr/bin/env bash
# Runs every level of tests: the native unit tests (also built once with the
# address and undefined-behaviour sanitizers), the Win32 layer's tests
# under Wine, and the end-to-end tests of kaeru.exe on a private X display.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh
scripts/wine-prefix.sh
source scripts/common.sh
source scripts/display.sh
kaeru_start_display
kaeru_keep_wine_up

cd "$KAERU_BUILD/native"
ctest --output-on-failure -j "$(nproc)" </dev/null
