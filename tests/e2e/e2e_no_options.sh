#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program takes no command line: Qt's own options for a caption, a size or a style sheet
# leave the main window as it is designed.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

E2E_DIR="$(mktemp -d)"
cp "$1" "$E2E_DIR/vornask-draw"
echo '* { background: rgb(255, 0, 0); }' >"$E2E_DIR/red.qss"
e2e_launch "$E2E_DIR/vornask-draw" -qwindowtitle XYZ -qwindowgeometry 300x200+0+0 \
    -stylesheet "$E2E_DIR/red.qss" -title XYZ -geometry 300x200

caption="$(xdotool getwindowname "$E2E_WINDOW")"
[ "$caption" = "$E2E_CAPTION" ] || e2e_fail "caption is '$caption'"
size="$(e2e_expect_design_size "$E2E_WINDOW" Form1)"
# 中奖名单 drawn, so the window is painted.
screenshot_with_ink "$E2E_WINDOW" "$E2E_DIR/form1.png" "$(e2e_control_area Label1)"
ground="$(convert "$E2E_DIR/form1.png" -crop 1x1+4+440 +repage \
    -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:)"
[ "$ground" = "255,255,255" ] || e2e_fail "the window's ground is rgb($ground), not white"
echo "PASS: caption '$caption', $size, white ground, whatever the command line"
