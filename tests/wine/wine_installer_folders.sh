#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Where the program is installed, with /S. Only ever one installation: installing into another
# folder (/D=) removes the one there was, and the shortcut and the entry in the list of programs
# lead to the new one. The uninstaller of a copy elsewhere (as an earlier version left behind)
# removes that copy alone, not the installation's shortcut and entry. A program file that
# cannot be removed (here in a folder made immutable) stops the uninstaller and the removal of
# the earlier installation with exit code 2, before the entry or the shortcut goes; run by
# hand, the uninstaller says which file stayed.
#
#   wine_installer_folders.sh TEMPLATE_FOLDER SETUP_EXE WINDOW_TEXTS_EXE
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
setup="$2"
WINE_WINDOW_TEXTS="$3"
wine_installer_begin "$1"
trap 'chattr -i "$INSTALL_FOLDER" 2>/dev/null || true; wine_e2e_stop' EXIT
other="$WINEPREFIX/drive_c/Other"
left="$WINEPREFIX/drive_c/Left"

wine_run "$setup" /S >"$E2E_DIR/setup.log" 2>&1 || e2e_fail "the installer failed ($?)"
installed="$(wine_installed_state "$INSTALL_FOLDER")"
# A folder made immutable takes root and a file system that has such folders; without them
# that part is left out and the rest still runs.
if [ "$(id -u)" -eq 0 ] && command -v chattr >/dev/null &&
    chattr +i "$INSTALL_FOLDER" 2>/dev/null; then
    wine_run_and_wait "$INSTALL_FOLDER/uninstall.exe" /S >"$E2E_DIR/uninstall.log" 2>&1 || true
    wine_expect_installed "$installed" "the uninstaller" "$INSTALL_FOLDER"
    wine_run_and_wait "$INSTALL_FOLDER/uninstall.exe" >>"$E2E_DIR/uninstall.log" 2>&1 &
    uninstall_pid=$!
    wine_press '卸载(&U)'
    wine_wait_for_text $'\t卸载未完成：无法删除 '"$INSTALL_DIR"'\vornask-draw.exe'
    wine_press '确定'
    wait "$uninstall_pid" || e2e_fail "the uninstaller did not end after saying so"
    wine_expect_installed "$installed" "the uninstaller by hand" "$INSTALL_FOLDER"
    status=0
    wine_run "$setup" /S '/D=C:\Other' >>"$E2E_DIR/setup.log" 2>&1 || status=$?
    [ "$status" -eq 2 ] || e2e_fail "the installer into C:\\Other ended with $status"
    [ ! -e "$other/vornask-draw.exe" ] || e2e_fail "the installer put the program into C:\\Other"
    wine_expect_installed "$installed" "the installer into C:\\Other" "$INSTALL_FOLDER"
    chattr -i "$INSTALL_FOLDER"
else
    echo "NOTE: no immutable folder here (root and a file system with them): that part is left out"
fi

wine_run_and_wait "$setup" /S '/D=C:\Other' >>"$E2E_DIR/setup.log" 2>&1 ||
    e2e_fail "the installer into C:\\Other failed ($?)"
[ ! -e "$INSTALL_FOLDER" ] || e2e_fail "$INSTALL_DIR still holds: $(ls -A "$INSTALL_FOLDER")"
[ -f "$other/vornask-draw.exe" ] && [ -f "$other/uninstall.exe" ] ||
    e2e_fail "C:\\Other holds: $(ls -A "$other")"
for value in InstallLocation:'C:\Other' QuietUninstallString:'"C:\Other\uninstall.exe" /S' \
    DisplayIcon:'C:\Other\vornask-draw.exe,0'; do
    data="$(wine_installed_value "${value%%:*}")" || e2e_fail "no entry in the list of programs"
    [ "$data" = "${value#*:}" ] || e2e_fail "the list of programs has ${value%%:*} $data"
done
strings -el "$INSTALL_SHORTCUT" | grep -xF 'C:\Other\vornask-draw.exe' >/dev/null ||
    e2e_fail "the shortcut leads to: $(strings -el "$INSTALL_SHORTCUT")"

installed="$(wine_installed_state "$other")"
cp -a "$other" "$left"
wine_run_and_wait "$left/uninstall.exe" /S >>"$E2E_DIR/uninstall.log" 2>&1 ||
    e2e_fail "the uninstaller of the copy failed ($?)"
[ ! -e "$left" ] || e2e_fail "the copy's folder still holds: $(ls -A "$left")"
wine_expect_installed "$installed" "the copy's uninstaller" "$other"

wine_uninstall_completely "$other"
echo "PASS: a program file that stayed stopped both; installed again into C:\\Other, only" \
    "that installation is left; a copy's uninstaller removed the copy alone"
