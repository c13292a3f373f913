#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and peak resident memory of Tarvik against a bare Qt window
# built in the same tree (the floor), on a private Xvfb server without a
# window manager.
#
# For each launch: take a timestamp, start the program under /usr/bin/time,
# poll xdotool until the program's window is mapped, take a second timestamp,
# then send SIGTERM to the program (not to time) and read its peak RSS from
# time's output. One unmeasured launch of each program comes first (disk and
# font caches); then the measured launches of the two programs alternate.
#
# Usage: bench/startup.sh
#   LAUNCHES=10            measured launches per program (at least 10)
#   BUILD_DIR=build/bench  release tree to configure with the bench preset and
#                          build (or reuse)
#   SKIP_BUILD=1           take the binaries in BUILD_DIR as they are
#   TARVIK_BIN, FLOOR_BIN  other binaries to compare (windows titled as usual)
#   GOAL=1.15              the ratio to the floor both measures must stay within
set -euo pipefail

cd "$(dirname "$0")/.."

LAUNCHES=${LAUNCHES:-10}
BUILD_DIR=${BUILD_DIR:-build/bench}
SKIP_BUILD=${SKIP_BUILD:-0}
GOAL=${GOAL:-1.15}
TIMEOUT_S=20
TARVIK_TITLE=Tarvik
FLOOR_TITLE="Bare Qt window"

if [ "$LAUNCHES" -lt 10 ]; then
    echo "startup: LAUNCHES must be at least 10" >&2
    exit 2
fi

bash scripts/setup.sh

if [ "$SKIP_BUILD" != 1 ]; then
    cmake --preset bench -B "$BUILD_DIR" >/dev/null
    # The program's target builds the capacity-by-depth module it opens.
    cmake --build "$BUILD_DIR" --parallel --target tarvik bare_window >/dev/null
fi
TARVIK_BIN=${TARVIK_BIN:-$BUILD_DIR/app/tarvik}
FLOOR_BIN=${FLOOR_BIN:-$BUILD_DIR/bench/bare_window}
for bin in "$TARVIK_BIN" "$FLOOR_BIN"; do
    if [ ! -x "$bin" ]; then
        echo "startup: $bin is missing" >&2
        exit 1
    fi
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A private Xvfb on a free display; numbers from 100 up keep clear of the
# displays other tools pick by default. -noreset: the server must not reset
# between two launches, when its last client has gone.
display=
for _ in $(seq 20); do
    n=$((100 + RANDOM % 800))
    if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then
        continue
    fi
    Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp -noreset 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        kill -0 "$xvfb_pid" 2>/dev/null || break
        if DISPLAY=":$n" xdotool getmouselocation >/dev/null 2>&1; then
            display=":$n"
            break 2
        fi
        sleep 0.05
    done
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
done
if [ -z "$display" ]; then
    echo "startup: Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=$display
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# Microseconds since the epoch, without starting a process.
now_us() { echo "${EPOCHREALTIME/[.,]/}"; }

# A pause without starting a process: a read that times out on a pipe that
# never delivers.
exec {pause_fd}<> <(:)
pause() { read -r -t "$1" -u "$pause_fd" _ || true; }

failed_launch() {
    echo "startup: $1" >&2
    echo "--- program output:" >&2
    tail -n 20 "$work/programs.log" >&2
    echo "--- Xvfb:" >&2
    tail -n 20 "$work/xvfb.log" >&2
    exit 1
}

