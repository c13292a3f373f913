#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Tarvik needs to build, test and run on Debian 12, skipping apt
# when everything is already there. Source it or run it; needs root or sudo
# only when something is missing.
set -euo pipefail

TARVIK_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6
    qt6-charts-dev libqt6opengl6-dev poppler-utils
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    libbenchmark-dev
    libxlsxwriter-dev libminizip-dev python3-openpyxl
    libdxflib-dev python3-ezdxf
    clang libclang-rt-14-dev
    locales xvfb xauth xdotool
    fonts-dejavu-core fonts-liberation2 fonts-inconsolata
    file desktop-file-utils
    lintian appstream binutils time procps
)
TARVIK_LOCALES=(en_US.UTF-8 pt_BR.UTF-8)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "setup: need root or sudo to run: $*" >&2
        return 1
    fi
}

missing=()
for pkg in "${TARVIK_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done
if [ "${#missing[@]}" -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
fi

# Locales the test suite runs under (a comma and a point locale).
have_locales=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
for loc in "${TARVIK_LOCALES[@]}"; do
    norm=$(echo "$loc" | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
    if ! grep -qx "$norm" <<<"$have_locales"; then
        echo "setup: generating locale $loc"
        as_root localedef -i "${loc%%.*}" -c -f UTF-8 -A /usr/share/locale/locale.alias "$loc" || true
    fi
done
