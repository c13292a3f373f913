#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine (only what is missing), builds a release build
# of Tarvik and starts it.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh

jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display found (DISPLAY is not set). Start Tarvik from a desktop session," >&2
    echo "        or try: xvfb-run -a ./build/release/app/tarvik" >&2
    exit 1
fi
exec ./build/release/app/tarvik "$@"
