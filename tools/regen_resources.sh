#!/usr/bin/env bash
# Rebuilds the committed chunk sets in resources/ from their sources:
# resources/messages.txt (UTF-8, one line per text) and resources/skin.bmp.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/tools"
cmake -S "$root" -B "$build" -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target make_chunks >/dev/null
"$root/tools/messages_to_cp932.sh" "$root/resources/messages.txt" "$build/messages.cp932"
"$build/tools/make_chunks" "$build/messages.cp932" 0x5A 256 textResource \
    "$root/resources/text_chunks.cpp"
"$build/tools/make_chunks" "$root/resources/skin.bmp" 0xA7 128 imageResource \
    "$root/resources/image_chunks.cpp"
echo "regenerated resources/text_chunks.cpp and resources/image_chunks.cpp"
