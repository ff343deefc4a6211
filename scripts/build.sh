#!/usr/bin/env bash
# Builds the MinGW-w64 tree (kaeru.exe, the Win32 layer's tests, the
# end-to-end driver, benchmarks), the unit tests once more with the address and
# undefined-behaviour sanitizers, and the native tree (core and unit tests),
# which runs the tests of all three. With CI set, a warning in the project's
# code stops the build. KAERU_JOBS sets the parallel jobs (default: all cores).
#   scripts/build.sh [win]   win: only the MinGW-w64 tree
set -euo pipefail
source "$(dirname "$0")/common.sh"
jobs=${KAERU_JOBS:-$(nproc)}
case "${CI:-}" in
    "" | false | 0) werror=OFF ;;
    *) werror=ON ;;
esac

kaeru_configure_win $werror
cmake --build "$KAERU_BUILD/win" -j "$jobs"
[ "${1:-}" = win ] && exit 0

sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
cmake -S "$KAERU_ROOT" -B "$KAERU_BUILD/asan" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_C_FLAGS="$sanitize" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DKAERU_WARNINGS_AS_ERRORS=$werror >/dev/null
cmake --build "$KAERU_BUILD/asan" -j "$jobs" --target kaeru_unit_tests

cmake -S "$KAERU_ROOT" -B "$KAERU_BUILD/native" -DCMAKE_BUILD_TYPE=Release \
    -DKAERU_WIN_BUILD_DIR="$KAERU_BUILD/win" -DKAERU_SANITIZED_BUILD_DIR="$KAERU_BUILD/asan" \
    -DKAERU_WARNINGS_AS_ERRORS=$werror >/dev/null
cmake --build "$KAERU_BUILD/native" -j "$jobs"
