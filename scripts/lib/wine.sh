# SPDX-License-Identifier: MIT
# Wine prefixes that behave like a Simplified Chinese Windows: ANSI code page 936 and the
# system fonts 宋体, 黑体 and 等线 standing for installed Chinese faces. Nothing outside the
# given folders is touched: the locale is compiled into a folder of its own (LOCPATH).
#
# A template prefix is made once per folder; each run then gets a copy of its own.

# Environment for every Wine process below $1 (a folder holding the locale). The locale is
# Simplified Chinese unless VORNASK_WINE_LOCALE names another (C: English, code page 1252).
vornask_wine_env() {
    export LOCPATH="$1/locale"
    local locale="${VORNASK_WINE_LOCALE:-zh_CN.UTF-8}"
    # This shell cannot load that locale itself (it read LOCPATH at its start); only the
    # programs it starts need it.
    { export LANG="$locale" LC_ALL="$locale"; } 2>/dev/null
    export WINEDEBUG="${WINEDEBUG:--all}" WINEARCH=win64
    # No offer to install Mono or Gecko, which would wait for a click.
    export WINEDLLOVERRIDES="mscoree,mshtml="
}

# The registry entries: Chinese faces under the Windows names, and no crash dialog (it
# would wait for a click forever).
vornask_wine_registry() {
    cat <<'EOF'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"宋体"="Noto Serif CJK SC"
"新宋体"="Noto Serif CJK SC"
"黑体"="Noto Sans CJK SC"
"等线"="Noto Sans CJK SC"

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000
EOF
}

# Makes the template prefix $1/template unless it is there; one caller at a time.
vornask_wine_template() {
    local base="$1" lock
    mkdir -p "$base"
    exec {lock}>"$base/template.lock"
    flock "$lock"
    if [ ! -f "$base/template/.complete" ]; then
        rm -rf "$base/template" "$base/locale"
        mkdir -p "$base/locale" "$base/home"
        localedef -i zh_CN -f UTF-8 "$base/locale/zh_CN.UTF-8" 2>/dev/null ||
            [ -f "$base/locale/zh_CN.UTF-8/LC_CTYPE" ]
        (
            vornask_wine_env "$base"
            export WINEPREFIX="$base/template" HOME="$base/home"
            timeout 180 wineboot -i >/dev/null 2>&1
            vornask_wine_registry | iconv -f UTF-8 -t UTF-16 >"$base/fonts.reg"
            timeout 60 wine regedit /S "$base/fonts.reg" >/dev/null 2>&1
            timeout 60 wineserver -w
            vornask_wine_forget_server
        )
        # The user folders are links into the home folder; make them folders of the prefix.
        local folder
        for folder in "$base"/template/drive_c/users/*/*; do
            if [ -L "$folder" ]; then
                rm "$folder"
                mkdir "$folder"
            fi
        done
        touch "$base/template/.complete"
    fi
    exec {lock}>&-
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
    local base="$1"
    vornask_wine_template "$base"
    VORNASK_WINE_DIR="$(mktemp -d)"
    vornask_wine_copy "$base/template" "$VORNASK_WINE_DIR/prefix"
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
# prints the folder the program is in.
vornask_wine_unzip() {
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
