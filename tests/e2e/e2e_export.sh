#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draw, add the name twice, export: the file beside the program holds that name twice, in GBK
# with CR LF, and the roster has it. $1 is the program, $2 its roster's entries, one a line.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
roster_names="$2"
e2e_start "$1"

e2e_click_twips 3720 5280 2295 855 # 抽签
# The name is really drawn, in dark ink inside the big label (1080, 2040; 4815 x 2295 twips).
screenshot_with_ink "$E2E_WINDOW" "$E2E_DIR/drawn.png" 321x153+72+136
e2e_click_twips 8640 720 1215 495  # 添加标签
e2e_click_twips 1080 2040 4815 2295 # a click on the name adds it too
e2e_click_twips 8640 3120 1215 495 # 导出到txt
e2e_dismiss "提示"

file="$E2E_DIR/Vornask中奖名单.txt"
[ -f "$file" ] || e2e_fail "no export file in the program's folder"
size="$(stat -c %s "$file")"
[ "$size" -eq 16 ] || e2e_fail "export has $size bytes, expected two lines of 6 bytes + CR LF"
first="$(head -c 8 "$file" | xxd -p)"
second="$(tail -c 8 "$file" | xxd -p)"
[ "$first" = "$second" ] || e2e_fail "the two lines differ: $first / $second"
[ "${first: -4}" = "0d0a" ] || e2e_fail "line does not end in CR LF: $first"
name="$(head -c 6 "$file" | iconv -f GBK -t UTF-8)" || e2e_fail "not GBK: $first"
grep -qxF "$name" "$roster_names" || e2e_fail "'$name' is not a roster entry"
echo "PASS: exported '$name' twice ($first)"
