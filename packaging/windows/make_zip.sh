#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes the portable zip: a folder holding the program, the class list and the teachers' guide
# beside it.
#
#   make_zip.sh <zip> <folder name> <vornask-draw.exe> <Vornask名单.txt> <使用说明.txt>
#
# The Chinese names are stored in code page 936, without the zip's UTF-8 flag: Explorer on
# Chinese Windows reads the names of a zip in its own code page, and the one of Windows 7 knows
# no other, so a UTF-8 name would unpack as a garbled one (the program would never find its
# class list).
set -euo pipefail
zip="$(realpath -m "$1")" folder="$2" exe="$3" list="$4" guide="$5"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/$folder"
cp "$exe" "$stage/$folder/vornask-draw.exe"
# "Vornask名单.txt": 名 is C3 FB and 单 is B5 A5 in code page 936.
cp "$list" "$stage/$folder/Vornask$(printf '\xc3\xfb\xb5\xa5').txt"
# "使用说明.txt": 使 CA B9, 用 D3 C3, 说 CB B5, 明 C3 F7.
cp "$guide" "$stage/$folder/$(printf '\xca\xb9\xd3\xc3\xcb\xb5\xc3\xf7').txt"
rm -f "$zip.new"
(cd "$stage" && LC_ALL=C zip -q -X -r -9 "$zip.new" "$folder")
# Deflated again by 7-Zip's deflate (advzip, Debian's advancecomp), 3 % smaller than zip's own
# and still plain deflate, the one method Explorer's zip folders read besides storing; the names
# and their bytes stay as they are. Its higher level takes ten times as long for 25 bytes less.
advzip --recompress -2 --quiet "$zip.new"
mv "$zip.new" "$zip"
