#!/usr/bin/env bash
# Builds the .deb, installs it, starts Tarvik the way its menu entry does under
# a private Xvfb, checks that the window appears and that the user guide is in
# place, then removes the package again (unless KEEP_PACKAGE=1).
set -euo pipefail
cd "$(dirname "$0")/.."

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

build=build/package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVIK_BUILD_TESTS=OFF \
    -DTARVIK_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
(cd "$build" && rm -f ./*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$PWD/$build"/tarvik_*.deb)
echo "package: $deb"

as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
cleanup() {
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    if [ "${KEEP_PACKAGE:-0}" != 1 ]; then
        as_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq tarvik >/dev/null || true
    fi
}
trap cleanup EXIT

for f in /usr/share/applications/tarvik.desktop /usr/share/icons/hicolor/scalable/apps/tarvik.svg \
    /usr/share/doc/tarvik/guide.html /usr/share/doc/tarvik/pile.svg; do
    [ -f "$f" ] || { echo "missing after install: $f" >&2; exit 1; }
done
desktop-file-validate /usr/share/applications/tarvik.desktop 2>/dev/null || true

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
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
