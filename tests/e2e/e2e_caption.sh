#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program opens its main window with the exact caption, and closes on 退出.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_start "$1"

caption="$(xdotool getwindowname "$E2E_WINDOW")"
[ "$caption" = "$E2E_CAPTION" ] || e2e_fail "caption is '$caption'"

e2e_quit
echo "PASS: caption '$caption', ended on 退出"
