#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installer, as school IT departments roll programs out: /S installs silently into Program
# Files with a Start-menu shortcut and an entry in the list of programs; the installed program
# starts for a user who cannot write there and exports to that user's Documents; the
# uninstaller, silent too, removes all of it.
#
#   wine_installer.sh TEMPLATE_FOLDER SETUP_EXE
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
setup="$2"
if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
    echo "SKIP: needs root to install for all users and to act as a normal user"
    exit 77
fi
wine_installer_begin "$1"
folder="$INSTALL_FOLDER"

wine_run "$setup" /S >"$E2E_DIR/setup.log" 2>&1 || e2e_fail "the installer failed ($?)"
[ -f "$folder/vornask-draw.exe" ] || e2e_fail "no program in $INSTALL_DIR"
[ -f "$folder/uninstall.exe" ] || e2e_fail "no uninstaller beside the program"
[ -f "$INSTALL_SHORTCUT" ] || e2e_fail "no shortcut in the Start menu"
name="$(wine_installed_value DisplayName)" || e2e_fail "no entry in the list of programs"
[ "$name" = "Vornask抽签" ] || e2e_fail "the list of programs shows: $name"
uninstall="$(wine_installed_value QuietUninstallString)"
[ "$uninstall" = "\"$INSTALL_DIR\\uninstall.exe\" /S" ] ||
    e2e_fail "no silent uninstall: $uninstall"

# A teacher without administrator rights starts it: the program's folder belongs to the
# administrator (here root), the rest of the prefix to the user, so the export goes to the
# user's Documents.
timeout 30 wineserver -k
timeout 30 wineserver -w
user=nobody
as_user=(setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups)
wine_hand_over "$user" "$folder"
WINE_AS=("${as_user[@]}")
wine_launch "$folder/vornask-draw.exe"
caption="$(xdotool getwindowname "$E2E_WINDOW")"
[ "$caption" = "Vornask抽签 V2.0" ] || e2e_fail "the installed program's caption is '$caption'"
e2e_export_to_documents "$folder" "$WINEPREFIX/drive_c/users/$user/Documents" "$user"
wine_quit
"${as_user[@]}" timeout 30 wineserver -k
"${as_user[@]}" timeout 30 wineserver -w
wine_hand_over root

# The uninstaller runs from a copy of itself in the temporary folder and returns at once; the
# check waits for that copy.
wine_uninstall_completely "$folder"
echo "PASS: installed silently; for $user '$caption' exported to Documents; uninstalled without a trace"
