#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails unless every function the Windows programs given import is there on Windows 7 SP1, so
# that they start there and do not stop with "entry point not found".
#
#   windows7_imports.sh COMPILER OBJDUMP PROGRAM.exe...
#
# MinGW-w64's headers declare a Windows function only for the Windows versions that have it:
# a function that compiles for Windows 7 (_WIN32_WINNT 0x0601) is one of Windows 7's. The
# DLLs that came after Windows 7 (api-ms-win-*, SHCORE) may not be imported at all, and the
# few functions the headers declare for every version are listed below.
set -euo pipefail
compiler="$1" objdump="$2"
shift 2

# Declared whatever the version asked for, yet missing on Windows 7.
unguarded=(SetCoalescableTimer GetDisplayAutoRotationPreferences
    SetDisplayAutoRotationPreferences CreateDXGIFactory2)

# The headers of the DLLs a Qt program imports from; winsock2.h must come before windows.h.
headers=(winsock2.h ws2tcpip.h windows.h shellapi.h shlobj.h shlwapi.h commdlg.h dwmapi.h
    uxtheme.h imm.h mmsystem.h lm.h userenv.h wtsapi32.h winver.h ole2.h oleauto.h winspool.h
    iphlpapi.h dbghelp.h setupapi.h aclapi.h ntsecapi.h authz.h psapi.h d3d9.h d3d11.h dxgi1_2.h
    dwrite.h)

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for program in "$@"; do
    name="$(basename "$program")"
    failed=0
    # "DLL Name: X" starts a DLL's functions, each a line of its own: address, hint, name.
    "$objdump" -p "$program" | awk '
        /^\tDLL Name: / { dll = $3; next }
        dll != "" && /^\t[0-9a-f]+\t +[0-9]+  [A-Za-z_]/ { print dll, $3 }' >"$work/imports"
    [ -s "$work/imports" ] || {
        echo "FAIL: $name: no imports read (is it a Windows program?)"
        status=1
        continue
    }
    later="$(awk '{ print $1 }' "$work/imports" | sort -u | grep -iE '^(api-ms-win-|shcore\.dll)' ||
        true)"
    if [ -n "$later" ]; then
        echo "FAIL: $name imports DLLs that Windows 7 does not have:" $later
        failed=1
    fi

    # The C runtime is the msvcrt.dll of every Windows since XP, which MinGW-w64 is built for.
    {
        printf '#include <%s>\n' "${headers[@]}"
        awk 'tolower($1) != "msvcrt.dll" { printf "auto use_%d = &%s;\n", NR, $2 }' \
            "$work/imports"
    } >"$work/check.cpp"
    "$compiler" -x c++ -fsyntax-only -fmax-errors=0 -w -D_WIN32_WINNT=0x0601 -DWINVER=0x0601 \
        -DNTDDI_VERSION=0x06010000 -DUNICODE -D_UNICODE "$work/check.cpp" 2>"$work/errors" || true
    missing="$(sed -n "s/.*error: .\([A-Za-z_0-9]*\). was not declared.*/\1/p" "$work/errors" |
        sort -u)"
    other="$(grep 'error:' "$work/errors" | grep -v 'was not declared' || true)"
    if [ -n "$other" ]; then
        echo "FAIL: $name: the check itself did not compile:"
        echo "$other" | head -n 20
        failed=1
    fi
    missing+=$'\n'"$(awk '{ print $2 }' "$work/imports" |
        grep -Fx -f <(printf '%s\n' "${unguarded[@]}") || true)"
    missing="$(grep -v '^$' <<<"$missing" | sort -u || true)"
    if [ -n "$missing" ]; then
        echo "FAIL: $name imports functions that Windows 7 does not have:"
        while read -r function; do
            awk -v f="$function" '$2 == f { print "  " $1 ": " f }' "$work/imports"
        done <<<"$missing"
        failed=1
    fi
    if [ "$failed" -eq 0 ]; then
        echo "$name: all $(wc -l <"$work/imports") imports from" \
            "$(awk '{ print $1 }' "$work/imports" | sort -u | wc -l) DLLs are on Windows 7 SP1"
    else
        status=1
    fi
done
exit "$status"
