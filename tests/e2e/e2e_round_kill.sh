#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The round kept through a kill: with 不重复抽取 on, 抽签 is pressed fast again and again (each
# draw goes into the list by itself, and into the class's record), and the program is killed
# with SIGKILL at a moment that differs from run to run. Started again, the record reads whole
# (no box, nothing set aside) and gives back every name the list showed before the kill but
# perhaps the last, in its order, and the round goes on from there.
#
#   e2e_round_kill.sh PROGRAM ROSTER_NAMES
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program="$1"
work="$(mktemp -d)"
trap 'kill "${clicks:-}" 2>/dev/null; e2e_stop; rm -rf "$work"' EXIT
export "$E2E_ACCESSIBLE"

e2e_own_program "$program"
e2e_class_names 100 丙 >"$work/class.txt"
sed 's/$/\r/' "$work/class.txt" >"$E2E_DIR/Vornask名单.txt"
# Succeeds when the list shows at least $1 names, written into $work/shown.txt.
list_shows() {
    e2e_list_items >"$work/shown.txt"
    [ "$(wc -l <"$work/shown.txt")" -ge "$1" ]
}

e2e_launch_own
e2e_context_menu_entry Label2 "$E2E_MENU_WITHOUT_REPEATS" # 不重复抽取
e2e_expect_status "默认名单 · 100 人 · 还剩 100 人" "with 不重复抽取"
kept=0
for kill in 1 2 3; do
    # The storm: 30 presses of 抽签, 20 ms apart; killed once the list shows a number of names
    # chosen at random among those it will reach.
    target=$((kept + 1 + RANDOM % 25))
    middle="$(e2e_control_middle Command1)"
    read -r x y <<<"$middle"
    xdotool mousemove --window "$E2E_WINDOW" "$x" "$y" click --repeat 30 --delay 20 1 &
    clicks=$!
    wait_until 60 list_shows "$target" || e2e_fail "the storm left $(wc -l <"$work/shown.txt") names, not $target"
    kill -KILL "$E2E_PID"
    wait "$E2E_PID" 2>/dev/null || true
    E2E_PID=""
    wait "$clicks" 2>/dev/null || true

    e2e_launch_own
    e2e_list_items >"$work/back.txt"
    shown="$(wc -l <"$work/shown.txt")"
    back="$(wc -l <"$work/back.txt")"
    # What was shown, but perhaps its last, comes back in its order; what follows came after.
    head -n $((shown - 1)) "$work/shown.txt" | cmp -s - <(head -n $((shown - 1)) "$work/back.txt") ||
        e2e_fail "kill $kill: the list showed $(tr '\n' ' ' <"$work/shown.txt"); back: $(tr '\n' ' ' <"$work/back.txt")"
    [ "$(sort -u "$work/back.txt" | wc -l)" -eq "$back" ] && [ -z "$(grep -vxFf "$work/class.txt" "$work/back.txt")" ] ||
        e2e_fail "kill $kill: the list came back with names twice or of no class: $(tr '\n' ' ' <"$work/back.txt")"
    e2e_expect_status "默认名单 · 100 人 · 还剩 $((100 - back)) 人" "started again after kill $kill"
    [ -z "$(e2e_windows_titled 提示)" ] || e2e_fail "kill $kill: a box at the start: $(e2e_box_text 提示)"
    # A kill while the record is written leaves the temporary file it was being written to;
    # the record itself is the last one put in place.
    others="$(ls "$E2E_DIR" | grep -vxE 'vornask-draw|output\.log|Vornask(名单|记录|设置)\.txt|Vornask(记录|设置)\.txt\.[A-Za-z0-9]{6}' || true)"
    [ -z "$others" ] || e2e_fail "kill $kill: files set aside or left over: $others"
    echo "kill $kill: the list showed $shown, $back came back"
    kept="$back"
done
echo "PASS: 3 kills in a storm of draws, each list back whole"
