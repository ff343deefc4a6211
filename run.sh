#!/usr/bin/env bash
# Builds kaeru.exe and starts it under Wine with a Japanese locale.
#   ./run.sh [PATH]   PATH (a Linux or a Windows path) arrives as the program's
#                     command line, as a file dropped on its icon would.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh win >/dev/null
scripts/wine-prefix.sh
source scripts/common.sh
source scripts/display.sh

if [ -z "${DISPLAY:-}" ]; then
    kaeru_start_display
    echo "kaeru runs on the private display $DISPLAY (Xvfb)"
fi

args=()
if [ $# -gt 0 ]; then
    path=$1
    if [[ "$path" == /* || -e "$path" ]]; then
        path=$(winepath -w "$(realpath -m "$path")" 2>/dev/null)
    fi
    args=("$path")
fi
wine "$KAERU_BUILD/win/app/kaeru.exe" "${args[@]}"
