#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installer and the uninstaller while the installed program runs, whose file Windows
# neither deletes nor overwrites then. With /S they change nothing and end with exit code 2:
# the uninstaller, the installer of the same and of the next version, and one for another
# folder. Run by hand, the next version's installer asks for the program to be closed and
# upgrades once it is (重试), and its last page starts the new program (运行 Vornask抽签,
# ticked); the uninstaller, cancelled there, leaves all in place; their pages show the
# program's name and version at the bottom. Closed, the program is uninstalled.
#
#   wine_installer_running.sh TEMPLATE_FOLDER SETUP_EXE NEXT_SETUP_EXE NEXT_PROGRAM_EXE
#                             NEXT_VERSION WINDOW_TEXTS_EXE
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
setup="$2" next_setup="$3" next_program="$4" next_version="$5"
WINE_WINDOW_TEXTS="$6"
wine_installer_begin "$1"
other="$WINEPREFIX/drive_c/Other"
running="Vornask抽签 正在运行，请先关闭后再继续。"

wine_run "$setup" /S >"$E2E_DIR/setup.log" 2>&1 || e2e_fail "the installer failed ($?)"
installed="$(wine_installed_state "$INSTALL_FOLDER" "$other")"
wine_launch "$INSTALL_FOLDER/vornask-draw.exe"

# Fails unless every file, the shortcut and the entry are as installed; $1 says what ran.
unchanged() {
    wine_expect_installed "$installed" "$1" "$INSTALL_FOLDER" "$other"
}

# Fails unless the Windows command that follows ends with exit code 2 and changes nothing.
refused() {
    local status=0
    wine_run "$@" >>"$E2E_DIR/refused.log" 2>&1 || status=$?
    [ "$status" -eq 2 ] || e2e_fail "$* ended with $status while the program ran"
    unchanged "$*"
}

# As the list of programs has it. This returns at once and tells nothing: a copy of it in the
# temporary folder, "Un.exe /S _?=FOLDER", does the work.
wine_run_and_wait "$INSTALL_FOLDER/uninstall.exe" /S >"$E2E_DIR/uninstall.log" 2>&1 || true
unchanged "uninstall.exe /S"
# That copy's exit code. wine would quote the folder (it has a blank), and the uninstaller
# takes no quotes after _?=, so a batch file (in code page 936) runs it.
cp "$INSTALL_FOLDER/uninstall.exe" "$WINEPREFIX/drive_c/un.exe"
printf '@C:\\un.exe /S _?=%s\r\n@exit %%ERRORLEVEL%%\r\n' "$INSTALL_DIR" |
    iconv -f UTF-8 -t GBK >"$WINEPREFIX/drive_c/un.bat"
refused cmd /c 'C:\un.bat'
refused "$setup" /S
refused "$next_setup" /S
# The earlier installation would go first, and it is the one running.
refused "$setup" /S '/D=C:\Other'

# By hand, the next version. Its pages carry its own name, not the installer maker's.
wine_run "$next_setup" >"$E2E_DIR/next.log" 2>&1 &
next_pid=$!
wine_wait_for_text $'\t'"Vornask抽签 $next_version"
texts="$(wine_window_texts)"
grep -q Nullsoft <<<"$texts" && e2e_fail "the installer shows: $texts"
wine_press '下一步(&N) >'
wine_press '安装(&I)'
wine_wait_for_text $'\t'"$running"
texts="$(wine_window_texts)"
grep -qxF $'\t重试(&R)' <<<"$texts" && grep -qxF $'\t取消' <<<"$texts" ||
    e2e_fail "not 重试 and 取消 to choose from: $texts"
unchanged "the installer asking"
# Above the installer's window, which may cover 退出.
xdotool windowraise "$E2E_WINDOW"
e2e_quit
wine_press '重试(&R)'
wine_wait_for_text $'\t运行 Vornask抽签'
wine_press '完成(&F)'
wait "$next_pid" || e2e_fail "the installer, once the program was closed, ended with $?"
version="$(wine_installed_value DisplayVersion)"
[ "$version" = "$next_version" ] || e2e_fail "the list of programs shows version $version"
cmp -s "$next_program" "$INSTALL_FOLDER/vornask-draw.exe" ||
    e2e_fail "the program is not the one of version $next_version"
installed="$(wine_installed_state "$INSTALL_FOLDER" "$other")"
# Started from the last page, by Explorer: not a process of this script's.
E2E_PID=""
E2E_WINDOW="$(vornask_wait_for_window 'Vornask' 30)" || e2e_fail "the last page started nothing"
caption="$(xdotool getwindowname "$E2E_WINDOW")"
[ "$caption" = "$E2E_CAPTION" ] || e2e_fail "the last page started '$caption'"

# The uninstaller by hand, cancelled when it asks: it ends at once.
wine_run_and_wait "$INSTALL_FOLDER/uninstall.exe" >>"$E2E_DIR/uninstall.log" 2>&1 &
uninstall_pid=$!
wine_wait_for_text $'\t'"Vornask抽签 $next_version"
wine_press '卸载(&U)'
wine_wait_for_text $'\t'"$running"
wine_press '取消'
wait "$uninstall_pid" || e2e_fail "the uninstaller did not end when cancelled"
unchanged "the uninstaller, cancelled"

# Closed, it goes.
e2e_click Command7 # 退出
wait_until 10 wine_program_ended || e2e_fail "退出 did not end the program"
wine_uninstall_completely "$INSTALL_FOLDER"
echo "PASS: while the program ran nothing changed, exit code 2 with /S; upgraded to" \
    "$next_version once it was closed, which its last page started; uninstalled then"
