#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installer, as school IT departments roll programs out: /S installs silently into Program
# Files, the teachers' guide beside the program, with a Start-menu folder holding shortcuts to
# both, a shortcut on the desktop and an entry in the list of programs, replacing an earlier
# installation of the 64-bit program, and starts nothing; the installed program starts for a
# user who cannot write there and exports to that user's Documents; the uninstaller, silent
# too, removes all of it.
#
#   wine_installer.sh TEMPLATE_FOLDER SETUP_EXE GUIDE
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
setup="$2" guide="$3"
if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
    echo "SKIP: needs root to install for all users and to act as a normal user"
    exit 77
fi
wine_installer_begin "$1"
folder="$INSTALL_FOLDER"

# On 64-bit Windows, an installation of the 64-bit program that version 2.0 was at first: its
# folder in the Program Files of 64-bit programs, its shortcut and its entry in their registry
# view. It goes, so that there is one installation, in the list of programs once.
if [ "$WINEARCH" = win64 ]; then
    earlier="$WINEPREFIX/drive_c/Program Files/Vornask抽签"
    # Its shortcut was in the Start menu itself, not in a folder.
    earlier_shortcut="$(dirname "$INSTALL_START_MENU")/Vornask抽签.lnk"
    mkdir -p "$earlier" "$(dirname "$earlier_shortcut")"
    echo "64-bit program" >"$earlier/vornask-draw.exe"
    echo "64-bit uninstaller" >"$earlier/uninstall.exe"
    echo "64-bit shortcut" >"$earlier_shortcut"
    for value in DisplayName:'Vornask抽签' InstallLocation:'C:\Program Files\Vornask抽签'; do
        wine_run reg add "$INSTALL_KEY" /v "${value%%:*}" /d "${value#*:}" /reg:64 /f \
            >/dev/null 2>&1 || e2e_fail "cannot record the 64-bit installation"
    done
fi

wine_run "$setup" /S >"$E2E_DIR/setup.log" 2>&1 || e2e_fail "the installer failed ($?)"
if [ "$WINEARCH" = win64 ]; then
    [ ! -e "$earlier" ] || e2e_fail "the 64-bit installation stayed: $(ls -A "$earlier")"
    [ ! -e "$earlier_shortcut" ] || e2e_fail "the 64-bit installation's shortcut stayed"
    ! wine_run reg query "$INSTALL_KEY" /reg:64 >/dev/null 2>&1 ||
        e2e_fail "the 64-bit installation stayed in the list of programs"
fi
[ -f "$folder/vornask-draw.exe" ] || e2e_fail "no program in $INSTALL_DIR"
[ -f "$folder/uninstall.exe" ] || e2e_fail "no uninstaller beside the program"
wine_expect_shortcut "$INSTALL_SHORTCUT" "$INSTALL_DIR\vornask-draw.exe"
wine_expect_shortcut "$INSTALL_DESKTOP_SHORTCUT" "$INSTALL_DIR\vornask-draw.exe"
wine_expect_shortcut "$INSTALL_GUIDE_SHORTCUT" "$INSTALL_DIR\使用说明.txt"
cmp "$guide" "$folder/使用说明.txt" || e2e_fail "the guide beside the program is not $guide"
# Nothing started: the last page, which offers to, is not shown with /S.
wine_program_running && e2e_fail "the silent installation started the program"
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
[ "$caption" = "$E2E_CAPTION" ] || e2e_fail "the installed program's caption is '$caption'"
e2e_export_to_documents "$folder" "$WINEPREFIX/drive_c/users/$user/Documents" "$user"
e2e_quit
"${as_user[@]}" timeout 30 wineserver -k
"${as_user[@]}" timeout 30 wineserver -w
wine_hand_over root

# The uninstaller runs from a copy of itself in the temporary folder and returns at once; the
# check waits for that copy.
wine_uninstall_completely "$folder"
echo "PASS: installed silently with the guide and both shortcuts; for $user '$caption' exported to Documents; uninstalled without a trace"
