#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installer, as school IT departments roll programs out: /S installs silently into Program
# Files with a Start-menu shortcut and an entry in the list of programs; the installed program
# starts; the uninstaller, silent too, removes all of it.
#
#   wine_installer.sh TEMPLATE_FOLDER SETUP_EXE
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
setup="$2"
wine_e2e_begin "$1"
E2E_DIR="$VORNASK_WINE_DIR/logs"
mkdir -p "$E2E_DIR"

drive="$WINEPREFIX/drive_c"
folder="$drive/Program Files/Vornask抽签"
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Vornask抽签.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\VornaskDraw'

wine_run "$setup" /S >"$E2E_DIR/setup.log" 2>&1 || e2e_fail "the installer failed ($?)"
[ -f "$folder/vornask-draw.exe" ] || e2e_fail "no program in Program Files"
[ -f "$folder/uninstall.exe" ] || e2e_fail "no uninstaller beside the program"
[ -f "$shortcut" ] || e2e_fail "no shortcut in the Start menu"
# reg writes in the console's code page, 936 here.
entry="$(wine_run reg query "$key" /v DisplayName 2>/dev/null | iconv -f GBK -t UTF-8)" ||
    e2e_fail "no entry in the list of programs"
grep -q 'REG_SZ *Vornask抽签' <<<"$entry" || e2e_fail "the list of programs shows: $entry"
uninstall="$(wine_run reg query "$key" /v QuietUninstallString 2>/dev/null | tr -d '\r')"
grep -q 'uninstall.exe" /S' <<<"$uninstall" || e2e_fail "no silent uninstall: $uninstall"

wine_launch "$folder/vornask-draw.exe"
caption="$(xdotool getwindowname "$E2E_WINDOW")"
[ "$caption" = "Vornask抽签 V2.0" ] || e2e_fail "the installed program's caption is '$caption'"
e2e_click_twips 8640 4320 1215 495 # 退出
wine_wait_for_end 退出

# The uninstaller runs from a copy of itself in the temporary folder and returns at once;
# the Wine server ends when that copy has.
wine_run "$folder/uninstall.exe" /S >"$E2E_DIR/uninstall.log" 2>&1 ||
    e2e_fail "the uninstaller failed ($?)"
timeout 120 wineserver -w
[ ! -e "$folder" ] || e2e_fail "Program Files still holds: $(ls -A "$folder")"
[ ! -e "$shortcut" ] || e2e_fail "the shortcut is still in the Start menu"
wine_run reg query "$key" >/dev/null 2>&1 && e2e_fail "the list of programs still has it"
echo "PASS: installed silently, '$caption' started, uninstalled without a trace"
