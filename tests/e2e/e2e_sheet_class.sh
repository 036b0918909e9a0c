#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The class lists as teachers have them: "Vornask名单.txt.txt", as a rename with the endings
# hidden makes it, is the default class; an Excel sheet beside it, with its title row, its
# header and the columns of the school's export, is a class of its own. Its names are drawn and
# exported as the sheet spells them (the "•" a phone types read as "·"); 编辑名单 opens the
# sheet with the program the system has for it, and the sheet saved there is the class from then on.
#
#   e2e_sheet_class.sh PROGRAM
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program="$1"
work="$(mktemp -d)"
trap 'e2e_stop; rm -rf "$work"' EXIT
export "$E2E_ACCESSIBLE"

e2e_own_program "$program"
e2e_stand_in_editor "$work/editor"

class="初二(3)班"
printf '%s\r\n' 王晓晨 刘一鸣 >"$E2E_DIR/Vornask名单.txt.txt"
e2e_school_sheet "$E2E_DIR/Vornask名单-$class.xlsx" 吴迪 阿布都热合曼·阿布都艾尼 阿依古丽•买买提
printf '%s\n' 吴迪 阿布都热合曼·阿布都艾尼 阿依古丽·买买提 | sort >"$work/expected.txt"

e2e_launch_own
e2e_expect_status "默认名单 · 2 人" "with Vornask名单.txt.txt"
e2e_class_menu_entry 2
e2e_expect_status "$class · 3 人" "the sheet chosen"
echo "Vornask名单.txt.txt is 默认名单; the sheet is $class, of 3 pupils"

# Everyone once, with 不重复抽取: the export holds each as the sheet spells them.
e2e_context_menu_entry Label2 "$E2E_MENU_WITHOUT_REPEATS" # 不重复抽取
for _ in 1 2 3; do e2e_click Command1; done                  # 抽签
e2e_expect_status "$class · 3 人 · 还剩 0 人" "drawn through"
e2e_export
file="$E2E_DIR/Vornask中奖名单-$class.txt"
[ -f "$file" ] || e2e_fail "no export: $(ls "$E2E_DIR")"
iconv -f GBK -t UTF-8 "$file" | tr -d '\r' | sort | cmp -s - "$work/expected.txt" ||
    e2e_fail "the export holds: $(iconv -f GBK -t UTF-8 "$file" | tr '\r\n' '  ')"
echo "drawn through and exported as the sheet spells them: $(tr '\n' ' ' <"$work/expected.txt")"

# 编辑名单: the sheet goes to the system's program for it, which saves another sheet over it.
e2e_school_sheet "$E2E_EDITOR/next.txt" 赵一 钱二 孙三 李四
e2e_context_menu_entry Label2 "$E2E_MENU_EDIT" # 编辑名单
wait_until 30 e2e_box_says 提示 "名单已更新：共 4 人" || e2e_fail "after the sheet was saved: '$text'"
e2e_dismiss 提示
[ "$(tail -n 1 "$E2E_EDITOR/paths")" = "$E2E_DIR/Vornask名单-$class.xlsx" ] ||
    e2e_fail "the sheet was not opened: $(cat "$E2E_EDITOR/paths")"
e2e_expect_status "$class · 4 人 · 还剩 4 人" "the sheet saved again"
echo "编辑名单 opened the sheet; saved with 4 names, it is the class"
e2e_quit
