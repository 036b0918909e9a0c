#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes the portable zip: a folder holding the program and the class list beside it.
#
#   make_zip.sh <zip> <folder name> <vornask-draw.exe> <Vornask名单.txt>
#
# The class list's name is stored in code page 936, without the zip's UTF-8 flag: Explorer on
# Chinese Windows reads the names of a zip in its own code page, and the one of Windows 7 knows
# no other, so a UTF-8 name would unpack as a garbled one the program never finds.
set -euo pipefail
zip="$(realpath -m "$1")" folder="$2" exe="$3" list="$4"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/$folder"
cp "$exe" "$stage/$folder/vornask-draw.exe"
# "Vornask名单.txt": 名 is C3 FB and 单 is B5 A5 in code page 936.
cp "$list" "$stage/$folder/Vornask$(printf '\xc3\xfb\xb5\xa5').txt"
rm -f "$zip.new"
(cd "$stage" && LC_ALL=C zip -q -X -r -9 "$zip.new" "$folder")
mv "$zip.new" "$zip"
