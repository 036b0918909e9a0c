#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# 设置 opens the settings window at its design size; 点击下载 hands the download address to the
# Windows shell, which passes it on to the browser: a stand-in on PATH that notes it. A build
# without an address (DOWNLOAD_URL empty or left out) says so in a box instead.
#
#   wine_settings.sh TEMPLATE_FOLDER ZIP [DOWNLOAD_URL]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
url="${3:-}"
wine_portable_begin "$1" "$2"

# Wine's browser launcher tries xdg-open first.
e2e_stand_in_browser "$VORNASK_WINE_DIR/browser"
wine_launch "$E2E_DIR/vornask-draw.exe"

e2e_click Command4 # 设置
form2="$(e2e_wait_for_title "设置")" || e2e_fail "the settings window did not open"
size="$(e2e_expect_design_size "$form2" Form2)"
link="$(e2e_follow_download_link "$form2" "$url")"
echo "PASS: settings window $size; $link"
