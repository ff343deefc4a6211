#!/usr/bin/env bash
# A UTF-8 text as the program and its release carry it (the messages, the
# readme): code page 932 with CR LF line ends.
#   messages_to_cp932.sh UTF8_FILE CP932_FILE
set -euo pipefail
sed 's/$/\r/' "$1" | iconv -f UTF-8 -t CP932 > "$2"
