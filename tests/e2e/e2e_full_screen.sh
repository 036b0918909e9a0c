#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# 全屏显示 on a 1920 x 1080 screen with no window manager: F11 makes the main window cover the
# screen with everything in it grown by one factor, min(1920/665, 1080/456), centred; 抽签
# draws at its new place, the name drawn as large as the factor makes it; Esc puts the window
# back, as large and where it was. With E2E_SCREENSHOT set, the full-screen picture is saved
# there too (docs/form1-fullscreen.png is made so).
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

e2e_display 1920x1080
e2e_start "$1"
e2e_full_screen_round 1920 1080
