#!/usr/bin/env bash
# Builds the native tree (core and unit tests) and the MinGW-w64 tree
# (kaeru.exe, the Win32 layer's tests, the end-to-end driver, benchmarks).
set -euo pipefail
source "$(dirname "$0")/common.sh"
jobs=$(nproc)

if [ ! -f "$KAERU_BUILD/win/CMakeCache.txt" ]; then
    cmake -S "$KAERU_ROOT" -B "$KAERU_BUILD/win" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$KAERU_ROOT/cmake/mingw-w64-x86_64.cmake" >/dev/null
fi
cmake --build "$KAERU_BUILD/win" -j "$jobs"

cmake -S "$KAERU_ROOT" -B "$KAERU_BUILD/native" -DCMAKE_BUILD_TYPE=Release \
    -DKAERU_WIN_BUILD_DIR="$KAERU_BUILD/win" >/dev/null
cmake --build "$KAERU_BUILD/native" -j "$jobs"
