#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every catalogue in translations/ is in sync with the sources
# (lupdate, as `update_translations` runs it, changes nothing) and has no text
# left untranslated, unfinished or vanished. Needs the dev build configured.
set -euo pipefail
cd "$(dirname "$0")/.."

saved=$(mktemp -d)
trap 'cp "$saved"/*.ts translations/ 2>/dev/null; rm -rf "$saved"' EXIT
cp translations/*.ts "$saved"/

cmake --build --preset dev --target update_translations >/dev/null
status=0
for ts in translations/*.ts; do
    name=$(basename "$ts")
    if ! cmp -s "$ts" "$saved/$name"; then
        echo "check-translations: $name is not in sync with the sources; run" \
             "cmake --build --preset dev --target update_translations and translate" >&2
        diff -u "$saved/$name" "$ts" | head -n 40 >&2 || true
        status=1
    fi
    left=$(grep -c -E 'type="(unfinished|vanished|obsolete)"' "$saved/$name" || true)
    if [ "$left" -ne 0 ]; then
        echo "check-translations: $name has $left texts unfinished or no longer used" >&2
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "check-translations: every catalogue in sync and finished"
exit "$status"
