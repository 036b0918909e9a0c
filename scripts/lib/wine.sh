# SPDX-License-Identifier: MIT
# Wine prefixes that behave like a Simplified Chinese Windows: ANSI code page 936 and the
# system fonts 宋体, 黑体 and 等线 standing for installed Chinese faces. Nothing outside the
# given folders is touched: the locale is compiled into a folder of its own (LOCPATH).
#
# Which Windows: VORNASK_WINE_WINDOWS is win10 (64-bit Windows 10, the default) or win7 (32-bit
# Windows 7, as on many classroom PCs); VORNASK_WINE_SCALE is the screen's scale in percent,
# 100 (the default), 150 or 200. A template prefix is made once for each, and each run then
# gets a copy of its own.

# The screen's scale in percent asked for.
vornask_wine_scale() {
    echo "${VORNASK_WINE_SCALE:-100}"
}

# The name of the kind of prefix asked for, as win7-150; fails on one not known.
vornask_wine_kind() {
    local windows="${VORNASK_WINE_WINDOWS:-win10}" scale
    scale="$(vornask_wine_scale)"
    case "$windows" in win7 | win10) ;; *)
        echo "VORNASK_WINE_WINDOWS must be win7 or win10, not $windows" >&2
        return 1
        ;;
    esac
    case "$scale" in 100 | 150 | 200) ;; *)
        echo "VORNASK_WINE_SCALE must be 100, 150 or 200, not $scale" >&2
        return 1
        ;;
    esac
    echo "$windows-$scale"
}

# Windows 7 as a 32-bit system, Windows 10 as a 64-bit one (the 32-bit program runs on both).
vornask_wine_arch() {
    if [ "${VORNASK_WINE_WINDOWS:-win10}" = win7 ]; then echo win32; else echo win64; fi
}

# Environment for every Wine process below $1 (a folder holding the locale). The locale is
# Simplified Chinese unless VORNASK_WINE_LOCALE names another (C: English, code page 1252).
vornask_wine_env() {
    export LOCPATH="$1/locale"
    local locale="${VORNASK_WINE_LOCALE:-zh_CN.UTF-8}"
    # This shell cannot load that locale itself (it read LOCPATH at its start); only the
    # programs it starts need it.
    { export LANG="$locale" LC_ALL="$locale"; } 2>/dev/null
    export WINEDEBUG="${WINEDEBUG:--all}" WINEARCH="$(vornask_wine_arch)"
    # No offer to install Mono or Gecko, which would wait for a click.
    export WINEDLLOVERRIDES="mscoree,mshtml="
}

# The registry entries: Chinese faces under the Windows names, the face of the system's dialogs
# and message boxes (MS Shell Dlg) as Chinese Windows has it, 宋体, the screen's scale (96
# pixels an inch at 100 %), and no crash dialog (it would wait for a click forever).
vornask_wine_registry() {
    local dpi=$((96 * $(vornask_wine_scale) / 100))
    cat <<EOF
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"宋体"="Noto Serif CJK SC"
"新宋体"="Noto Serif CJK SC"
"黑体"="Noto Sans CJK SC"
"等线"="Noto Sans CJK SC"

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]
"MS Shell Dlg"="宋体"

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Control Panel\Desktop]
"LogPixels"=dword:$(printf '%08x' "$dpi")
EOF
}

# Compiles the Simplified Chinese locale into $1/locale unless it is there; one caller at a time.
vornask_wine_locale() {
    local base="$1" lock
    mkdir -p "$base"
    exec {lock}>"$base/locale.lock"
    flock "$lock"
    if [ ! -f "$base/locale/.complete" ]; then
        rm -rf "$base/locale"
        mkdir -p "$base/locale"
        localedef -i zh_CN -f UTF-8 "$base/locale/zh_CN.UTF-8" 2>/dev/null ||
            [ -f "$base/locale/zh_CN.UTF-8/LC_CTYPE" ]
        touch "$base/locale/.complete"
    fi
    exec {lock}>&-
}

