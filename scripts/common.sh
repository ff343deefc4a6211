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

# Configures the MinGW-w64 tree in build/win: the release build, whose
# kaeru.exe is the one that ships and the one the tests run.
#   kaeru_configure_win ON|OFF   (warnings as errors)
kaeru_configure_win() {
    cmake -S "$KAERU_ROOT" -B "$KAERU_BUILD/win" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$KAERU_ROOT/cmake/mingw-w64-x86_64.cmake" \
        -DKAERU_WARNINGS_AS_ERRORS="$1" >/dev/null
}

# Starts a wineserver that stays up until killed, and Wine's helper processes
# with it, outside any test's output. ctest waits until every process holding
# a test's output open has ended; helpers started by a test would hold it for
# the seconds they linger after its last program ends.
kaeru_keep_wine_up() {
    wineserver -k 2>/dev/null || true
    wineserver -p
    timeout 120 wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}
