#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The portable program, unpacked from its zip as onto a USB stick: caption and client area of
# the main window; draw, add the name twice, export: the file beside the .exe holds that name
# twice in GBK (code page 936) with CR LF; 退出 ends the program.
#
#   wine_portable.sh TEMPLATE_FOLDER ZIP ROSTER_NAMES (the entries compiled in, one a line)
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
zip="$2"
roster_names="$3"
wine_e2e_begin "$1"
unzip -q "$zip" -d "$VORNASK_WINE_DIR/usb"
E2E_DIR="$(dirname "$(echo "$VORNASK_WINE_DIR"/usb/*/vornask-draw.exe)")"
wine_launch "$E2E_DIR/vornask-draw.exe"

caption="$(xdotool getwindowname "$E2E_WINDOW")"
[ "$caption" = "Vornask抽签 V2.0" ] || e2e_fail "caption is '$caption'"
size="$(wine_size_of "$E2E_WINDOW")"
[ "$size" = "665x456" ] || e2e_fail "client area is $size, expected 665x456"

e2e_click_twips 3720 5280 2295 855 # 抽签
# The name is really drawn, in dark ink inside the big label (1080, 2040; 4815 x 2295 twips).
screenshot_with_ink "$E2E_WINDOW" "$E2E_DIR/drawn.png" 321x153+72+136
e2e_click_twips 8640 720 1215 495   # 添加标签
e2e_click_twips 1080 2040 4815 2295 # a click on the name adds it too
e2e_click_twips 8640 3120 1215 495  # 导出到txt
e2e_dismiss "提示"

file="$E2E_DIR/Vornask中奖名单.txt"
[ -f "$file" ] || e2e_fail "no export file beside the program: $(ls "$E2E_DIR")"
bytes="$(stat -c %s "$file")"
[ "$bytes" -eq 16 ] || e2e_fail "export has $bytes bytes, expected two lines of 6 bytes + CR LF"
first="$(head -c 8 "$file" | xxd -p)"
second="$(tail -c 8 "$file" | xxd -p)"
[ "$first" = "$second" ] || e2e_fail "the two lines differ: $first / $second"
[ "${first: -4}" = "0d0a" ] || e2e_fail "line does not end in CR LF: $first"
name="$(head -c 6 "$file" | iconv -f GBK -t UTF-8)" || e2e_fail "not GBK: $first"
grep -qxF "$name" "$roster_names" || e2e_fail "'$name' is not a roster entry"

e2e_click_twips 8640 4320 1215 495 # 退出
wine_wait_for_end 退出
echo "PASS: '$caption' at $size; exported '$name' twice in GBK ($first); ended on 退出"
