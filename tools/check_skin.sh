#!/usr/bin/env bash
# Fails when tools/make_skin.py no longer draws the committed skin, icon and
# version record byte for byte: run it (and tools/regen_resources.sh) after
# changing the drawing or the project version.
#   check_skin.sh PYTHON
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$1" "$root/tools/make_skin.py" "$out" >/dev/null
status=0
for f in skin.bmp kaeru.ico skin.version; do
    if ! cmp -s "$out/$f" "$root/resources/$f"; then
        echo "resources/$f differs from what tools/make_skin.py draws"
        status=1
    fi
done
exit $status
