#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A teacher's week with two classes: the built-in class first (its export named as ever), then
# two classes made with 新建班级… and drawn half through with 不重复抽取, each round going into
# its list by itself, each class with its own list and export; closed with 退出 and started
# again, the class in use and both rounds come back. The status line says at each step which
# class is in use, its size and who is left.
#
#   e2e_classes.sh PROGRAM ROSTER_NAMES (the entries compiled in, one a line)
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program="$1"
builtin_names="$2"
work="$(mktemp -d)"
trap 'e2e_stop; rm -rf "$work"' EXIT
export "$E2E_ACCESSIBLE"

e2e_own_program "$program"
e2e_stand_in_editor "$work/editor"

# 抽签 $1 times with 不重复抽取 on: each name goes into the list by itself, and 添加标签 then adds
# nothing more. Fails unless the list holds the $2 entries it held before and the new ones, all
# different and of the class in file $3; leaves them in file $4.
draw_round() {
    local draws="$1" before="$2" names="$3" list="$4"
    for _ in $(seq "$draws"); do e2e_click Command1; done # 抽签
    e2e_click Command5                                     # 添加标签
    wait_until 20 list_holds $((before + draws)) || e2e_fail "after $draws draws the list holds $(wc -l <"$list")"
    [ "$(sort -u "$list" | wc -l)" -eq $((before + draws)) ] || e2e_fail "a name twice: $(tr '\n' ' ' <"$list")"
    [ -z "$(grep -vxFf "$names" "$list")" ] || e2e_fail "not of the class: $(grep -vxFf "$names" "$list")"
}
# Succeeds when the list holds $1 entries, written into $list.
list_holds() {
    e2e_list_items >"$list"
    [ "$(wc -l <"$list")" -eq "$1" ]
}

# Fails unless the export of class $1 ($2: its file name) holds the entries of file $3, in GBK
# with CR LF.
expect_export() {
    local file="$E2E_DIR/$2"
    e2e_export
    [ -f "$file" ] || e2e_fail "no $2 for $1: $(ls "$E2E_DIR")"
    [ "$(grep -c $'\r$' "$file")" -eq "$(wc -l <"$3")" ] || e2e_fail "$2 does not end its lines in CR LF"
    iconv -f GBK -t UTF-8 "$file" | tr -d '\r' | cmp -s - "$3" ||
        e2e_fail "$2 holds: $(iconv -f GBK -t UTF-8 "$file" | tr '\r\n' '  ')"
}

a="初二(3)班" b="初二(5)班"
e2e_class_names 10 甲 >"$work/a.txt"
e2e_class_names 8 乙 >"$work/b.txt"

# No class list yet: the built-in class, said so, and its export named as ever.
e2e_launch_own
e2e_expect_status "示例名单 · 43 人" "at the first start"
e2e_click Command1 # 抽签
e2e_click Command5 # 添加标签
e2e_list_items >"$work/builtin-list.txt"
grep -qxFf "$builtin_names" "$work/builtin-list.txt" || e2e_fail "drew no built-in name"
expect_export 示例名单 Vornask中奖名单.txt "$work/builtin-list.txt"
e2e_click Command2 # 清除列表
echo "no class list: '示例名单 · 43 人', exported to Vornask中奖名单.txt"

# The first class made: its list in the program's folder, drawn half through.
e2e_new_class "$a" 1 "$work/a.txt"
# Made beside the program, holding only the mark of UTF-8, so that Notepad saves it so.
[ "$(tail -n 1 "$work/editor/paths")" = "$E2E_DIR/Vornask名单-$a.txt" ] ||
    e2e_fail "the editor was given $(tail -n 1 "$work/editor/paths")"
[ "$(xxd -p "$work/editor/given")" = efbbbf ] ||
    e2e_fail "the new list held: $(xxd "$work/editor/given" | head -n 2)"
