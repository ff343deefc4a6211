#!/usr/bin/env bash
# Installs what building, running and testing need (Debian 12, as root), and
# generates the Japanese locale. Installs nothing when everything is there.
set -euo pipefail
source "$(dirname "$0")/common.sh"

packages=(cmake make g++ libgtest-dev googletest g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64
          wine wine64 xvfb openbox x11-utils xdotool imagemagick fonts-ipafont-gothic locales psmisc procps
          python3-pil python3-xlib)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    kaeru_log "installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf8'; then
    kaeru_log "generating the ja_JP.UTF-8 locale"
    localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
fi
