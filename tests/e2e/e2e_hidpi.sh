#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# At a scale factor of 2 the real program's windows are twice their design size in screen
# pixels, with their captions drawn where the design puts them.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# A screen with room for the main window at twice its size.
e2e_display 2560x1600
export QT_SCALE_FACTOR=2
e2e_start "$1"

size="$(e2e_expect_design_size "$E2E_WINDOW" Form1)"
# 中奖名单 at twice its place.
screenshot_with_ink "$E2E_WINDOW" "$E2E_DIR/form1.png" "$(e2e_control_area Label1)"
shot="$(identify -format '%wx%h' "$E2E_DIR/form1.png")"
[ "$shot" = "$size" ] || e2e_fail "screenshot of the main window is $shot, not $size"

e2e_click Command4 # 设置
form2="$(e2e_wait_for_title "设置")" || e2e_fail "the settings window did not open"
size2="$(e2e_expect_design_size "$form2" Form2)"
screenshot_with_ink "$form2" "$E2E_DIR/form2.png" "$(e2e_control_area Form2.Label4)" # 点击下载
echo "PASS: main window $size, settings window $size2 at scale 2"
