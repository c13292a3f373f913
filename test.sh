#!/usr/bin/env bash
# Sets up a Debian 12 machine (only what is missing), builds Tarvik with its
# tests and runs the whole suite with ctest.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh

jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"
