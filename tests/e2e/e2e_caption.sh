#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program opens its main window with the exact caption, and closes on 退出.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_start "$1"

caption="$(xdotool getwindowname "$E2E_WINDOW")"
[ "$caption" = "Vornask抽签 V2.0" ] || e2e_fail "caption is '$caption'"

e2e_click_twips 8640 4320 1215 495 # 退出
for _ in $(seq 100); do
    kill -0 "$E2E_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$E2E_PID" 2>/dev/null && e2e_fail "the program did not end on 退出"
wait "$E2E_PID" || e2e_fail "the program ended with status $?"
echo "PASS: caption '$caption', ended on 退出"
