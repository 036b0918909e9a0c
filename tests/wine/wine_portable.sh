#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The portable program, unpacked from its zip as onto a USB stick: caption and client area of
# the main window; draw, add the name twice, export: the file beside the .exe holds that name
# twice in GBK (code page 936) with CR LF; 退出 ends the program. Beside the program, the
# teachers' guide as it is written, its name stored in code page 936 as Explorer on Chinese
# Windows reads it.
#
#   wine_portable.sh TEMPLATE_FOLDER ZIP ROSTER_NAMES (the entries compiled in, one a line) GUIDE
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
roster_names="$3" guide="$4"
wine_portable_begin "$1" "$2"
stored="$(basename "$E2E_DIR")/$(printf 使用说明 | iconv -f UTF-8 -t GBK).txt"
LC_ALL=C unzip -Z1 "$2" | LC_ALL=C grep -xF "$stored" >/dev/null ||
    e2e_fail "the zip holds no guide named in code page 936: $(unzip -Z1 "$2")"
cmp "$guide" "$E2E_DIR/使用说明.txt" || e2e_fail "the guide beside the program is not $guide"
wine_launch "$E2E_DIR/vornask-draw.exe"

caption="$(xdotool getwindowname "$E2E_WINDOW")"
[ "$caption" = "$E2E_CAPTION" ] || e2e_fail "caption is '$caption'"
size="$(e2e_expect_design_size "$E2E_WINDOW" Form1)"

e2e_draw_add_export "$E2E_DIR" "$roster_names"

e2e_quit
echo "PASS: the guide beside it; '$caption' at $size; exported '$E2E_NAME' twice in GBK ($E2E_LINE); ended on 退出"
