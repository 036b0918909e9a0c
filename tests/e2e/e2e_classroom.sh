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

export_lines() {
    e2e_click_twips 8640 3120 1215 495 # 导出到txt
    e2e_dismiss "提示"
    iconv -f GBK -t UTF-8 "$E2E_DIR/Vornask中奖名单.txt" | tr -d '\r'
}

# The picture of a control (twips, as e2e_click_twips) as it is drawn now.
control_picture() {
    import -window "$E2E_WINDOW" -crop "$(($3 / 15))x$(($4 / 15))+$(($1 / 15))+$(($2 / 15))" \
        +repage "$5"
}

E2E_DIR="$work/program"
mkdir -p "$E2E_DIR"
cp "$program" "$E2E_DIR/vornask-draw"
e2e_class_names 5 甲 >"$E2E_DIR/Vornask名单.txt"
e2e_launch env HOME="$work" "$E2E_DIR/vornask-draw"

# 不重复抽取, the second entry of the menu: five draws, five different names, then the box.
e2e_context_menu_entry 1080 2040 4815 2295 2
for _ in 1 2 3 4 5; do
    e2e_click_twips 3720 5280 2295 855 # 抽签
    e2e_click_twips 8640 720 1215 495  # 添加标签
done
e2e_click_twips 3720 5280 2295 855
id="$(e2e_wait_for_title "提示")" || e2e_fail "no box once the whole class was drawn"
xdotool windowfocus --sync "$id"
xdotool key Return
drawn="$(export_lines | sort)"
[ "$drawn" = "$(sort "$E2E_DIR/Vornask名单.txt")" ] ||
    e2e_fail "five draws without repeats gave: $(echo "$drawn" | tr '\n' ' ')"
echo "without repeats: $(echo "$drawn" | tr '\n' ' ')"
e2e_click_twips 8640 1920 1215 495 # 清除列表
e2e_context_menu_entry 1080 2040 4815 2295 2

# The clicker: Page Down starts the roll (开始 becomes 停止) and stops it; Page Up adds.
xdotool windowfocus --sync "$E2E_WINDOW"
control_picture 840 5280 2295 855 "$work/idle.png"
xdotool key Next
sleep 0.3
control_picture 840 5280 2295 855 "$work/rolling.png"
compare -metric AE "$work/idle.png" "$work/rolling.png" null: 2>/dev/null &&
    e2e_fail "Page Down did not start the roll"
xdotool key Next
sleep 0.3
control_picture 840 5280 2295 855 "$work/stopped.png"
compare -metric AE "$work/idle.png" "$work/stopped.png" null: 2>/dev/null ||
    e2e_fail "Page Down again did not stop the roll"
xdotool key Prior
added="$(export_lines)"
grep -qxF "$added" "$E2E_DIR/Vornask名单.txt" || e2e_fail "Page Up added '$added'"
echo "Page Down twice, then Page Up: '$added' added"

# 窗口置顶, the third entry, and off again.
above() { xprop -id "$E2E_WINDOW" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
above && e2e_fail "kept on top before 窗口置顶"
e2e_context_menu_entry 1080 2040 4815 2295 3
e2e_main_window_again
above || e2e_fail "no _NET_WM_STATE_ABOVE after 窗口置顶: $(xprop -id "$E2E_WINDOW" _NET_WM_STATE)"
# Still the same window: what it shows and holds is kept.
[ "$(export_lines)" = "$added" ] || e2e_fail "the list changed with 窗口置顶"
e2e_context_menu_entry 1080 2040 4815 2295 3
e2e_main_window_again
above && e2e_fail "still kept on top after 窗口置顶 was switched off"
echo "窗口置顶: _NET_WM_STATE_ABOVE set, then cleared"
