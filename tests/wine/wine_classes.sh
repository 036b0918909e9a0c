#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The portable program with two classes made with 新建班级… (named in ASCII letters and digits:
# keys typed into a Wine window under Xvfb give only those), each drawn half through with
# 不重复抽取, each into its own list and its own export, Vornask中奖名单-‹班级›.txt; closed with
# 退出 and started again, the class in use and both rounds come back, beside the program. The
# lists are read through their exports (Qt answers screen readers on Windows through UI
# Automation, which Wine 8 does not carry across processes); the status line, for the same
# reason, by its pixels: the same class in the same state is drawn alike, another unlike.
#
#   wine_classes.sh TEMPLATE_FOLDER ZIP WINDOW_TEXTS_EXE
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
WINE_WINDOW_TEXTS="$3"
wine_portable_begin "$1" "$2"
rm "$E2E_DIR/Vornask名单.txt" # no class list: the built-in class
work="$VORNASK_WINE_DIR"

# The program for .txt files: a batch file that keeps the file it is given as
# C:\editor\given.txt and saves C:\editor\next.txt over it. Wine looks .txt up in
# HKEY_CLASSES_ROOT alone.
editor="$WINEPREFIX/drive_c/editor"
mkdir "$editor"
cat <<'BAT' | sed 's/$/\r/' >"$editor/edit.bat"
@echo off
copy /y "%~1" "%~dp0given.txt" >nul
copy /y "%~dp0next.txt" "%~1" >nul
BAT
wine_run reg add 'HKCR\.txt' /ve /d txtfile /f >/dev/null
wine_run reg add 'HKCR\txtfile\shell\open\command' /ve \
    /d 'C:\windows\system32\cmd.exe /c C:\editor\edit.bat "%1"' /f >/dev/null

# 新建班级… as e2e_new_class does it, the class saved by the batch file in GBK, as Notepad
# saves ANSI.
new_class() {
    local name="$1" before="$2" names="$3" id text
    sed 's/$/\r/' "$names" | iconv -f UTF-8 -t GBK >"$editor/next.txt"
    e2e_class_menu_entry $((before + 1))
    id="$(e2e_wait_for_title 新建班级)" || e2e_fail "新建班级… asked for no name"
    xdotool windowfocus --sync "$id"
    xdotool type --delay 50 "$name"
    xdotool key Return
    wait_until 60 e2e_box_says 提示 "已切换到 $name（共 $(wc -l <"$names") 人）" ||
        e2e_fail "新建班级 $name: the box says '$text'"
    e2e_dismiss 提示
}

# 抽签 $1 times with 不重复抽取 on, then 添加标签 (which adds nothing more); the export of class
# $2 must then hold the $3 names it held before (file $5) and the new ones, all different, of
# the class in file $4; it is left in file $5.
draw_round() {
    local draws="$1" class="$2" before="$3" names="$4" round="$5" export
    for _ in $(seq "$draws"); do e2e_click Command1; done # 抽签
    e2e_click Command5                                     # 添加标签
    export="$(exported "$class")"
    [ "$(wc -l <<<"$export")" -eq $((before + draws)) ] || e2e_fail "$class after $draws draws: $export"
    [ "$before" -eq 0 ] || [ "$(head -n "$before" <<<"$export")" = "$(cat "$round")" ] ||
        e2e_fail "$class: the round before was $(cat "$round"), now $export"
    [ "$(sort -u <<<"$export" | wc -l)" -eq $((before + draws)) ] || e2e_fail "a name twice: $export"
    grep -vxFf "$names" <<<"$export" && e2e_fail "not of $class: $export"
    echo "$export" >"$round"
}

# 导出到txt; prints the lines of the export of class $1, as UTF-8 without CR, and fails unless
# its lines end in CR LF.
exported() {
    local file="$E2E_DIR/Vornask中奖名单-$1.txt"
    [ "$1" = 示例名单 ] && file="$E2E_DIR/Vornask中奖名单.txt"
    e2e_export
    [ -f "$file" ] || e2e_fail "no export of $1: $(ls "$E2E_DIR")"
    [ "$(grep -c $'\r$' "$file")" -eq "$(wc -l <"$file")" ] || e2e_fail "$file: not CR LF"
    iconv -f GBK -t UTF-8 "$file" | tr -d '\r'
}

