# SPDX-License-Identifier: MIT
# Helpers for driving the Windows program under Wine: the end-to-end helpers of the Linux
# program, with a Wine prefix of this test's own (Simplified Chinese, code page 936) and a time
# limit on every Wine run.
#
# Every script takes the folder of the template prefix as its first argument.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/wine.sh"

# Under Wine the screen's scale is the one the prefix gives Windows (scripts/lib/wine.sh).
e2e_scale_percent() {
    vornask_wine_scale
}

# Seconds a Wine run may take before it is killed: an error box would wait forever.
WINE_TIMEOUT="${VORNASK_WINE_TIMEOUT:-120}"

# A virtual display and a fresh prefix made from the template in $1.
wine_e2e_begin() {
    e2e_display
    trap wine_e2e_stop EXIT
    vornask_wine_begin "$1"
}

# The portable program unpacked from the zip $2 as onto a USB stick, in a fresh prefix made from
# the template in $1: E2E_DIR is the folder it is in.
wine_portable_begin() {
    wine_e2e_begin "$1"
    E2E_DIR="$(vornask_wine_unzip "$2")"
}

wine_e2e_stop() {
    e2e_kill
    vornask_wine_end
    e2e_stop
}

# Runs a Windows program to its end, with the time limit.
wine_run() {
    timeout --kill-after=10 "$WINE_TIMEOUT" wine "$@"
}

# Starts the Windows program $1 (more arguments follow it) and waits for its main window;
# its output goes to E2E_DIR, which must be set. WINE_AS may hold a command that runs it as
# another user.
WINE_AS=()
wine_launch() {
    e2e_launch "${WINE_AS[@]}" timeout --kill-after=10 "$WINE_TIMEOUT" wine "$@"
}

# Gives the prefix to user $1: its folders and its own files, not the libraries it shares
# with the template through hard links (read only) nor the folder $2 and what is in it. Wine
# runs only in a prefix that belongs to the user running it.
wine_hand_over() {
    local user="$1" keep="${2:-}"
    local group
    group="$(id -gn "$user")"
    # The last user's server has ended; the next one makes its socket folder of its own.
    vornask_wine_forget_server
    find "$WINEPREFIX" \( -path "$keep" -prune \) -o \( -type d -o -links 1 \) -print0 |
        xargs -0 chown -h "$user:$group"
    chmod 755 "$VORNASK_WINE_DIR"
    chown "$user:$group" "$VORNASK_WINE_DIR/home"
    # The locale too, which may lie in a folder the user cannot enter.
    if [ "$LOCPATH" != "$VORNASK_WINE_DIR/locale" ]; then
        cp -r "$LOCPATH" "$VORNASK_WINE_DIR/locale"
        export LOCPATH="$VORNASK_WINE_DIR/locale"
    fi
}

# A prefix as wine_e2e_begin makes it, logs in E2E_DIR, and where the installer puts the
# program: INSTALL_FOLDER in the Program Files of 32-bit programs (INSTALL_DIR as Windows names
# it); in the Start menu the folder INSTALL_START_MENU, with INSTALL_SHORTCUT to the program
# and INSTALL_GUIDE_SHORTCUT to the teachers' guide; INSTALL_DESKTOP_SHORTCUT on the desktop of
# all users; INSTALL_KEY the entry in the list of programs (the registry view of 32-bit
# programs).
wine_installer_begin() {
    wine_e2e_begin "$1"
    E2E_DIR="$VORNASK_WINE_DIR/logs"
    mkdir -p "$E2E_DIR"
    if [ "$WINEARCH" = win64 ]; then
        INSTALL_DIR='C:\Program Files (x86)\Vornask抽签'
    else
        INSTALL_DIR='C:\Program Files\Vornask抽签'
    fi
    INSTALL_FOLDER="$WINEPREFIX/drive_c/${INSTALL_DIR#C:\\}"
    INSTALL_FOLDER="${INSTALL_FOLDER//\\//}"
    INSTALL_START_MENU="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
    INSTALL_START_MENU+="/Vornask抽签"
    INSTALL_SHORTCUT="$INSTALL_START_MENU/Vornask抽签.lnk"
    INSTALL_GUIDE_SHORTCUT="$INSTALL_START_MENU/使用说明.lnk"
    INSTALL_DESKTOP_SHORTCUT="$WINEPREFIX/drive_c/users/Public/Desktop/Vornask抽签.lnk"
    INSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\VornaskDraw'
}

