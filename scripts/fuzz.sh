#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets (preset "fuzz") and runs each one for a bounded
# time, starting from a copy of its committed seed corpus so that the corpus in
# the repository stays as it is.
#
#   scripts/fuzz.sh                  # every target, 60 s each
#   FUZZ_SECONDS=300 scripts/fuzz.sh run
#
# Prints the executions per second and the total executions of each target.
# Exits non-zero when a target finds a crash (or a leak, timeout or
# out-of-memory); the input is saved under build/fuzz/artifacts/<target>/ and
# printed as hex. Keep it as tests/fuzz-regressions/<target>-<what>.bin.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

seconds=${FUZZ_SECONDS:-60}
targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
    targets=(conversions run csv ags project xlsx)
fi

build=build/fuzz
jobs=$(nproc 2>/dev/null || echo 2)
mkdir -p "$build"
buildlog=$build/build.log
if ! { cmake --preset fuzz && cmake --build --preset fuzz -j "$jobs"; } >"$buildlog" 2>&1; then
    cat "$buildlog" >&2
    echo "fuzz: the fuzz build failed" >&2
    exit 1
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

stat_of() { # stat_of NAME LOG
    sed -n "s/^stat::$1:[[:space:]]*//p" "$2" | tail -n 1
}

failed=0
for target in "${targets[@]}"; do
    binary=$build/fuzz/fuzz_$target
    seeds=fuzz/corpus/$target
    if [ ! -x "$binary" ] || [ ! -d "$seeds" ]; then
        echo "fuzz: unknown target '$target'" >&2
        exit 2
    fi

    work=$build/work/$target
    artifacts=$build/artifacts/$target
    log=$build/work/$target.log
    rm -rf "$work"
    mkdir -p "$work/corpus" "$artifacts"
    cp -R "$seeds/." "$work/corpus/"
    touch "$work/started"

    echo "fuzz: $target for ${seconds}s"
    status=0
    "$binary" "$work/corpus" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$artifacts/" >"$log" 2>&1 || status=$?

    executions=$(stat_of number_of_executed_units "$log")
    rate=$(stat_of average_exec_per_sec "$log")
    added=$(stat_of new_units_added "$log")
    echo "fuzz: $target: ${executions:-?} executions, ${rate:-?} exec/s, ${added:-?} new units"

    if [ "$status" -ne 0 ]; then
        failed=1
        echo "fuzz: $target FAILED (exit $status); log: $log" >&2
        grep -E "invariant broken|ERROR: |SUMMARY: |runtime error" "$log" | head -n 20 >&2 || true
        found=0
        while IFS= read -r input; do
            found=1
            echo "fuzz: input $input:" >&2
            od -A x -t x1z -v "$input" | head -n 64 >&2
        done < <(find "$artifacts" -type f -newer "$work/started")
        if [ "$found" -eq 0 ]; then
            tail -n 30 "$log" >&2
        fi
    fi
done

exit "$failed"