e2e_expect_status "$a · 10 人" "made with 新建班级…"
e2e_context_menu_entry Label2 "$E2E_MENU_WITHOUT_REPEATS" # 不重复抽取
e2e_expect_status "$a · 10 人 · 还剩 10 人" "with 不重复抽取"
draw_round 5 0 "$work/a.txt" "$work/a-round.txt"
e2e_expect_status "$a · 10 人 · 还剩 5 人" "after 5 draws"
[ -s "$E2E_DIR/Vornask记录-$a.txt" ] || e2e_fail "no record of $a: $(ls "$E2E_DIR")"
echo "$a: made, 5 of 10 drawn, each into the list by itself: $(tr '\n' ' ' <"$work/a-round.txt")"

# The second, beside it: its own round, its own export.
e2e_new_class "$b" 1 "$work/b.txt"
e2e_expect_status "$b · 8 人" "made with 新建班级…"
[ -z "$(e2e_list_items)" ] || e2e_fail "the new class shows another's list: $(e2e_list_items | tr '\n' ' ')"
e2e_context_menu_entry Label2 "$E2E_MENU_WITHOUT_REPEATS" # 不重复抽取
draw_round 4 0 "$work/b.txt" "$work/b-round.txt"
e2e_expect_status "$b · 8 人 · 还剩 4 人" "after 4 draws"
expect_export "$b" "Vornask中奖名单-$b.txt" "$work/b-round.txt"
echo "$b: made, 4 of 8 drawn, exported to Vornask中奖名单-$b.txt"

# Back to the first: its list as it was left, and its export.
e2e_class_menu_entry 1
e2e_expect_status "$a · 10 人 · 还剩 5 人" "chosen again"
e2e_list_items | cmp -s - "$work/a-round.txt" || e2e_fail "$a shows another list: $(e2e_list_items | tr '\n' ' ')"
expect_export "$a" "Vornask中奖名单-$a.txt" "$work/a-round.txt"
echo "$a chosen again: its 5 back, exported to Vornask中奖名单-$a.txt"
e2e_quit
# Read as a teacher's Notepad reads it: the mark of UTF-8 first, if any, then lines 名称=值.
sed '1s/^\xEF\xBB\xBF//' "$E2E_DIR/Vornask设置.txt" | grep -xF $'班级='"$a"$'\r' >/dev/null ||
    e2e_fail "the settings do not name $a: $(cat -A "$E2E_DIR/Vornask设置.txt")"

# Started again: the class in use and both rounds come back; nothing was set aside.
e2e_launch_own
e2e_expect_status "$a · 10 人 · 还剩 5 人" "started again"
e2e_list_items | cmp -s - "$work/a-round.txt" || e2e_fail "$a came back as: $(e2e_list_items | tr '\n' ' ')"
e2e_class_menu_entry 2
e2e_expect_status "$b · 8 人 · 还剩 4 人" "$b after the start"
e2e_list_items | cmp -s - "$work/b-round.txt" || e2e_fail "$b came back as: $(e2e_list_items | tr '\n' ' ')"
draw_round 4 4 "$work/b.txt" "$work/b-round.txt"
e2e_expect_status "$b · 8 人 · 还剩 0 人" "$b drawn through"
[ -z "$(e2e_windows_titled 提示)" ] || e2e_fail "a box is open: $(e2e_box_text 提示)"
e2e_quit
printf '%s\n' vornask-draw output.log Vornask设置.txt Vornask中奖名单.txt >"$work/files.txt"
for class in "$a" "$b"; do
    printf '%s\n' "Vornask名单-$class.txt" "Vornask记录-$class.txt" "Vornask中奖名单-$class.txt"
done >>"$work/files.txt"
unexpected="$(ls "$E2E_DIR" | grep -vxFf "$work/files.txt" || true)"
[ -z "$unexpected" ] || e2e_fail "files set aside or left over: $unexpected"
echo "PASS: started again in $a with its 5, $b with its 4 and then drawn through"
