#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# At a scale factor of 2 the real program's windows are twice their design size in screen
# pixels, with their captions drawn where the design puts them.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# The size of window $1 in screen pixels, as WxH.
size_of() {
    xdotool getwindowgeometry "$1" | awk '/Geometry:/ { print $2 }'
}

# A screen with room for the main window at twice its size.
e2e_display 2560x1600
export QT_SCALE_FACTOR=2
e2e_start "$1"

size="$(size_of "$E2E_WINDOW")"
[ "$size" = "1330x912" ] || e2e_fail "main window is $size, expected twice 665x456"
# 中奖名单 (Label1 at 6600, 120 twips; 1935 x 615) at twice its place.
screenshot_with_ink "$E2E_WINDOW" "$E2E_DIR/form1.png" 258x82+880+16
shot="$(identify -format '%wx%h' "$E2E_DIR/form1.png")"
[ "$shot" = "1330x912" ] || e2e_fail "screenshot of the main window is $shot"

e2e_click_twips 8640 3720 1215 495 # 设置
form2="$(e2e_wait_for_title "设置")" || e2e_fail "the settings window did not open"
size2="$(size_of "$form2")"
[ "$size2" = "1004x630" ] || e2e_fail "settings window is $size2, expected twice 502x315"
# 点击下载 (Label4 at 1560, 720 twips; 1095 x 375).
screenshot_with_ink "$form2" "$E2E_DIR/form2.png" 146x50+208+96
echo "PASS: main window $size, settings window $size2 at scale 2"
