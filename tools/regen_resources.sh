#!/usr/bin/env bash
# Rebuilds the committed derived files in resources/ from their sources:
# messages.cp932 (the texts as the program carries them) from messages.txt
# (UTF-8, one line per text), and the chunk sets from messages.cp932 and
# skin.bmp.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/tools"
cmake -S "$root" -B "$build" -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target make_chunks >/dev/null
"$root/tools/messages_to_cp932.sh" "$root/resources/messages.txt" "$root/resources/messages.cp932"
"$build/tools/make_chunks" "$root/resources/messages.cp932" 0x5A 256 textResource \
    "$root/resources/text_chunks.cpp"
"$build/tools/make_chunks" "$root/resources/skin.bmp" 0xA7 128 imageResource \
    "$root/resources/image_chunks.cpp"
echo "regenerated resources/messages.cp932, text_chunks.cpp and image_chunks.cpp"
