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

# Starts a wineserver that stays up until killed, and Wine's helper processes
# with it, outside any test's output. ctest waits until every process holding
# a test's output open has ended; helpers started by a test would hold it for
# the seconds they linger after its last program ends.
kaeru_keep_wine_up() {
    wineserver -k 2>/dev/null || true
    wineserver -p
    timeout 120 wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}