# Makes the template prefix of the kind asked for, $1/template-KIND, unless it is there; one
# caller at a time. Prints its folder.
vornask_wine_template() {
    local base="$1" kind lock
    kind="$(vornask_wine_kind)"
    local template="$base/template-$kind"
    vornask_wine_locale "$base"
    exec {lock}>"$template.lock"
    flock "$lock"
    if [ ! -f "$template/.complete" ]; then
        rm -rf "$template" "$template.home"
        mkdir -p "$template.home"
        (
            vornask_wine_env "$base"
            export WINEPREFIX="$template" HOME="$template.home"
            timeout 180 wineboot -i >/dev/null 2>&1
            timeout 60 wine winecfg -v "${VORNASK_WINE_WINDOWS:-win10}" >/dev/null 2>&1
            # As the program will find it: Windows 7 SP1 is 6.1.7601, Windows 10 is 10.0.
            local expected=10.0. found
            [ "${VORNASK_WINE_WINDOWS:-win10}" = win7 ] && expected=6.1.7601
            found="$(timeout 60 wine cmd /c ver 2>/dev/null | tr -d '\r')"
            grep -qF "$expected" <<<"$found" || {
                echo "The Wine prefix is not ${VORNASK_WINE_WINDOWS:-win10}: $found" >&2
                exit 1
            }
            vornask_wine_registry | iconv -f UTF-8 -t UTF-16 >"$template.reg"
            timeout 60 wine regedit /S "$template.reg" >/dev/null 2>&1
            timeout 60 wineserver -w
            vornask_wine_forget_server
        ) || {
            exec {lock}>&-
            return 1
        }
        # The user folders are links into the home folder; make them folders of the prefix.
        local folder
        for folder in "$template"/drive_c/users/*/*; do
            if [ -L "$folder" ]; then
                rm "$folder"
                mkdir "$folder"
            fi
        done
        touch "$template/.complete"
    fi
    exec {lock}>&-
    echo "$template"
}

# Copies the prefix $1 to $2. Its programs, libraries and tables (700 MB, which nothing
# writes) are shared through hard links; every other file, the registry and the .ini files
# among them, is a copy of its own, so nothing a run writes reaches the template.
vornask_wine_copy() {
    cp -al "$1" "$2"
    # Where the template's server kept its socket; this prefix's server chooses its own.
    rm -f "$2/wineserver"
    find "$2" -type f ! \( -iname '*.dll' -o -iname '*.exe' -o -iname '*.nls' -o -iname '*.sys' \
        -o -iname '*.drv' -o -iname '*.ocx' -o -iname '*.cpl' -o -iname '*.acm' -o -iname '*.tlb' \
        -o -iname '*.ax' -o -iname '*.com' \) -exec sh -c \
        'for f; do cp -p "$f" "$f.copy" && mv -f "$f.copy" "$f"; done' sh {} +
}

# Sets up a prefix of its own in a new temporary folder (VORNASK_WINE_DIR) and the environment
# to use it; $1 is the folder of the template. vornask_wine_end ends its server and removes it.
vornask_wine_begin() {
    local base="$1" template
    template="$(vornask_wine_template "$base")" || return 1
    VORNASK_WINE_DIR="$(mktemp -d)"
    vornask_wine_copy "$template" "$VORNASK_WINE_DIR/prefix"
    mkdir -p "$VORNASK_WINE_DIR/home"
    vornask_wine_env "$base"
    export WINEPREFIX="$VORNASK_WINE_DIR/prefix" HOME="$VORNASK_WINE_DIR/home"
}

vornask_wine_end() {
    [ -n "${VORNASK_WINE_DIR:-}" ] || return 0
    timeout 30 wineserver -k 2>/dev/null || true
    timeout 30 wineserver -w 2>/dev/null || true
    vornask_wine_forget_server
    rm -rf "$VORNASK_WINE_DIR"
    VORNASK_WINE_DIR=""
}

# Removes the socket folder of the ended Wine server of WINEPREFIX, which Wine leaves behind:
# server-<device>-<inode> in the folder the prefix's file "wineserver" names under /tmp.
vornask_wine_forget_server() {
    local name="" device inode
    [ -f "$WINEPREFIX/wineserver" ] && name="$(cat "$WINEPREFIX/wineserver")"
    [[ $name =~ ^wine-[A-Za-z0-9]+$ ]] || return 0
    read -r device inode < <(stat -c '%D %i' "$WINEPREFIX")
    rm -rf "/tmp/$name/server-$device-$(printf '%x' "$inode")"
    rmdir "/tmp/$name" 2>/dev/null || true
    rm -f "$WINEPREFIX/wineserver"
}

# Unpacks the portable program's zip $1 into this prefix's folder, as onto a USB stick, and
# prints the folder the program is in. Fails unless it is given one zip that is there: a
# pattern that matched no file, or several (zips of two versions), is no choice to make here.
vornask_wine_unzip() {
    if [ $# -ne 1 ]; then
        echo "Not one portable zip but $#:$(printf ' %s' "$@"); remove those of other versions" >&2
        return 1
    elif [ ! -f "$1" ]; then
        echo "No portable zip: $1" >&2
        return 1
    fi
    unzip -q "$1" -d "$VORNASK_WINE_DIR/usb"
    # As Explorer on Chinese Windows unpacks it: a name not marked UTF-8 is in code page 936.
    local file name
    for file in "$VORNASK_WINE_DIR"/usb/*/*; do
        name="$(basename "$file")"
        if ! iconv -f UTF-8 -t UTF-8 <<<"$name" >/dev/null 2>&1; then
            mv "$file" "$(dirname "$file")/$(iconv -f CP936 -t UTF-8 <<<"$name")"
        fi
    done
    dirname "$(echo "$VORNASK_WINE_DIR"/usb/*/vornask-draw.exe)"
}