e2e_class_names 10 甲 >"$work/a.txt"
e2e_class_names 8 乙 >"$work/b.txt"
wine_launch "$E2E_DIR/vornask-draw.exe"
e2e_click Command1 # 抽签
e2e_click Command5 # 添加标签
[ "$(exported 示例名单 | wc -l)" -eq 1 ] || e2e_fail "the built-in class's export is not Vornask中奖名单.txt"
e2e_click Command2 # 清除列表
echo "the built-in class exported to Vornask中奖名单.txt"

# The status line drawn now into $work/status-$1.png, once it is drawn otherwise than in
# $work/status-$2.png, if given.
status_drawn() {
    if [ -z "${2:-}" ]; then
        e2e_control_picture StatusLine "$work/status-$1.png"
    else
        wait_until 20 e2e_control_unlike StatusLine "$work/status-$2.png" "$work/status-$1.png" ||
            e2e_fail "the status line in state $1 is drawn as in state $2"
    fi
}
# Fails unless the status line comes to be drawn as in $work/status-$1.png; $2 says when.
expect_status_drawn() {
    wait_until 20 e2e_control_as StatusLine "$work/status-$1.png" "$work/status-now.png" ||
        e2e_fail "$2: the status line is not drawn as before"
}

status_drawn builtin
new_class 3ban 1 "$work/a.txt"
cmp -s "$E2E_DIR/Vornask名单-3ban.txt" "$editor/next.txt" 2>/dev/null ||
    e2e_fail "Vornask名单-3ban.txt is not where the program writes, or not the class saved"
[ "$(xxd -p "$editor/given.txt")" = efbbbf ] ||
    e2e_fail "the new list held: $(xxd "$editor/given.txt" | head -n 2)"
status_drawn 3ban builtin
e2e_context_menu_entry Label2 "$E2E_MENU_WITHOUT_REPEATS" # 不重复抽取
status_drawn 3ban-on 3ban
draw_round 5 3ban 0 "$work/a.txt" "$work/a-round.txt"
status_drawn 3ban-5 3ban-on
new_class 5ban 1 "$work/b.txt"
status_drawn 5ban 3ban-5
e2e_context_menu_entry Label2 "$E2E_MENU_WITHOUT_REPEATS" # 不重复抽取
draw_round 4 5ban 0 "$work/b.txt" "$work/b-round.txt"
status_drawn 5ban-4 5ban
e2e_class_menu_entry 1 # 3ban
expect_status_drawn 3ban-5 "3ban chosen again"
[ "$(exported 3ban)" = "$(cat "$work/a-round.txt")" ] || e2e_fail "3ban chosen again: $(exported 3ban)"
for class in 3ban 5ban; do
    [ -s "$E2E_DIR/Vornask记录-$class.txt" ] || e2e_fail "no record of $class: $(ls "$E2E_DIR")"
done
e2e_quit
echo "3ban: 5 of 10 drawn, 5ban: 4 of 8, each in its own export"

# Started again: in 3ban with its round; 5ban with its own, drawn through.
wine_launch "$E2E_DIR/vornask-draw.exe"
expect_status_drawn 3ban-5 "started again"
[ "$(exported 3ban)" = "$(cat "$work/a-round.txt")" ] || e2e_fail "3ban came back as: $(exported 3ban)"
e2e_class_menu_entry 2 # 5ban
expect_status_drawn 5ban-4 "5ban after the start"
[ "$(exported 5ban)" = "$(cat "$work/b-round.txt")" ] || e2e_fail "5ban came back as: $(exported 5ban)"
draw_round 4 5ban 4 "$work/b.txt" "$work/b-round.txt"
status_drawn 5ban-8 5ban-4
e2e_quit
unexpected="$(ls "$E2E_DIR" | grep -vxE 'vornask-draw\.exe|使用说明\.txt|output\.log|Vornask设置\.txt|Vornask中奖名单\.txt|Vornask(名单|记录|中奖名单)-[35]ban\.txt' || true)"
[ -z "$unexpected" ] || e2e_fail "files set aside or left over: $unexpected"
echo "PASS: started again in 3ban with its 5, 5ban with its 4, then drawn through"
