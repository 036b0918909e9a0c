#!/bin/sh
# SPDX-License-Identifier: MIT
# Regenerates the committed raster icons and the Windows .ico from vornask-draw.svg.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick; the build itself never runs this.
set -eu
cd "$(dirname "$0")"

sizes=$(sed -n 's/^set(VORNASK_ICON_SIZES \(.*\))$/\1/p' icons.cmake)
[ -n "$sizes" ] || { echo "no icon sizes in icons.cmake" >&2; exit 1; }
small=$(mktemp --suffix=.svg)
trap 'rm -f "$small"' EXIT
# The decorative frame line only smears at the smallest sizes.
sed '/<path id="frame"/,/\/>/d' vornask-draw.svg >"$small"

pngs=""
for n in $sizes; do
    out="icons/hicolor/${n}x${n}/apps/vornask-draw.png"
    mkdir -p "$(dirname "$out")"
    src=vornask-draw.svg
    if [ "$n" -le 32 ]; then
        src=$small
    fi
    rsvg-convert --width "$n" --height "$n" --format png --output "$out" "$src"
    pngs="$pngs $out"
done

# shellcheck disable=SC2086 # one argument per size is wanted
convert $pngs vornask-draw.ico
