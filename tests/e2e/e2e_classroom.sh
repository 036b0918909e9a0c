#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# In front of a class: with 不重复抽取 a class of five is drawn once each and then the box says
# so; Page Down starts and stops a roll and Page Up adds, as a presenter's clicker sends them;
# 窗口置顶 keeps the window above others (_NET_WM_STATE_ABOVE) until switched off.
#
#   e2e_classroom.sh PROGRAM ROSTER_NAMES
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program="$1"
work="$(mktemp -d)"
trap 'e2e_stop; rm -rf "$work"' EXIT

E2E_DIR="$work/program"
mkdir -p "$E2E_DIR"
cp "$program" "$E2E_DIR/vornask-draw"
list="$E2E_DIR/Vornask名单.txt"
e2e_class_names 5 甲 >"$list"
e2e_launch env HOME="$work" "$E2E_DIR/vornask-draw"

e2e_draw_everyone_once "$list"
e2e_clicker_keys "$list"

# 窗口置顶, and off again.
above() { xprop -id "$E2E_WINDOW" _NET_WM_STATE | grep _NET_WM_STATE_ABOVE >/dev/null; }
above && e2e_fail "kept on top before 窗口置顶"
e2e_context_menu_entry Label2 "$E2E_MENU_ON_TOP"
e2e_main_window_again
above || e2e_fail "no _NET_WM_STATE_ABOVE after 窗口置顶: $(xprop -id "$E2E_WINDOW" _NET_WM_STATE)"
# Still the same window: what it holds is kept.
[ "$(e2e_export_lines)" = "$E2E_NAME" ] || e2e_fail "the list changed with 窗口置顶"
e2e_context_menu_entry Label2 "$E2E_MENU_ON_TOP"
e2e_main_window_again
above && e2e_fail "still kept on top after 窗口置顶 was switched off"
echo "窗口置顶: _NET_WM_STATE_ABOVE set, then cleared"
