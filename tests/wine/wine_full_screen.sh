#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# 全屏显示 under Wine on a 1920 x 1080 screen, at the scale the prefix gives Windows: F11 covers
# the screen, everything grown by one factor in screen pixels (at 150 % the program sees
# 1280 x 720 and grows its design 1.58 times, 2.37 in pixels as at 100 %); 抽签 draws at its new
# place; Esc puts the window back as large and where it was.
#
#   wine_full_screen.sh TEMPLATE_FOLDER ZIP
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_display 1920x1080
wine_portable_begin "$1" "$2"
wine_launch "$E2E_DIR/vornask-draw.exe"
e2e_full_screen_round 1920 1080
