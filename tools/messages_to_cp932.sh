#!/usr/bin/env bash
# The program's texts as it carries them: code page 932 with CR LF line ends.
set -euo pipefail
sed 's/$/\r/' "$1" | iconv -f UTF-8 -t CP932 > "$2"
