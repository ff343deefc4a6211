#!/usr/bin/env bash
# Runs a Windows program of the build under Wine with the project's prefix and
# the Japanese locale, on $DISPLAY. Exits with the program's exit status.
set -uo pipefail
source "$(dirname "$0")/common.sh"
exe=$1
shift
exec wine "$exe" "$@"
