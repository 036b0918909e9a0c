#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The folder given with /D=, in each form an IT department's script writes it. A whole path is
# taken as it is, quoted or not ("/D=C:\A B", /D="C:\A B", /D=C:\A B, a "\" at the end); the
# uninstaller then removes the folders above it that the installer made, once empty, and
# keeps one that was there before or that holds something else. A folder that cannot be used
# (a file, a drive, a path not from its drive letter on, another computer's folder, none, a
# character no folder has, a quote left open) ends the installer with exit code 2 and changes
# nothing; run by hand, it says why.
#
#   wine_installer_target.sh TEMPLATE_FOLDER SETUP_EXE WINDOW_TEXTS_EXE
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
setup="$2"
WINE_WINDOW_TEXTS="$3"
wine_installer_begin "$1"
drive="$WINEPREFIX/drive_c"
cp "$setup" "$drive/setup.exe"
echo "a file, not a folder" >"$drive/afile.txt"

# Runs C:\setup.exe /S with the rest of the line $1 exactly as written, from a batch file (in
# code page 936): wine would quote an argument with blanks or quotes its own way. Prints the
# exit code.
install_with() {
    local status=0
    printf '@C:\\setup.exe /S %s\r\n@exit %%ERRORLEVEL%%\r\n' "$1" |
        iconv -f UTF-8 -t GBK >"$drive/install.bat"
    wine_run cmd /c 'C:\install.bat' >>"$E2E_DIR/setup.log" 2>&1 || status=$?
    echo "$status"
}

# Refused, each with nothing changed: no installation in the usual folder or anywhere else.
nothing="$(wine_installed_state "$INSTALL_FOLDER" "$drive/IT Apps" "$drive/relative")"
for form in '/D=C:\afile.txt' '/D=C:\' '/D=C:' '/D=relative\folder' '/D=\Vornask' '/D=' \
    '/D=\\server\share\Vornask' '"/D=C:\IT Apps\A|B"' '/D=C:\IT Apps\A:B' '"/D=C:\IT Apps\Vornask' \
    '/D="C:\IT Apps\Vornask'; do
    status="$(install_with "$form")"
    [ "$status" -eq 2 ] || e2e_fail "$form: the installer ended with $status, not 2"
    wine_expect_installed "$nothing" "$form" "$INSTALL_FOLDER" "$drive/IT Apps" "$drive/relative"
    [ "$(cat "$drive/afile.txt")" = "a file, not a folder" ] || e2e_fail "$form changed C:\\afile.txt"
    echo "refused: $form"
done

# Taken exactly: installed there, recorded there, and uninstalled with the folder it made.
for form in '"/D=C:\IT Apps\Vornask"' '/D="C:\IT Apps\Vornask"' '/D=C:\IT Apps\Vornask' \
    '/D=C:\IT Apps\Vornask\'; do
    status="$(install_with "$form")"
    [ "$status" -eq 0 ] || e2e_fail "$form: the installer ended with $status"
    [ -f "$drive/IT Apps/Vornask/vornask-draw.exe" ] ||
        e2e_fail "$form: not installed into C:\\IT Apps\\Vornask: $(ls -A "$drive")"
    [ ! -e "$INSTALL_FOLDER" ] || e2e_fail "$form: installed into $INSTALL_DIR as well"
    location="$(wine_installed_value InstallLocation)"
    [ "$location" = 'C:\IT Apps\Vornask' ] || e2e_fail "$form: recorded as $location"
    wine_expect_shortcut "$INSTALL_DESKTOP_SHORTCUT" 'C:\IT Apps\Vornask\vornask-draw.exe'
    wine_uninstall_completely "$drive/IT Apps/Vornask"
    [ ! -e "$drive/IT Apps" ] || e2e_fail "$form: the folder the installer made stayed"
    echo "taken: $form"
done

# A folder that was there before stays, empty as it is; so does a folder the installer made
# once it holds something else, while the empty one below it goes.
mkdir "$drive/Existing"
[ "$(install_with '/D=C:\Existing\Vornask')" -eq 0 ] || e2e_fail "not installed into C:\\Existing"
wine_uninstall_completely "$drive/Existing/Vornask"
[ -d "$drive/Existing" ] || e2e_fail "the folder that was there before went"
[ "$(install_with '/D=C:\Made\Deep\Vornask')" -eq 0 ] || e2e_fail "not installed into C:\\Made"
echo "the teacher's own" >"$drive/Made/notes.txt"
wine_uninstall_completely "$drive/Made/Deep/Vornask"
[ ! -e "$drive/Made/Deep" ] || e2e_fail "the empty folder the installer made stayed"
[ "$(cat "$drive/Made/notes.txt" 2>/dev/null)" = "the teacher's own" ] ||
    e2e_fail "the folder holding something else went"

# By hand, the reason is shown.
status=0
wine_run "$setup" '/D=C:\' >"$E2E_DIR/by-hand.log" 2>&1 &
setup_pid=$!
wine_wait_for_text $'\t无法安装到“C:\\”：不能直接装进磁盘，要写其中的一个文件夹，例如 C:\\Vornask抽签。'
wine_press '确定'
wait "$setup_pid" || status=$?
[ "$status" -eq 2 ] || e2e_fail "by hand, the installer ended with $status after saying why"
wine_expect_installed "$nothing" "by hand" "$INSTALL_FOLDER" "$drive/IT Apps" "$drive/relative"
echo "PASS: every unusable /D= refused with exit code 2, the reason shown by hand; quoted and" \
    "unquoted paths taken exactly; made folders removed, others kept"
