#!/usr/bin/env bash
# Takes docs/window.png, the picture of the window in README.md: the
# end-to-end driver starts the release kaeru.exe under Wine on a private
# display, types a request into it as a user would and takes the window's
# picture (tests/e2e/readme_picture.cpp).
#   scripts/screenshot.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh win >/dev/null
scripts/wine-prefix.sh
source scripts/common.sh
source scripts/display.sh
kaeru_start_display
kaeru_keep_wine_up
tests/e2e/run_e2e.sh "$KAERU_BUILD/win/tests/e2e/kaeru_e2e.exe" \
    --gtest_filter='ReadmePicture.*' --gtest_brief=1
# Without the time of the conversion in it, the same picture gives the same file.
convert "$KAERU_BUILD/e2e-shots/readme-window.png" -strip \
    -define png:exclude-chunks=date,time docs/window.png
echo "wrote docs/window.png"
