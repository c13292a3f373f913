#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb, installs it, starts Tarvik the way its menu entry does under
# a private Xvfb, checks that the window appears and that the user guide is in
# place, then removes the package again if this script installed it (keep it
# with KEEP_PACKAGE=1). A copy of Tarvik that was installed before is left
# installed (upgraded to this build).
set -euo pipefail
cd "$(dirname "$0")/.."

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

build=build/package
log=$PWD/$build/check-package.log
mkdir -p "$build"
run_logged() { # run a step, show its output only when it fails
    if ! "$@" >"$log" 2>&1; then
        cat "$log" >&2
        echo "package check: failed: $*" >&2
        exit 1
    fi
}
run_logged cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVIK_BUILD_TESTS=OFF \
    -DTARVIK_BUILD_BENCHMARKS=OFF
run_logged cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)"
rm -f "$build"/tarvik_*.deb
(cd "$build" && run_logged cpack -G DEB)
deb=$(ls "$PWD/$build"/tarvik_*.deb)
echo "package: $deb"

installed_before=0
dpkg-query -W -f='${Status}' tarvik 2>/dev/null | grep -q "install ok installed" && installed_before=1
run_logged as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb"

xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    if [ "$installed_before" = 0 ] && [ "${KEEP_PACKAGE:-0}" != 1 ]; then
        as_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq tarvik >/dev/null 2>&1 || true
    fi
}
trap cleanup EXIT

for f in /usr/bin/tarvik /usr/share/applications/tarvik.desktop \
    /usr/share/icons/hicolor/scalable/apps/tarvik.svg /usr/share/icons/hicolor/48x48/apps/tarvik.png \
    /usr/share/tarvik/guide.html /usr/share/tarvik/pile.svg; do
    [ -f "$f" ] || { echo "package check: missing after install: $f" >&2; exit 1; }
done
desktop-file-validate /usr/share/applications/tarvik.desktop

# A private X server on the first free display it finds.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 10 number <&"$displayfd" || { echo "package check: Xvfb did not start" >&2; exit 1; }
display=:$number

exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/tarvik.desktop)
DISPLAY=$display $exec_line >/dev/null 2>&1 &
app_pid=$!
found=""
for _ in $(seq 1 100); do
    if DISPLAY=$display xdotool search --onlyvisible --name '^Tarvik$' >/dev/null 2>&1; then
        found=yes
        break
    fi
    sleep 0.1
done
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
if [ -z "$found" ]; then
    echo "package check: the installed Tarvik window did not appear" >&2
    exit 1
fi
echo "package check: installed, started from its menu entry, window shown"