# Prints the data of value $1 of the entry in the list of programs; fails without the entry.
wine_installed_value() {
    local out
    out="$(wine_run reg query "$INSTALL_KEY" /v "$1" /reg:32 2>/dev/null)" || return 1
    # reg writes in the console's code page, 936 here.
    iconv -f GBK -t UTF-8 <<<"$out" | tr -d '\r' | sed -n "s/^ *$1 \+REG_[A-Z_]\+ \+//p"
}

# Prints all an installation is made of, to compare before and after: each file below the
# folders given, with its checksum (or that a folder is missing), the shortcuts' checksums and
# the entry in the list of programs.
wine_installed_state() {
    local path
    for path in "$@" "$INSTALL_START_MENU" "$INSTALL_DESKTOP_SHORTCUT"; do
        if [ -e "$path" ]; then
            find "$path" -type f -print0 | sort -z | xargs -0 md5sum
        else
            echo "missing: $path"
        fi
    done
    wine_run reg query "$INSTALL_KEY" /reg:32 2>/dev/null | iconv -f GBK -t UTF-8 | tr -d '\r' ||
        echo "no entry"
}

# Fails unless wine_installed_state of the folders after $2 prints $1; $2 says what ran.
wine_expect_installed() {
    local expected="$1" what="$2" now
    shift 2
    now="$(wine_installed_state "$@")"
    [ "$now" = "$expected" ] ||
        e2e_fail "$what changed the installation: $(diff <(echo "$expected") <(echo "$now"))"
}

# The Wine processes of this prefix, one id a line, sorted.
wine_processes() {
    local pid
    for pid in $(grep -lzxF "WINEPREFIX=$WINEPREFIX" /proc/[0-9]*/environ 2>/dev/null |
        cut -d/ -f3); do
        if [[ "$(readlink "/proc/$pid/exe" 2>/dev/null)" == */wine* ]]; then
            echo "$pid"
        fi
    done | sort
}

# Succeeds while a vornask-draw.exe runs in this prefix, by whomever it was started.
wine_program_running() {
    local pid
    for pid in $(wine_processes); do
        tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep 'vornask-draw\.exe' >/dev/null && return 0
    done
    return 1
}

# Succeeds when no vornask-draw.exe runs in this prefix.
wine_program_ended() {
    ! wine_program_running
}

# Runs a Windows program as wine_run does, then waits for what it started to end as well: the
# uninstaller hands its work to a copy of itself and returns at once. For a prefix in which
# another program goes on running, where wineserver -w would wait for that one too.
wine_run_and_wait() {
    local before status=0
    before="$(wine_processes)"
    wine_run "$@" || status=$?
    wait_until 60 wine_none_but "$before" || e2e_fail "what $1 started did not end"
    return "$status"
}

# Succeeds when no Wine process of this prefix runs but those among the ids $1
# (wine_processes).
wine_none_but() {
    ! comm -13 <(echo "$1") <(wine_processes) | grep . >/dev/null
}

# The texts of the open windows, as window_texts.exe (WINE_WINDOW_TEXTS) prints them: each
# visible top-level window's title, then the texts of its controls, each after a tab.
wine_window_texts() {
    wine_run "$WINE_WINDOW_TEXTS"
}

# Waits for a window or control (a tab, then its text) reading exactly $1.
wine_wait_for_text() {
    local texts
    wait_until 60 wine_reads "$1" || e2e_fail "no window reads '$1'; the windows read: $texts"
}

