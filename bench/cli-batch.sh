#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Wall time and peak memory of tarvik-cli on a generated AGS4 file of 10,000
# boreholes of 30 m (Aoki-Velloso and Décourt-Quaresma, CSV out), against the
# goals of 1 s and 200 MB, which were set for those two methods. The file is generated with awk from a fixed seed: every borehole has
# strata of 1 to 5 m with one of eight descriptions and an SPT test in every
# metre (top at i - 0.5 m for layer i).
#
# Usage: bench/cli-batch.sh
#   BOREHOLES=10000 DEPTH=30   size of the generated file
#   RUNS=5                     measured runs (after one unmeasured run)
#   BUILD_DIR=build/bench      release tree to configure and build (or reuse)
#   SKIP_BUILD=1               take BUILD_DIR/cli/tarvik-cli as it is
#   CLI_BIN                    another binary to measure
#   FORMAT=csv                 --format of the measured runs
#   METHODS=av,dq              --method of the measured runs (all: every method)
# hyperfine, when installed, adds its own statistics of the wall time.
set -euo pipefail

cd "$(dirname "$0")/.."

BOREHOLES=${BOREHOLES:-10000}
DEPTH=${DEPTH:-30}
RUNS=${RUNS:-5}
BUILD_DIR=${BUILD_DIR:-build/bench}
SKIP_BUILD=${SKIP_BUILD:-0}
FORMAT=${FORMAT:-csv}
METHODS=${METHODS:-av,dq}
GOAL_S=1
GOAL_MB=200

# /usr/bin/time comes with the packages of scripts/setup.sh.
if [ ! -x /usr/bin/time ]; then
    bash scripts/setup.sh
fi

if [ "$SKIP_BUILD" != 1 ]; then
    cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DTARVIK_BUILD_TESTS=OFF \
        -DTARVIK_BUILD_BENCHMARKS=ON >/dev/null
    cmake --build "$BUILD_DIR" --parallel 2 --target tarvik-cli >/dev/null
fi
CLI_BIN=${CLI_BIN:-$BUILD_DIR/cli/tarvik-cli}
if [ ! -x "$CLI_BIN" ]; then
    echo "cli-batch: $CLI_BIN is missing" >&2
    exit 1
fi

# awk writes numbers as the locale does ("6,00" under pt_BR): the generated
# file and the summary are in the C locale whatever the caller's.
export LC_ALL=C

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ags=$work/batch.ags

awk -v n="$BOREHOLES" -v depth="$DEPTH" 'BEGIN {
    srand(20240611)
    nd = split("Firm brown sandy CLAY|Soft grey silty CLAY|Medium dense silty SAND|" \
               "Dense SAND|Stiff CLAY|Loose clayey SAND|Firm sandy SILT|Grey clayey SILT", d, "|")
    printf "\"GROUP\",\"PROJ\"\r\n\"HEADING\",\"PROJ_ID\",\"PROJ_NAME\"\r\n"
    printf "\"UNIT\",\"\",\"\"\r\n\"TYPE\",\"ID\",\"X\"\r\n\"DATA\",\"B1\",\"Batch\"\r\n\r\n"
    printf "\"GROUP\",\"LOCA\"\r\n\"HEADING\",\"LOCA_ID\"\r\n\"UNIT\",\"\"\r\n\"TYPE\",\"ID\"\r\n"
    for (b = 1; b <= n; b++)
        printf "\"DATA\",\"BH%05d\"\r\n", b
    printf "\r\n\"GROUP\",\"GEOL\"\r\n"
    printf "\"HEADING\",\"LOCA_ID\",\"GEOL_TOP\",\"GEOL_BASE\",\"GEOL_DESC\"\r\n"
    printf "\"UNIT\",\"\",\"m\",\"m\",\"\"\r\n\"TYPE\",\"ID\",\"2DP\",\"2DP\",\"X\"\r\n"
    for (b = 1; b <= n; b++) {
        top = 0
        while (top < depth) {
            base = top + 1 + int(rand() * 5)
            if (base > depth) base = depth
            printf "\"DATA\",\"BH%05d\",\"%.2f\",\"%.2f\",\"%s\"\r\n", b, top, base, d[1 + int(rand() * nd)]
            top = base
        }
    }
    printf "\r\n\"GROUP\",\"ISPT\"\r\n\"HEADING\",\"LOCA_ID\",\"ISPT_TOP\",\"ISPT_NVAL\"\r\n"
    printf "\"UNIT\",\"\",\"m\",\"\"\r\n\"TYPE\",\"ID\",\"2DP\",\"0DP\"\r\n"
    for (b = 1; b <= n; b++)
        for (i = 1; i <= depth; i++)
            printf "\"DATA\",\"BH%05d\",\"%.2f\",\"%d\"\r\n", b, i - 0.5, 2 + int(rand() * (i + 10))
}' >"$ags"

args=(--pile precast --diameter 0.4 --method "$METHODS" --format "$FORMAT" -o "$work/out" "$ags")
echo "tarvik-cli: $CLI_BIN"
echo "input: $BOREHOLES boreholes x $DEPTH m, $(($(stat -c %s "$ags") / 1024)) KiB of AGS4"

"$CLI_BIN" "${args[@]}" # unmeasured: disk cache; also shows any refusal
echo "output: $(($(wc -l <"$work/out") - 1)) result rows, $(($(stat -c %s "$work/out") / 1024)) KiB"

: >"$work/runs.txt"
for _ in $(seq "$RUNS"); do
    /usr/bin/time -f "%e %M" -o "$work/time.txt" "$CLI_BIN" "${args[@]}"
    tail -n 1 "$work/time.txt" >>"$work/runs.txt"
done
echo "  run   wall s   peak RSS KiB"
awk '{ printf "  %3d   %6.2f   %12d\n", NR, $1, $2 }' "$work/runs.txt"
sort -g -k 1,1 "$work/runs.txt" | awk -v gs="$GOAL_S" -v gm="$GOAL_MB" '
    { t[NR] = $1; if ($2 > m) m = $2 }
    END {
        med = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
        printf "median wall %.2f s (goal < %g s: %s), peak RSS %.1f MiB (goal < %d MB: %s)\n",
               med, gs, med < gs ? "met" : "MISSED", m / 1024, gm,
               m * 1024 < gm * 1000 * 1000 ? "met" : "MISSED"
    }'

if command -v hyperfine >/dev/null 2>&1; then
    hyperfine --warmup 1 --runs "$RUNS" "$(printf '%q ' "$CLI_BIN" "${args[@]}")"
fi
