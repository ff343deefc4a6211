#!/usr/bin/env bash
# Fails when the committed resources/messages.cp932 is not what iconv makes of
# resources/messages.txt: run tools/regen_resources.sh after editing the texts.
#   check_messages_cp932.sh MESSAGES_TXT MESSAGES_CP932
set -euo pipefail
made=$(mktemp)
trap 'rm -f "$made"' EXIT
"$(dirname "$0")/messages_to_cp932.sh" "$1" "$made"
if ! cmp -s "$made" "$2"; then
    echo "$2 is not the CP932 form of $1: run tools/regen_resources.sh"
    exit 1
fi
