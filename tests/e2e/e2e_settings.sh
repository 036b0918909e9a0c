#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# 设置 opens the settings window at its design size; 点击下载 opens the build's download page in
# the browser (a stand-in on PATH that notes it), or, in a build without one, says so in a box.
#
#   e2e_settings.sh PROGRAM ROSTER_NAMES [DOWNLOAD_URL]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
url="${3:-}"
E2E_DIR="$(mktemp -d)"
e2e_stand_in_browser "$E2E_DIR/browser"
cp "$1" "$E2E_DIR/vornask-draw"
e2e_launch "$E2E_DIR/vornask-draw"

e2e_click Command4 # 设置
form2="$(e2e_wait_for_title "设置")" || e2e_fail "the settings window did not open"
size="$(e2e_expect_design_size "$form2" Form2)"
link="$(e2e_follow_download_link "$form2" "$url")"
echo "PASS: settings window $size; $link"
