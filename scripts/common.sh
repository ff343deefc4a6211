# Shared settings of the project's scripts; sourced, not run.
KAERU_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KAERU_BUILD="$KAERU_ROOT/build"
export WINEPREFIX="${KAERU_WINEPREFIX:-$KAERU_BUILD/wineprefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=ja_JP.UTF-8
export LC_ALL=ja_JP.UTF-8
unset LANGUAGE

kaeru_log() { printf '[kaeru] %s\n' "$*" >&2; }
