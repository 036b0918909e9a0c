#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The class list of the portable program: the zip holds it beside the .exe as the built-in
# class; a GBK list saved there is drawn from; a faulty one is named in a message and the
# program ends without its window; 编辑名单 opens the list with the program Windows has for
# .txt files, and a list saved there is the class from the next draw on; saved again and again
# with nobody dismissing the box, it keeps one box, naming the last class.
#
#   wine_class_list.sh TEMPLATE_FOLDER ZIP ROSTER_NAMES WINDOW_TEXTS_EXE
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
zip="$2"
builtin_names="$3"
WINE_WINDOW_TEXTS="$4"
wine_portable_begin "$1" "$zip"
list="$E2E_DIR/Vornask名单.txt"
windows_list="Z:${list//\//\\}"

# Unpacked from the zip, beside the program.
[ -f "$list" ] || e2e_fail "the zip holds no class list beside the program: $(unzip -Z1 "$zip")"
e2e_expect_class_list "$list" "$builtin_names"
echo "the zip holds the built-in class as Vornask名单.txt beside the program"

# Saved as Notepad saves ANSI on Chinese Windows: GBK with CR LF.
e2e_class_names 50 甲 >"$VORNASK_WINE_DIR/fifty.txt"
sed 's/$/\r/' "$VORNASK_WINE_DIR/fifty.txt" | iconv -f UTF-8 -t GBK >"$list"
wine_launch "$E2E_DIR/vornask-draw.exe"
e2e_draw_add_export "$E2E_DIR" "$VORNASK_WINE_DIR/fifty.txt"
e2e_quit
echo "a GBK list of 50: drew '$E2E_NAME'"

# Faulty: the message names the list and the line, no main window, status 1 once it is closed.
printf '王小明\r\n李华\r\nTom,Li\r\n' >"$list"
timeout --kill-after=10 "$WINE_TIMEOUT" wine "$E2E_DIR/vornask-draw.exe" \
    >"$E2E_DIR/output.log" 2>&1 &
E2E_PID=$!
text="$(e2e_box_text 名单有误)"
grep -qF -- "$windows_list" <<<"$text" || e2e_fail "the message does not name $windows_list: $text"
grep -q '^第 3 行：' <<<"$text" || e2e_fail "the message does not name line 3: $text"
windows="$(wine_window_texts)"
grep -qF 'Vornask抽签' <<<"$windows" && e2e_fail "the main window opened: $windows"
e2e_dismiss 名单有误
e2e_expect_exit 1
echo "a faulty list: named with its line 3, no window, status 1"

# 编辑名单 with no list: the program writes the class out and hands it to the program for
# .txt files, here a batch file that keeps a copy of the file it is given and saves "Tom Li"
# over it.
rm "$list" "$E2E_DIR/Vornask中奖名单.txt"
editor="$WINEPREFIX/drive_c/editor"
mkdir "$editor"
cat <<'EOF' | sed 's/$/\r/' >"$editor/edit.bat"
@echo off
copy /y "%~1" "%~dp0opened.txt" >nul
>"%~1" echo Tom Li
EOF
# Wine looks .txt up in HKEY_CLASSES_ROOT alone, not in the user's own classes, and this
# prefix maps .txt to nothing yet.
classes='HKCR'
wine_run reg add "$classes\\.txt" /ve /d txtfile /f >/dev/null
wine_run reg add "$classes\\txtfile\\shell\\open\\command" /ve \
    /d 'C:\windows\system32\cmd.exe /c C:\editor\edit.bat "%1"' /f >/dev/null
echo 'Tom Li' >"$VORNASK_WINE_DIR/tom.txt"
wine_launch "$E2E_DIR/vornask-draw.exe"
e2e_context_menu_entry Label2 "$E2E_MENU_EDIT" # 编辑名单
text="$(e2e_box_text 提示)"
grep -qxF '名单已更新：共 1 人' <<<"$text" || e2e_fail "the message after the save: $text"
e2e_expect_class_list "$editor/opened.txt" "$builtin_names"
e2e_dismiss 提示
e2e_draw_add_export "$E2E_DIR" "$VORNASK_WINE_DIR/tom.txt"
e2e_quit
echo "PASS: 编辑名单 wrote the built-in class, the saved list has 1 name; drew '$E2E_NAME'"

# Saved 25 times in a row while the box about the last save is still open: the program
# lives, with one box.
wine_launch "$E2E_DIR/vornask-draw.exe"
e2e_save_storm "$list" 25 "$VORNASK_WINE_DIR/storm.txt"
e2e_draw_add_export "$E2E_DIR" "$VORNASK_WINE_DIR/storm.txt"
e2e_quit
echo "PASS: 25 saves in a row left one box, naming the 27 of the last; drew '$E2E_NAME'"
