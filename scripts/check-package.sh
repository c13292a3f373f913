#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb with the "package" presets (the recipe in README.md), checks
# it with lintian (no error or warning may remain), checks that no path of
# this machine's source or build tree is in any file it installs, installs it,
# validates the installed menu entry and AppStream metadata, runs
# `tarvik --version` without a display, starts Tarvik the way its menu entry
# does under a private Xvfb and checks that the window appears, opens a CSV
# file in the capacity-by-depth window (its module), then removes
# the package again if this script installed it (keep it with KEEP_PACKAGE=1).
# A copy of Tarvik that was installed before is left installed (upgraded to
# this build).
set -euo pipefail
cd "$(dirname "$0")/.."

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
fail() {
    echo "package check: $*" >&2
    exit 1
}

bash scripts/setup.sh

build=build/package
log=$PWD/$build/check-package.log
mkdir -p "$build"
run_logged() { # run a step, show its output only when it fails
    if ! "$@" >"$log" 2>&1; then
        cat "$log" >&2
        fail "failed: $*"
    fi
}
run_logged cmake --preset package
run_logged cmake --build --preset package -j "$(nproc 2>/dev/null || echo 2)"
rm -f "$build"/tarvik_*.deb
run_logged cpack --preset package
deb=$(ls "$PWD/$build"/tarvik_*.deb)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
echo "package: $deb (version $version)"

work=$(mktemp -d)
xvfb_pid=""
installed_before=0
installed_here=0
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    if [ "$installed_here" = 1 ] && [ "$installed_before" = 0 ] && [ "${KEEP_PACKAGE:-0}" != 1 ]; then
        as_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq tarvik >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# lintian: informational tags are shown, but any error or warning fails.
lintian --display-info --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 || true
if [ -s "$work/lintian.txt" ]; then
    sed 's/^/  lintian: /' "$work/lintian.txt"
fi
if grep -qE '^[EW]: ' "$work/lintian.txt"; then
    fail "lintian reports errors or warnings"
fi
echo "package check: lintian: no errors, no warnings"

# No path of this machine in what the package installs: the source tree (as
# given and with links resolved) and the build tree.
dpkg-deb -x "$deb" "$work/root"
paths=("$PWD" "$(pwd -P)" "$(cd "$build" && pwd -P)")
found_paths=0
while IFS= read -r -d '' f; do
    for p in "${paths[@]}"; do
        if strings -a "$f" | grep -qF "$p"; then
            echo "package check: ${f#"$work/root"} names the build machine's path $p" >&2
            found_paths=1
        fi
    done
done < <(find "$work/root" -type f -print0)
[ "$found_paths" = 0 ] || fail "paths of the build machine are in the package"
echo "package check: no path of the source or build tree in the package"

installed_before=0
dpkg-query -W -f='${Status}' tarvik 2>/dev/null | grep -q "install ok installed" && installed_before=1
installed_here=1
run_logged as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb"

desktop=/usr/share/applications/io.github.tarvik.Tarvik.desktop
metainfo=/usr/share/metainfo/io.github.tarvik.Tarvik.metainfo.xml
for f in /usr/bin/tarvik /usr/bin/tarvik-cli "$desktop" "$metainfo" /usr/share/man/man1/tarvik.1.gz \
    /usr/share/man/man1/tarvik-cli.1.gz \
    /usr/share/doc/tarvik/copyright /usr/share/doc/tarvik/changelog.gz \
    /usr/share/icons/hicolor/scalable/apps/tarvik.svg /usr/share/icons/hicolor/48x48/apps/tarvik.png \
    /usr/share/tarvik/guide.html /usr/share/tarvik/guia.html /usr/share/tarvik/pile.svg \
    "/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/tarvik/tarvik-depthwindow.so"; do
    [ -f "$f" ] || fail "missing after install: $f"
done
desktop-file-validate "$desktop"
# --no-net: the screenshot's address is checked for its form, not fetched.
appstreamcli validate --no-net "$metainfo" >"$work/appstream.txt" 2>&1 ||
    { cat "$work/appstream.txt" >&2; fail "appstreamcli validate failed"; }
echo "package check: desktop entry and AppStream metadata valid"

# The command line answers without any display.
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/tarvik --version) ||
    fail "tarvik --version failed"
[ "$answer" = "Tarvik $version" ] || fail "tarvik --version printed '$answer'"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/tarvik --help >/dev/null ||
    fail "tarvik --help failed"
cli_answer=$(env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/tarvik-cli --version) ||
    fail "tarvik-cli --version failed"
case "$cli_answer" in *"$version"*) ;; *) fail "tarvik-cli --version printed '$cli_answer'" ;; esac
echo "package check: tarvik and tarvik-cli --version and --help without a display"

# A private X server on the first free display it finds.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 10 number <&"$displayfd" || fail "Xvfb did not start"
display=:$number

# Starts a command under the private display and waits up to 30 s (a busy
# machine can take more than 10 s to show a first window) for a
# visible window whose name matches the pattern; then stops the command.
# Fails with the message when no such window appears.
window_appears() { # pattern message command...
    local pattern=$1 message=$2 app_pid found=""
    shift 2
    DISPLAY=$display "$@" >/dev/null 2>&1 &
    app_pid=$!
    for _ in $(seq 1 300); do
        if DISPLAY=$display xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1; then
            found=yes
            break
        fi
        sleep 0.1
    done
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    [ -n "$found" ] || fail "$message"
}

# Without its field codes (%F): started with no file, as from the menu.
exec_line=$(sed -n 's/^Exec=//p' "$desktop" | sed 's/ *%[fFuU]//g')
# shellcheck disable=SC2086 # the Exec line is a command with its arguments
window_appears '^Tarvik$' "the installed Tarvik window did not appear" $exec_line
echo "package check: installed, started from its menu entry, window shown"

# The capacity-by-depth window comes from its module, loaded when a file is
# given on the command line (or at Ctrl+D).
printf 'borehole,depth,n,soil\nSP-01,1,7,310\nSP-01,2,8,320\n' >"$work/check.csv"
window_appears '^check\.csv .*Capacity by depth' \
    "the installed Tarvik did not open a capacity-by-depth window" /usr/bin/tarvik "$work/check.csv"
echo "package check: capacity-by-depth window opened from its module"
