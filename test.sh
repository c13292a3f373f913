#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine (only what is missing), builds Tarvik and runs
# the whole test suite with ctest, then the same suite under three locales,
# under AddressSanitizer and UndefinedBehaviorSanitizer, a bounded fuzz run of
# each fuzz target, and a check of the installed Debian package.
#
#   ./test.sh           everything (what CI runs)
#   ./test.sh --quick   the ordinary suite only
set -euo pipefail
cd "$(dirname "$0")"

quick=0
[ "${1:-}" = "--quick" ] && quick=1

bash scripts/setup.sh

jobs=$(nproc 2>/dev/null || echo 2)
stage() { echo; echo "=== $* ==="; }

stage "build and test (dev)"
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"

stage "translations in sync and finished"
bash scripts/check-translations.sh

if [ "$quick" = 1 ]; then
    exit 0
fi

for loc in C en_US.UTF-8 pt_BR.UTF-8; do
    stage "test suite under LANG=$loc"
    LANG=$loc LC_ALL=$loc ctest --preset dev -j "$jobs"
done

stage "AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

# Five targets share about two minutes.
stage "fuzzing, ${FUZZ_SECONDS:-25} s a target"
FUZZ_SECONDS=${FUZZ_SECONDS:-25} bash scripts/fuzz.sh

stage "Debian package"
bash scripts/check-package.sh

stage "all stages passed"
# The dev suite's result, restated last so the summary line closes the log.
ctest --preset dev -j "$jobs" | tail -n 3
