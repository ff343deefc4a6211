#!/usr/bin/env bash
# Prepares the Wine prefix under build/: created without questions, with font
# replacements so that the Japanese UI fonts show Japanese, not boxes.
set -euo pipefail
source "$(dirname "$0")/common.sh"

ready="$WINEPREFIX/.kaeru-ready"
text_files="$WINEPREFIX/.kaeru-text-files"
# Windows opens ".txt" files with Notepad; a fresh Wine prefix knows the
# document type but does not tie the extension to it.
add_text_files_association() {
    timeout 60 wine reg add 'HKCR\.txt' /ve /d txtfile /f >/dev/null 2>&1
    timeout 120 wineserver -w
    touch "$text_files"
}

[ -f "$ready" ] && [ -f "$text_files" ] && exit 0
if [ -f "$ready" ]; then
    add_text_files_association
    exit 0
fi

kaeru_log "creating the Wine prefix in $WINEPREFIX"
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
timeout 300 wineboot -i >/dev/null 2>&1
timeout 120 wineserver -w

key='HKCU\Software\Wine\Fonts\Replacements'
add() { timeout 60 wine reg add "$key" /v "$1" /d "$2" /f >/dev/null 2>&1; }
add "MS UI Gothic" IPAPGothic
add "MS Shell Dlg" IPAPGothic
add "MS Shell Dlg 2" IPAPGothic
add "MS Gothic" IPAGothic
add "ＭＳ ゴシック" IPAGothic
add "MS PGothic" IPAPGothic
add "ＭＳ Ｐゴシック" IPAPGothic
add "Tahoma" IPAPGothic
timeout 120 wineserver -w
add_text_files_association
wineserver -k 2>/dev/null || true
touch "$ready"
