#!/usr/bin/env bash
# Builds the release a Windows user downloads: dist/kaeru-<version>.zip with
# one folder kaeru-<version>/, so that unpacking it "here" scatters nothing,
# holding kaeru.exe (the release build of build/win, without symbols: the exe
# the end-to-end tests run), readme.txt (docs/readme.txt in code page 932 with
# CR LF) and LICENSE.txt (LICENSE so converted; with an extension a double
# click opens it). The version is the project() version of CMakeLists.txt.
#   scripts/package.sh [FOLDER]   the zip goes to FOLDER (default dist/)
# The same sources give the same zip: every entry carries the time of the last
# commit (or SOURCE_DATE_EPOCH when it is set), and the exe links without a
# time of its own.
set -euo pipefail
source "$(dirname "$0")/common.sh"
out=${1:-$KAERU_ROOT/dist}

"$KAERU_ROOT/scripts/setup.sh"
cache="$KAERU_BUILD/win/CMakeCache.txt"
if [ ! -f "$cache" ]; then
    kaeru_configure_win OFF
fi
if ! grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$cache"; then
    kaeru_log "$KAERU_BUILD/win is not a release build: remove it and run scripts/package.sh again"
    exit 1
fi
cmake --build "$KAERU_BUILD/win" --target kaeru -j "${KAERU_JOBS:-$(nproc)}" >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$cache")

readme="$KAERU_ROOT/docs/readme.txt"
# The readme's history names every release with its date; a new version needs
# its line ("1.0.0  2026年12月24日  ...").
if ! awk -v v="$version" '/^■ /{ history = ($2 == "履歴") }
                         history && $1 == v && $2 ~ /^[0-9]+年[0-9]+月[0-9]+日$/ { found = 1 }
                         END { exit !found }' "$readme"; then
    kaeru_log "docs/readme.txt: the 履歴 section has no dated line for version $version"
    exit 1
fi

if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    seconds=$SOURCE_DATE_EPOCH
elif seconds=$(git -C "$KAERU_ROOT" log -1 --format=%ct 2>/dev/null); then
    if [ -n "$(git -C "$KAERU_ROOT" status --porcelain --untracked-files=no)" ]; then
        kaeru_log "uncommitted changes: the zip is not the one the last commit makes"
    fi
else
    kaeru_log "no git history to date the zip by: set SOURCE_DATE_EPOCH (seconds since 1970)"
    exit 1
fi

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# The texts as Windows users read them: code page 932 with CR LF.
to_cp932() {
    "$KAERU_ROOT/tools/messages_to_cp932.sh" "$KAERU_ROOT/$1" "$stage/$2" || {
        kaeru_log "$1 holds a character code page 932 has not (iconv names its byte offset)"
        exit 1
    }
}
to_cp932 docs/readme.txt readme.txt
to_cp932 LICENSE LICENSE.txt
mkdir -p "$out"
zip="$out/kaeru-$version.zip"
top="kaeru-$version"
/usr/bin/python3 "$KAERU_ROOT/tools/release_zip.py" "$zip" "$seconds" "$top/" \
    "$top/kaeru.exe=$KAERU_BUILD/win/app/kaeru.exe" "$top/readme.txt=$stage/readme.txt" \
    "$top/LICENSE.txt=$stage/LICENSE.txt"
echo "$zip"
sha256sum "$zip" | cut -d' ' -f1