# Sets the caller's `texts` to wine_window_texts; succeeds when a line of them is $1.
wine_reads() {
    texts="$(wine_window_texts)"
    grep -qxF -- "$1" <<<"$texts"
}

# Clicks the button reading $1 as soon as there is one.
wine_press() {
    wait_until 60 wine_run "$WINE_WINDOW_TEXTS" press "$1" ||
        e2e_fail "no button '$1'; the windows read: $(wine_window_texts)"
}

# Fails unless the shortcut $1 leads to the Windows path $2: a shortcut holds the path of what
# it opens in the ANSI code page (936 here), ended by a zero byte.
wine_expect_shortcut() {
    local path
    path="$(printf '%s' "$2" | iconv -f UTF-8 -t GBK | xxd -p | tr -d '\n')00"
    [ -f "$1" ] || e2e_fail "no shortcut $1"
    xxd -p "$1" | tr -d '\n' | grep -F "$path" >/dev/null ||
        e2e_fail "the shortcut $1 does not lead to $2: $(strings "$1" | iconv -f GBK -t UTF-8 -c)"
}

# Uninstalls the installation in folder $1 silently and fails unless nothing of it is left: the
# folder, the shortcuts in the Start menu and on the desktop, and the entry in the list of
# programs.
wine_uninstall_completely() {
    wine_run_and_wait "$1/uninstall.exe" /S >>"$E2E_DIR/uninstall.log" 2>&1 ||
        e2e_fail "the uninstaller failed ($?)"
    [ ! -e "$1" ] || e2e_fail "$1 still holds: $(ls -A "$1")"
    [ ! -e "$INSTALL_START_MENU" ] ||
        e2e_fail "the Start menu still holds: $(ls -A "$INSTALL_START_MENU")"
    [ ! -e "$INSTALL_DESKTOP_SHORTCUT" ] || e2e_fail "the shortcut is still on the desktop"
    wine_installed_value DisplayName >/dev/null && e2e_fail "the list of programs still has it"
    return 0
}

# The text on the clipboard, read by a Windows program as Windows programs read it, for
# e2e_box_text. Reading it empties the clipboard.
e2e_clipboard() {
    wine_run "$WINE_WINDOW_TEXTS" clipboard | tr -d '\r'
}

# Gives this prefix the stand-in voice (standin_voice/, the DLL $1) as the system's voice, with
# one voice token, TestVoice, of the languages $2 (SAPI's hex language ids: 804, Chinese, by
# default; 409, English, makes a PC with no Chinese voice). What it is asked to say it writes
# to WINE_SPOKEN; a program run with VORNASK_VOICE_FAILS_AFTER=N finds each Speak after its
# first N failing. The keys go where a 32-bit program reads them: on 64-bit Windows, the
# registry's 32-bit view (Wow6432Node). Called again, it replaces the token's languages.
wine_standin_voice() {
    local dll="$1" languages="${2:-804}" folder="$WINEPREFIX/drive_c/vornask-voice"
    local software='HKEY_LOCAL_MACHINE\Software'
    [ "$WINEARCH" = win64 ] && software+='\Wow6432Node'
    mkdir -p "$folder"
    cp "$dll" "$folder/standin_voice.dll"
    WINE_SPOKEN="$folder/spoken.txt"
    local tokens="$software\Microsoft\Speech\Voices\Tokens"
    iconv -f UTF-8 -t UTF-16 >"$folder/voice.reg" <<EOF
Windows Registry Editor Version 5.00

[$software\Classes\CLSID\{96749377-3391-11D2-9EE3-00C04F797396}\InprocServer32]
@="C:\\\\vornask-voice\\\\standin_voice.dll"
"ThreadingModel"="Both"

[-$tokens\TestVoice]

[$tokens\TestVoice]
@="Test Voice"

[$tokens\TestVoice\Attributes]
"Language"="$languages"
"Name"="Test Voice"
EOF
    wine_run regedit /S 'C:\vornask-voice\voice.reg' >/dev/null 2>&1
}
