#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One start of a program on the X display in DISPLAY, for an outside timer
# (/usr/bin/time -v, hyperfine, ...): starts the program, polls xdotool until
# its window with the given title is mapped, then ends the program with
# SIGTERM. Exit status 0 when the window appeared, 1 when the program ended
# first or no window came within 20 s.
#
# Usage: DISPLAY=:N bench/startup-once.sh PROGRAM TITLE
#   QT_QPA_PLATFORM=xcb DISPLAY=:99 /usr/bin/time -v \
#       bench/startup-once.sh build/bench/app/tarvik Tarvik
# The polling adds the same few milliseconds to any program it starts;
# bench/startup.sh gives the start alone.
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: DISPLAY=:N $0 PROGRAM TITLE" >&2
    exit 2
fi
program=$1
title=$2

"$program" >/dev/null 2>&1 &
pid=$!
# A pause without starting a process: a read that times out on a pipe that
# never delivers.
exec {pause_fd}<> <(:)
deadline=$((${EPOCHSECONDS} + 20))
until xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null || [ "$EPOCHSECONDS" -gt "$deadline" ]; then
        echo "startup-once: no window \"$title\" from $program" >&2
        kill -TERM "$pid" 2>/dev/null || true
        exit 1
    fi
    read -r -t 0.002 -u "$pause_fd" _ || true
done
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true
