#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# 设置 opens the settings window at its design size; 点击下载 hands the download address to the
# Windows shell, which passes it on to the browser: a stand-in on PATH that notes it.
#
#   wine_settings.sh TEMPLATE_FOLDER ZIP DOWNLOAD_URL
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
url="$3"
wine_portable_begin "$1" "$2"

# Wine's browser launcher tries xdg-open first.
browser="$VORNASK_WINE_DIR/browser"
mkdir -p "$browser"
cat >"$browser/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$*" >>"$browser/opened"
SCRIPT
chmod +x "$browser/xdg-open"
export PATH="$browser:$PATH"
wine_launch "$E2E_DIR/vornask-draw.exe"

e2e_click Command4 # 设置
form2="$(e2e_wait_for_title "设置")" || e2e_fail "the settings window did not open"
size="$(e2e_expect_design_size "$form2" Form2)"

E2E_WINDOW="$form2"
e2e_click Form2.Label4 # 点击下载
for _ in $(seq 200); do
    [ -s "$browser/opened" ] && break
    sleep 0.1
done
[ -s "$browser/opened" ] || e2e_fail "the browser was not started"
opened="$(cat "$browser/opened")"
[ "$opened" = "$url" ] || e2e_fail "the browser was given '$opened', expected '$url'"
echo "PASS: settings window $size; the shell opened $opened"