# launch BIN TITLE: prints "<ms from exec to mapped> <peak RSS KiB> <CPU ms>",
# the CPU time (user and system) the program used until it was stopped: on a
# loaded machine it says more than the time to the window, which then depends
# mostly on what else runs.
launch() {
    local bin=$1 title=$2 timefile=$work/time.out
    local start end time_pid pid
    : >"$timefile"
    start=$(now_us)
    /usr/bin/time -f '%M %U %S' -o "$timefile" "$bin" >>"$work/programs.log" 2>&1 &
    time_pid=$!
    until xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; do
        if ! kill -0 "$time_pid" 2>/dev/null; then
            failed_launch "$bin ended before its window was mapped"
        fi
        if [ $(($(now_us) - start)) -gt $((TIMEOUT_S * 1000000)) ]; then
            pkill -TERM -P "$time_pid" || true
            failed_launch "no window \"$title\" after ${TIMEOUT_S}s"
        fi
        pause 0.002
    done
    end=$(now_us)
    # Stop the program itself, so that time reports on it.
    pid=$(pgrep -P "$time_pid" || true)
    if [ -n "$pid" ]; then
        kill -TERM "$pid" 2>/dev/null || true
    fi
    wait "$time_pid" 2>/dev/null || true
    # After a signal GNU time writes a note first; the figure is the last line.
    local kib user sys
    read -r kib user sys < <(tail -n 1 "$timefile")
    echo "$(((end - start) / 1000)).$(((end - start) % 1000 / 100)) $kib" \
        "$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.0f", (u + s) * 1000 }')"
}

echo "Display $DISPLAY, $LAUNCHES launches per program; load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "  program: $TARVIK_BIN"
echo "  floor:   $FLOOR_BIN"
launch "$TARVIK_BIN" "$TARVIK_TITLE" >/dev/null
launch "$FLOOR_BIN" "$FLOOR_TITLE" >/dev/null
: >"$work/tarvik.txt"
: >"$work/floor.txt"
echo "  launch   Tarvik ms  KiB   CPU ms   floor ms  KiB   CPU ms"
for i in $(seq "$LAUNCHES"); do
    launch "$TARVIK_BIN" "$TARVIK_TITLE" >>"$work/tarvik.txt"
    launch "$FLOOR_BIN" "$FLOOR_TITLE" >>"$work/floor.txt"
    printf '  %4d   %8s %6s %6s   %8s %6s %6s\n' "$i" $(tail -n 1 "$work/tarvik.txt") \
        $(tail -n 1 "$work/floor.txt")
done

# stats FILE COLUMN: prints "<median> <mean>".
stats() {
    sort -g -k "$2,$2" "$1" | awk -v c="$2" '
        { v[NR] = $c; sum += $c }
        END {
            med = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%.3f %.3f\n", med, sum / NR
        }'
}
read -r t_ms_med t_ms_mean <<<"$(stats "$work/tarvik.txt" 1)"
read -r f_ms_med f_ms_mean <<<"$(stats "$work/floor.txt" 1)"
read -r t_kib_med t_kib_mean <<<"$(stats "$work/tarvik.txt" 2)"
read -r f_kib_med f_kib_mean <<<"$(stats "$work/floor.txt" 2)"
read -r t_cpu_med t_cpu_mean <<<"$(stats "$work/tarvik.txt" 3)"
read -r f_cpu_med f_cpu_mean <<<"$(stats "$work/floor.txt" 3)"

echo
awk -v goal="$GOAL" \
    -v tm="$t_ms_med" -v ta="$t_ms_mean" -v fm="$f_ms_med" -v fa="$f_ms_mean" \
    -v tk="$t_kib_med" -v tka="$t_kib_mean" -v fk="$f_kib_med" -v fka="$f_kib_mean" \
    -v tc="$t_cpu_med" -v fc="$f_cpu_med" '
    function verdict(r) { return r <= goal ? "within" : "BEYOND" }
    BEGIN {
        printf "%-16s %12s %12s %14s %14s %12s\n", "", "start median", "start mean",
               "peak RSS med", "peak RSS mean", "CPU median"
        printf "%-16s %9.1f ms %9.1f ms %10.1f MiB %10.1f MiB %9.0f ms\n", "Tarvik",
               tm, ta, tk / 1024, tka / 1024, tc
        printf "%-16s %9.1f ms %9.1f ms %10.1f MiB %10.1f MiB %9.0f ms\n", "Bare Qt window",
               fm, fa, fk / 1024, fka / 1024, fc
        rt = tm / fm; rm = tk / fk
        printf "\nRatio Tarvik/floor (medians): start %.2fx (%s %.2fx), peak RSS %.2fx (%s %.2fx)",
               rt, verdict(rt), goal, rm, verdict(rm), goal
        if (fc > 0)
            printf ", CPU %.2fx", tc / fc
        printf "\n"
    }'
echo "Load average after: $(cut -d' ' -f1-3 /proc/loadavg) ($(nproc) processors)"
