#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The portable program with the class as an Excel sheet beside it, as a school's system exports
# one (a title row, a header, 学号 and 性别 beside the names): a name of the sheet is drawn, added
# and exported; an old Excel file (.xls) in its place is named in a message that says what to do,
# and the program ends without its window.
#
#   wine_sheet_class.sh TEMPLATE_FOLDER ZIP WINDOW_TEXTS_EXE
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
WINE_WINDOW_TEXTS="$3"
wine_portable_begin "$1" "$2"
rm "$E2E_DIR/Vornask名单.txt"

e2e_class_names 50 甲 >"$VORNASK_WINE_DIR/fifty.txt"
mapfile -t names <"$VORNASK_WINE_DIR/fifty.txt"
e2e_school_sheet "$E2E_DIR/Vornask名单.xlsx" "${names[@]}"
wine_launch "$E2E_DIR/vornask-draw.exe"
e2e_draw_add_export "$E2E_DIR" "$VORNASK_WINE_DIR/fifty.txt"
e2e_quit
echo "a sheet of 50 beside the program: drew '$E2E_NAME'"

# Excel's old format: never read, and the message says how to save it instead.
mv "$E2E_DIR/Vornask名单.xlsx" "$E2E_DIR/Vornask名单.xls"
timeout --kill-after=10 "$WINE_TIMEOUT" wine "$E2E_DIR/vornask-draw.exe" \
    >"$E2E_DIR/output.log" 2>&1 &
E2E_PID=$!
text="$(e2e_box_text 名单有误)"
grep -qF -- '另存为 .xlsx 或 Unicode 文本（*.txt）' <<<"$text" ||
    e2e_fail "the message says nothing of saving it again: $text"
windows="$(wine_window_texts)"
grep -qF 'Vornask抽签' <<<"$windows" && e2e_fail "the main window opened: $windows"
e2e_dismiss 名单有误
e2e_expect_exit 1
echo "an .xls: named with what to do, no window, status 1"
