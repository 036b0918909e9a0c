#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The portable program is unpacked from one zip only: a pattern that matched none, or the zips
# of two versions, are refused with a message, and nothing is unpacked.
#
#   wine_unzip.sh ZIP
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/wine.sh"
zip="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Unpacks what the pattern $2 matches in the folder $1 into a prefix folder of its own, $1/wine;
# prints what vornask_wine_unzip said, its status last.
unzip_case() {
    local status=0
    VORNASK_WINE_DIR="$1/wine"
    mkdir -p "$VORNASK_WINE_DIR"
    # The pattern unquoted, as a caller's glob.
    # shellcheck disable=SC2086
    vornask_wine_unzip $1/$2 2>&1 || status=$?
    echo "status $status"
}

mkdir "$work/one" "$work/none" "$work/two"
cp "$zip" "$work/one/vornask-draw-2.0-windows.zip"
cp "$zip" "$work/two/vornask-draw-2.0-windows.zip"
cp "$zip" "$work/two/vornask-draw-2.1-windows.zip"
pattern='vornask-draw-*-windows.zip'

said="$(unzip_case "$work/one" "$pattern")"
[ "$(tail -n 1 <<<"$said")" = "status 0" ] || fail "one zip was refused: $said"
[ -f "$(head -n 1 <<<"$said")/vornask-draw.exe" ] || fail "one zip unpacked to: $said"
echo "one zip: unpacked into $(head -n 1 <<<"$said")"

# Fails unless the case $1 is refused with a message naming each of the rest, unpacking nothing.
refused() {
    local name="$1" said found
    shift
    said="$(unzip_case "$work/$name" "$pattern")"
    [ "$(tail -n 1 <<<"$said")" = "status 1" ] || fail "$name: not refused: $said"
    for found in "$@"; do
        grep -qF -- "$found" <<<"$said" || fail "$name: the message does not name $found: $said"
    done
    [ -z "$(ls -A "$work/$name/wine")" ] || fail "$name: unpacked $(ls -A "$work/$name/wine")"
    echo "$name: refused: $(head -n 1 <<<"$said")"
}
refused none "$work/none/$pattern"
refused two "$work/two/vornask-draw-2.0-windows.zip" "$work/two/vornask-draw-2.1-windows.zip"
echo "PASS: one zip unpacked, none and two refused"
