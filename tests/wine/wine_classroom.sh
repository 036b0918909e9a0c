#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The portable program in front of a class: a GBK class of five drawn once each with 不重复抽取,
# then the box; Page Down and Page Up as a clicker sends them; 窗口置顶 makes the window
# topmost (WS_EX_TOPMOST), with the settings window and the message boxes still above it.
#
#   wine_classroom.sh TEMPLATE_FOLDER ZIP WINDOW_TEXTS_EXE
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
WINE_WINDOW_TEXTS="$3"
wine_portable_begin "$1" "$2"
list="$E2E_DIR/Vornask名单.txt"
names="$VORNASK_WINE_DIR/five.txt"
caption="$E2E_CAPTION"

# As Notepad saves ANSI on Chinese Windows: GBK with CR LF.
e2e_class_names 5 甲 >"$names"
sed 's/$/\r/' "$names" | iconv -f UTF-8 -t GBK >"$list"
wine_launch "$E2E_DIR/vornask-draw.exe"

e2e_draw_everyone_once "$names"
e2e_clicker_keys "$names"

# The visible windows from the top down, "topmost" after those kept above the others.
stacking() { wine_run "$WINE_WINDOW_TEXTS" stacking | tr -d '\r'; }
# Waits for a window listed exactly as $1: its title, then a tab and "topmost" if it is.
stacked() { stacking | grep -xF -- "$1" >/dev/null; }
wait_for_stacking() {
    wait_until 60 stacked "$1" ||
        e2e_fail "no '$1' among the windows, from the top down: $(stacking | tr '\n' '|')"
}
# Fails unless window $1 is stacked above window $2.
expect_above() {
    local order
    order="$(stacking | cut -f1)"
    awk -v a="$1" -v b="$2" '$0 == a { seen = 1 } $0 == b { exit !seen }' <<<"$order" ||
        e2e_fail "'$1' is not above '$2': $(echo "$order" | tr '\n' '|')"
}

wait_for_stacking "$caption"
e2e_context_menu_entry Label2 "$E2E_MENU_ON_TOP" # 窗口置顶
e2e_main_window_again
wait_for_stacking "$caption"$'\t'topmost
# The box of 导出到txt and the settings window come above it.
e2e_click Command9 # 导出到txt
e2e_wait_for_title 提示 >/dev/null || e2e_fail "no box after 导出到txt"
expect_above 提示 "$caption"
e2e_dismiss 提示
[ "$(e2e_exported_lines)" = "$E2E_NAME" ] ||
    e2e_fail "the list changed with 窗口置顶"
e2e_click Command4 # 设置
e2e_wait_for_title 设置 >/dev/null || e2e_fail "设置 did not open"
expect_above 设置 "$caption"
wait_for_stacking 设置$'\t'topmost
echo "窗口置顶: topmost, with 提示 and 设置 above it"
# 设置 lies over the main window: closed first.
xdotool windowfocus --sync "$(e2e_wait_for_title 设置)" key alt+F4
wait_until 10 e2e_no_window_named '^设置$' || e2e_fail "设置 did not close on Alt+F4"

e2e_context_menu_entry Label2 "$E2E_MENU_ON_TOP"
e2e_main_window_again
wait_for_stacking "$caption"
echo "窗口置顶 off: not topmost"
e2e_quit
