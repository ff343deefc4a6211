#!/usr/bin/env bash
# Installs what building, running and testing need (Debian 12) and generates
# the Japanese locale: as root, or through sudo for another user. Says what it
# is about to install before it does; installs nothing when everything is there.
set -euo pipefail
source "$(dirname "$0")/common.sh"

packages=(cmake make g++ libgtest-dev googletest g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64
          wine wine64 xvfb openbox x11-utils xdotool imagemagick fonts-ipafont-gothic locales psmisc procps
          python3-pil python3-xlib)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
need_locale=0
locale -a 2>/dev/null | grep -qix 'ja_JP.utf8' || need_locale=1
((${#missing[@]} || need_locale)) || exit 0

# Ends with the reason and what a root shell would have to run instead.
cannot() {
    kaeru_log "$1; as root, these commands install what is missing:"
    ((${#missing[@]})) && echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    ((need_locale)) && echo "  localedef -i ja_JP -f UTF-8 ja_JP.UTF-8" >&2
    exit 1
}

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
    how="as root"
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
    how="through sudo"
else
    cannot "not root, and no sudo"
fi

if ((${#missing[@]})); then
    kaeru_log "installing with apt-get $how: ${missing[*]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq ||
        cannot "apt-get update failed ($how)"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null ||
        cannot "apt-get install failed ($how)"
fi

if ((need_locale)); then
    kaeru_log "generating the ja_JP.UTF-8 locale $how"
    "${as_root[@]}" localedef -i ja_JP -f UTF-8 ja_JP.UTF-8 ||
        cannot "localedef failed ($how)"
fi
