# SPDX-License-Identifier: MIT
# Helpers for driving the real program on a virtual X display.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/wait.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/session_bus.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/speech_server.sh"

# Runs the program copied into a folder of its own, so its export lands there.
e2e_start() {
    E2E_DIR="$(mktemp -d)"
    cp "$1" "$E2E_DIR/vornask-draw"
    e2e_launch "$E2E_DIR/vornask-draw"
}

# A virtual display for this test, unless it has one already, and a session bus, as a desktop
# has them; $1 is the screen size.
e2e_display() {
    [ -n "${VORNASK_XVFB_PID:-}" ] && return 0
    trap e2e_stop EXIT
    vornask_start_xvfb "$@"
    vornask_start_session_bus
    e2e_no_system_speech
}

# Unless e2e_start_speech gave the test a speech server, the program finds none, and its try to
# start the system's is noted and refused: no test leaves one running behind it.
e2e_no_system_speech() {
    [ -z "${SPEECHD_ADDRESS:-}" ] || return 0
    E2E_NO_SPEECH="$(mktemp -d)"
    export SPEECHD_ADDRESS="unix_socket:$E2E_NO_SPEECH/none.sock" \
        SPEECHD_CMD="$VORNASK_PRIVATE_SPEECHD" PRIVATE_SPEECHD_SPAWNS="$E2E_NO_SPEECH/spawns"
}

# Starts a command that opens the main window on a virtual display of its own.
e2e_launch() {
    [ -n "${E2E_DIR:-}" ] || E2E_DIR="$(mktemp -d)"
    e2e_display
    "$@" >"$E2E_DIR/output.log" 2>&1 &
    E2E_PID=$!
    E2E_WINDOW="$(vornask_wait_for_window 'Vornask' 30)" || e2e_fail "the main window did not open"
}

# Ends the program started as E2E_PID, if it runs.
e2e_kill() {
    kill "${E2E_PID:-}" 2>/dev/null || true
    wait "${E2E_PID:-}" 2>/dev/null || true
    E2E_PID=""
}

e2e_stop() {
    e2e_kill
    e2e_stop_speech
    [ -z "${E2E_NO_SPEECH:-}" ] || rm -rf "$E2E_NO_SPEECH"
    vornask_stop_session_bus
    vornask_stop_xvfb
    rm -rf "${E2E_DIR:-}"
}

# A speech server of the test's own for the program started after it, its one voice of language
# $1 (zh) named $2 (scripts/lib/speech_server.sh): it writes what it is given to a file, which
# e2e_spoken prints. HOME and the XDG folders are the test's own.
e2e_start_speech() {
    trap e2e_stop EXIT
    E2E_SPEECH="$(mktemp -d)"
    vornask_start_speech_server "$E2E_SPEECH" "$@" || e2e_fail "no speech server"
}

# What the voice of e2e_start_speech was given, one line each: "begin<TAB>text" as it starts a
# text, "end<TAB>text" two seconds later unless a new text cut it short.
e2e_spoken() {
    cat "$E2E_SPEECH/server/spoken.txt"
}

# Ends the speech server, if one runs, and waits for it to be gone.
e2e_stop_speech() {
    vornask_stop_speech_server
    [ -z "${E2E_SPEECH:-}" ] || rm -rf "$E2E_SPEECH"
    E2E_SPEECH=""
}

e2e_fail() {
    echo "FAIL: $*" >&2
    [ -f "${E2E_DIR:-}/output.log" ] && cat "$E2E_DIR/output.log" >&2
    exit 1
}

# The screen's scale in percent, as QT_SCALE_FACTOR (a whole number) gives it. Under Wine it
# is Windows' own, and tests/wine/lib.sh says so instead.
e2e_scale_percent() {
    echo $((${QT_SCALE_FACTOR:-1} * 100))
}

# $1 pixels of the design in screen pixels at the screen's scale, rounded as Qt rounds.
e2e_scaled() {
    echo $((($1 * $(e2e_scale_percent) + 50) / 100))
}

# The windows and their controls by object name (gui/object_names.h), each with its left, top,
# width and height in twips from the top left of its window's client area (a window's is its
# client area), as the windows take them from gui/layout.h: E2E_DESIGN, in a file the build
# writes from there, which CTest names in E2E_LAYOUT. Form1's controls go by their own names,
# Form2's as Form2.Label4.
[ -f "${E2E_LAYOUT:-}" ] || {
    echo "FAIL: E2E_LAYOUT names no layout of the windows ('${E2E_LAYOUT:-}'): run with ctest" >&2
    exit 1
}
source "$E2E_LAYOUT"

# Sets E2E_PIXELS to the measures of $1 in E2E_DESIGN in screen pixels: rounded to pixels of
# the design as design::twips rounds them, then scaled. (An array set here, not printed: a
# name the design lacks ends the test even from within a command substitution.)
e2e_design_pixels() {
    e2e_design_pixels_unscaled "$1"
    local i
    for i in "${!E2E_PIXELS[@]}"; do
        E2E_PIXELS[i]="$(e2e_scaled "${E2E_PIXELS[i]}")"
    done
}

# E2E_PIXELS: the measures of $1 in pixels of the design, at no scale.
e2e_design_pixels_unscaled() {
    [ -n "${E2E_DESIGN[$1]:-}" ] || e2e_fail "no '$1' in the design the tests know"
    local twips
    E2E_PIXELS=()
    for twips in ${E2E_DESIGN[$1]}; do
        E2E_PIXELS+=("$(((twips + 7) / 15))")
    done
}

# The middle of control $1, in screen pixels from the top left of its window's client area:
# "X Y".
e2e_control_middle() {
    e2e_design_pixels "$1"
    local px=("${E2E_PIXELS[@]}")
    echo "$((px[0] + px[2] / 2)) $((px[1] + px[3] / 2))"
}

# The area of control $1 in its window's client area, in screen pixels, as WxH+X+Y.
e2e_control_area() {
    e2e_design_pixels "$1"
    local px=("${E2E_PIXELS[@]}")
    echo "${px[2]}x${px[3]}+${px[0]}+${px[1]}"
}

# The size of window $1 in screen pixels, as WxH: the client area alone, as Xvfb has no window
# manager to frame it and Wine's frame belongs to the window manager.
e2e_size_of() {
    xdotool getwindowgeometry "$1" | awk '/Geometry:/ { print $2 }'
}

# Fails unless window $1 has the design's size of window $2 (Form1, Form2) at the screen's
# scale; prints that size, WxH.
e2e_expect_design_size() {
    local size expected
    size="$(e2e_size_of "$1")"
    e2e_design_pixels "$2"
    expected="${E2E_PIXELS[2]}x${E2E_PIXELS[3]}"
    [ "$size" = "$expected" ] || e2e_fail "$2 is $size, expected $expected"
    echo "$size"
}

# Clicks the middle of control $1 of the window E2E_WINDOW.
e2e_click() {
    local middle x y
    middle="$(e2e_control_middle "$1")"
    read -r x y <<<"$middle"
    xdotool mousemove --window "$E2E_WINDOW" "$x" "$y" click 1
}

# Sets E2E_FOUND to the visible windows titled exactly $1, one id a line; fails when there is
# none.
e2e_find_title() {
    E2E_FOUND="$(e2e_windows_titled "$1")"
    [ -n "$E2E_FOUND" ]
}

# Waits up to 30 s for a window titled exactly $1 and prints its id.
e2e_wait_for_title() {
    wait_until 30 e2e_find_title "$1" || return 1
    head -n 1 <<<"$E2E_FOUND"
}

# Runs the command given, if any, then succeeds when the program started as E2E_PID has ended.
e2e_ended_after() {
    [ $# -eq 0 ] || "$@"
    vornask_ended "$E2E_PID"
}

# Waits up to 10 s for the program started as $E2E_PID to end, running the command that
# follows, if any, meanwhile; fails unless it ends with status $1.
e2e_expect_exit() {
    local expected="$1" status=0
    shift
    wait_until 10 e2e_ended_after "$@" || e2e_fail "the program went on running"
    wait "$E2E_PID" || status=$?
    E2E_PID=""
    [ "$status" -eq "$expected" ] || e2e_fail "the program ended with status $status, not $expected"
}

# 退出, and the program ends with status 0.
e2e_quit() {
    e2e_click Command7 # 退出
    e2e_expect_exit 0
}

# Dismisses the message box titled $1 with its OK button (Return).
e2e_dismiss() {
    local id
    id="$(e2e_wait_for_title "$1")" || e2e_fail "no message box '$1'"
    xdotool windowfocus --sync "$id"
    xdotool key Return
    wait_until 10 e2e_no_window_named "$1" || e2e_fail "message box '$1' did not close"
}

# Answers the question titled $1 with 确定. 取消 is its default, which Return would choose, and
# 确定 the button before it.
e2e_confirm() {
    local id
    id="$(e2e_wait_for_title "$1")" || e2e_fail "no question '$1'"
    xdotool windowfocus --sync "$id"
    xdotool key shift+Tab space
    wait_until 10 e2e_no_window_named "$1" || e2e_fail "the question '$1' did not close"
}

# Succeeds when no visible window's title contains $1.
e2e_no_window_named() {
    ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}

# The text on the clipboard; tests/wine/lib.sh reads it the Windows way.
e2e_clipboard() {
    xclip -o -selection clipboard 2>/dev/null
}

# Prints the text of the program's message box titled $1, which Qt copies to the clipboard on
# Ctrl+C (after its title, between lines of dashes).
e2e_box_text() {
    local id text=""
    id="$(e2e_wait_for_title "$1")" || e2e_fail "no message box '$1'"
    wait_until 30 e2e_copy_box_text "$id" "$1" || e2e_fail "the box '$1' copied no text: '$text'"
    echo "$text"
}

# Ctrl+C in the box $1 titled $2; sets the caller's `text` to the clipboard's and succeeds
# when it is the box's, its title a line of it.
e2e_copy_box_text() {
    xdotool windowfocus --sync "$1" || e2e_fail "the box '$2' closed before it was copied"
    xdotool key ctrl+c
    text="$(e2e_clipboard)" || true
    grep -qxF -- "$2" <<<"$text"
}

# The visible windows titled exactly $1, one id a line.
e2e_windows_titled() {
    local id
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        [ "$(xdotool getwindowname "$id")" = "$1" ] && echo "$id"
    done
    return 0
}

# The class list $1 saved $2 times in a row, nobody dismissing a box: each save another class,
# of 3 names, then 4, and so on, the odd ones over the file itself and the even ones through a
# new file renamed over it, as editors save. Each comes once the box says the last was read,
# so that every save is read on its own. Leaves the class of the last save in $3 (UTF-8), and
# fails unless exactly one box is then open, naming it, the program still runs, and once that
# box is dismissed none is left.
e2e_save_storm() {
    local list="$1" saves="$2" names="$3" size text
    for ((size = 3; size < 3 + saves; size++)); do
        e2e_class_names "$size" 新 >"$names"
        if ((size % 2)); then
            sed 's/$/\r/' "$names" >"$list"
        else
            sed 's/$/\r/' "$names" >"$list.saving"
            mv "$list.saving" "$list"
        fi
        wait_until 60 e2e_box_says 提示 "名单已更新：共 $size 人" ||
            e2e_fail "save $((size - 2)) of $size names: the box says '$text'"
    done
    local boxes
    boxes="$(e2e_windows_titled 提示 | wc -l)"
    [ "$boxes" -eq 1 ] || e2e_fail "$saves saves left $boxes boxes open"
    kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program ended in the storm of saves"
    e2e_dismiss 提示
    [ -z "$(e2e_windows_titled 提示)" ] || e2e_fail "a box is still open after the one was dismissed"
}

# Sets the caller's `text` to the text of the box titled $1 (e2e_box_text, which ends the test
# without one) and succeeds when a line of it is $2.
e2e_box_says() {
    text="$(e2e_box_text "$1")" || exit 1
    grep -qxF -- "$2" <<<"$text"
}

# 导出到txt, and its box "导出完毕" dismissed.
e2e_export() {
    e2e_click Command9 # 导出到txt
    e2e_dismiss "提示"
}

# Takes a screenshot of window $1 into $2 once the area $3 (WxH+X+Y, screen pixels) shows
# dark text on its white ground.
screenshot_with_ink() {
    wait_until 10 e2e_picture_with_ink "$@" || e2e_fail "no text drawn in $3 of the screenshot"
}

# Takes a screenshot of window $1 into $2; succeeds when the area $3 of it shows dark text on
# its white ground.
e2e_picture_with_ink() {
    local range
    import -window "$1" "$2" 2>/dev/null || true
    range="$(convert "$2" -crop "$3" +repage -colorspace Gray \
        -format '%[fx:minima] %[fx:maxima]' info: 2>/dev/null || echo 1 0)"
    awk -v r="$range" 'BEGIN { split(r, v, " "); exit !(v[1] < 0.5 && v[2] > 0.9) }'
}

# A stand-in for the desktop's browser in folder $1: an xdg-open first on PATH, which notes each
# address it is given in E2E_BROWSER_LOG. Qt on Linux and Wine's shell both hand web addresses
# to xdg-open. Before the program starts, which finds it on its PATH.
e2e_stand_in_browser() {
    mkdir -p "$1"
    E2E_BROWSER_LOG="$1/opened"
    cat >"$1/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$*" >>"$E2E_BROWSER_LOG"
SCRIPT
    chmod +x "$1/xdg-open"
    export PATH="$1:$PATH"
}

# Clicks 点击下载 in the settings window $1. Given the download page $2, the stand-in browser
# must be given that address; with none (empty), the box 提示 must say so and nothing be opened.
# Prints what happened.
e2e_follow_download_link() {
    local url="$2" opened
    E2E_WINDOW="$1"
    e2e_click Form2.Label4 # 点击下载
    if [ -z "$url" ]; then
        e2e_dismiss "提示"
        [ ! -e "$E2E_BROWSER_LOG" ] ||
            e2e_fail "a build without a download page opened '$(cat "$E2E_BROWSER_LOG")'"
        echo "no download page: a box said so and nothing was opened"
        return 0
    fi
    wait_until 20 test -s "$E2E_BROWSER_LOG" || e2e_fail "the browser was not started"
    opened="$(cat "$E2E_BROWSER_LOG")"
    [ "$opened" = "$url" ] || e2e_fail "the browser was given '$opened', expected '$url'"
    echo "the browser was given $opened"
}

# Draws, adds the name twice (添加标签, then a click on the name), exports and checks the file
# in folder $1: that name twice, in GBK with CR LF, and an entry of the roster in file $2 (one
# entry a line). Leaves the name in E2E_NAME and the bytes of a line in E2E_LINE.
e2e_draw_add_export() {
    local folder="$1" roster_names="$2"
    e2e_click Command1 # 抽签
    # The name is really drawn, in dark ink inside the big label.
    screenshot_with_ink "$E2E_WINDOW" "$E2E_DIR/drawn.png" "$(e2e_control_area Label2)"
    e2e_click Command5 # 添加标签
    e2e_click Label2   # a click on the name adds it too
    e2e_export

    local file="$folder/Vornask中奖名单.txt" size second
    [ -f "$file" ] || e2e_fail "no export file in $folder: $(ls "$folder")"
    size="$(stat -c %s "$file")"
    # Two lines alike, each the name as its class list spells it and CR LF.
    [ "$size" -ge 6 ] && [ $((size % 2)) -eq 0 ] ||
        e2e_fail "export has $size bytes, expected two lines alike, each ending in CR LF"
    local line=$((size / 2))
    E2E_LINE="$(head -c "$line" "$file" | xxd -p | tr -d '\n')"
    second="$(tail -c "$line" "$file" | xxd -p | tr -d '\n')"
    [ "$E2E_LINE" = "$second" ] || e2e_fail "the two lines differ: $E2E_LINE / $second"
    [ "${E2E_LINE: -4}" = "0d0a" ] || e2e_fail "line does not end in CR LF: $E2E_LINE"
    E2E_NAME="$(head -c $((line - 2)) "$file" | iconv -f GBK -t UTF-8)" ||
        e2e_fail "not GBK: $E2E_LINE"
    grep -qxF "$E2E_NAME" "$roster_names" || e2e_fail "'$E2E_NAME' is not a roster entry"
}

# Draws, adds and exports as user $3, who cannot write the program's folder $1: the export
# goes to that user's documents folder $2 instead, one line of 8 bytes, and $1 stays untouched.
e2e_export_to_documents() {
    local program_folder="$1" documents="$2" user="$3"
    e2e_click Command1 # 抽签
    e2e_click Command5 # 添加标签
    e2e_export
    [ ! -e "$program_folder/Vornask中奖名单.txt" ] || e2e_fail "wrote into $program_folder"
    local file="$documents/Vornask中奖名单.txt"
    [ -f "$file" ] || e2e_fail "no export in $documents: $(ls -R "$(dirname "$documents")")"
    [ "$(stat -c %U "$file")" = "$user" ] || e2e_fail "export not written by the user"
    [ "$(stat -c %s "$file")" -eq 8 ] || e2e_fail "export is $(stat -c %s "$file") bytes"
}

# Prints $1 (at most 100) different names, one a line: a surname, a numeral and the character
# $2 (none: two-character names).
e2e_class_names() {
    local surnames=(赵 钱 孙 李 周 吴 郑 冯 陈 褚) numerals=(一 二 三 四 五 六 七 八 九 十) i
    for ((i = 0; i < $1; i++)); do
        echo "${surnames[i / 10]}${numerals[i % 10]}$2"
    done
}

# The program $1 copied into a folder of its own, E2E_DIR ($work/program, $work being the
# caller's), with a home of its own beside it ($work/home, which has no documents folder);
# e2e_launch_own starts it there.
e2e_own_program() {
    E2E_DIR="$work/program"
    mkdir -p "$E2E_DIR" "$work/home"
    cp "$1" "$E2E_DIR/vornask-draw"
}
e2e_launch_own() {
    e2e_launch env -u XDG_CONFIG_HOME HOME="$work/home" "$E2E_DIR/vornask-draw"
}

# Writes a class as an Excel sheet as the school's system exports one (a title row, a header,
# 学号 and 性别 beside the names) to file $1, with the names that follow.
e2e_school_sheet() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/school_sheet.py" "$@"
}

# The visible windows, one id a line, sorted.
e2e_shown_windows() {
    xdotool search --onlyvisible --name '' 2>/dev/null | sort
}

# The entries of the window's menu by their places in it (separators do not count): after the
# submenu 班级 come 编辑名单, 不重复抽取, 窗口置顶 and 语音播报.
E2E_MENU_EDIT=2 E2E_MENU_WITHOUT_REPEATS=3 E2E_MENU_ON_TOP=4 E2E_MENU_VOICE=5

# Right-clicks the middle of control $1 and chooses entry $2 of the menu that opens there (1 is
# the top one; separators do not count), with the keys, as the menu's own measures differ
# between styles.
e2e_context_menu_entry() {
    local control="$1" keys=()
    for _ in $(seq "$2"); do keys+=(Down); done
    e2e_context_menu_keys "$control" "${keys[@]}" Return
}

# Right-clicks the middle of control $1, presses the keys that follow in the menu that opens
# there and waits for it to close.
e2e_context_menu_keys() {
    local menu
    e2e_open_context_menu "$1"
    shift
    menu="$E2E_FOUND"
    xdotool key --delay 50 "$@"
    wait_until 10 e2e_window_gone "$menu" || e2e_fail "the menu did not close"
}

# Right-clicks the middle of control $1 and sets E2E_FOUND to the menu that opens there, left
# open.
e2e_open_context_menu() {
    local middle x y before
    middle="$(e2e_control_middle "$1")"
    read -r x y <<<"$middle"
    before="$(e2e_shown_windows)"
    xdotool mousemove --window "$E2E_WINDOW" "$x" "$y" click 3
    wait_until 10 e2e_new_window "$before" || e2e_fail "no menu opened on a right click at $x,$y"
}

# Chooses entry $1 of the menu's first entry, the submenu 班级 (1 is its top one; separators do
# not count): the classes, then 新建班级… and 今天缺席….
e2e_class_menu_entry() {
    local keys=()
    for _ in $(seq $(($1 - 1))); do keys+=(Down); done
    e2e_context_menu_keys Label2 Down Right "${keys[@]}" Return
}

# Sets E2E_FOUND to a visible window that is not among the ids $1 (e2e_shown_windows); fails
# when there is none.
e2e_new_window() {
    E2E_FOUND="$(comm -13 <(echo "$1") <(e2e_shown_windows) | head -n 1)"
    [ -n "$E2E_FOUND" ]
}

# Succeeds when window $1 is no longer shown.
e2e_window_gone() {
    ! e2e_shown_windows | grep -x "$1" >/dev/null
}

# Finds the main window again: a change of its flags makes it anew, with another id. Its
# caption, as the build gives it, comes from CTest as E2E_CAPTION.
e2e_main_window_again() {
    E2E_WINDOW="$(e2e_wait_for_title "$E2E_CAPTION")" || e2e_fail "the main window is gone"
}

# Fails unless file $1 is a class list as the program writes one: UTF-8 with its mark, CR LF
# after every line, and the entries of file $2 (one a line, LF) in their order.
e2e_expect_class_list() {
    local file="$1" names="$2"
    [ "$(head -c 3 "$file" | xxd -p)" = efbbbf ] ||
        e2e_fail "$file has no UTF-8 mark: $(xxd "$file" | head -n 1)"
    [ "$(grep -c $'\r$' "$file")" -eq "$(wc -l <"$file")" ] &&
        [ "$(tail -c 2 "$file" | xxd -p)" = 0d0a ] ||
        e2e_fail "$file does not end every line in CR LF: $(xxd "$file" | head -n 3)"
    tail -c +4 "$file" | tr -d '\r' | cmp -s - "$names" ||
        e2e_fail "$file holds other names: $(tail -c +4 "$file" | tr -d '\r' | diff - "$names")"
}

# Exports the list and prints its lines, as UTF-8 without CR.
e2e_export_lines() {
    e2e_export
    e2e_exported_lines
}

# The lines of the last export beside the program, as UTF-8 without CR.
e2e_exported_lines() {
    iconv -f GBK -t UTF-8 "$E2E_DIR/Vornask中奖名单.txt" | tr -d '\r'
}

# The picture of control $1 in the main window, as drawn now, into $2.
e2e_control_picture() {
    local area
    area="$(e2e_control_area "$1")"
    import -window "$E2E_WINDOW" -crop "$area" +repage "$2"
}

# With the class list $1 in use and 不重复抽取 switched on from the menu: as many draws as the
# class has names give each name once (抽签, each into the list by itself; 添加标签 then adds
# nothing more), and one more draw gives the box that says so. The list is cleared (asked
# first, while 不重复抽取 is on) and 不重复抽取 switched off again afterwards.
e2e_draw_everyone_once() {
    local names="$1" size drawn
    size="$(wc -l <"$names")"
    e2e_context_menu_entry Label2 "$E2E_MENU_WITHOUT_REPEATS" # 不重复抽取
    for _ in $(seq "$size"); do
        e2e_click Command1 # 抽签
        e2e_click Command5 # 添加标签
    done
    e2e_click Command1 # once more: the box says everyone is drawn
    e2e_dismiss "提示"
    drawn="$(e2e_export_lines | sort)"
    [ "$drawn" = "$(tr -d '\r' <"$names" | sort)" ] ||
        e2e_fail "$size draws without repeats gave: $(echo "$drawn" | tr '\n' ' ')"
    echo "without repeats: $(echo "$drawn" | tr '\n' ' ')then the box"
    e2e_click Command2 # 清除列表
    e2e_confirm 清除列表
    e2e_context_menu_entry Label2 "$E2E_MENU_WITHOUT_REPEATS" # 不重复抽取 off
}

# Succeeds when control $1 is drawn now as in the picture $2 (e2e_control_picture); the
# picture of now goes to $3.
e2e_control_as() {
    e2e_control_picture "$1" "$3" && compare -metric AE "$2" "$3" null: 2>/dev/null
}

# Succeeds when control $1 is drawn now otherwise than in the picture $2; the picture of now
# goes to $3.
e2e_control_unlike() {
    e2e_control_picture "$1" "$3" && ! compare -metric AE "$2" "$3" null: 2>/dev/null
}

# A presenter's clicker: Page Down starts the roll (开始 turns into 停止, the names roll) and
# stops it, Page Up adds the name left, an entry of the class list $1. Leaves the name in
# E2E_NAME.
e2e_clicker_keys() {
    local pictures
    pictures="$(mktemp -d)"
    xdotool windowfocus --sync "$E2E_WINDOW"
    e2e_control_picture Command8 "$pictures/idle.png"
    e2e_control_picture Label2 "$pictures/name.png"
    xdotool key Next
    wait_until 10 e2e_control_unlike Command8 "$pictures/idle.png" "$pictures/rolling.png" ||
        e2e_fail "Page Down did not start the roll"
    # Names are drawn: the roll has ticked, so a name is left when it stops.
    wait_until 10 e2e_control_unlike Label2 "$pictures/name.png" "$pictures/rolled.png" ||
        e2e_fail "the roll showed no other name than before"
    xdotool key Next
    wait_until 10 e2e_control_as Command8 "$pictures/idle.png" "$pictures/stopped.png" ||
        e2e_fail "Page Down again did not stop the roll"
    rm -rf "$pictures"
    xdotool key Prior
    E2E_NAME="$(e2e_export_lines)"
    tr -d '\r' <"$1" | grep -xF "$E2E_NAME" >/dev/null || e2e_fail "Page Up added '$E2E_NAME'"
    echo "Page Down twice, then Page Up: '$E2E_NAME' added"
}

# What a screen reader hears of the program started as E2E_PID (accessible_texts.py): each
# named object of its windows as its role, a tab and its name, one a line; the text typed into
# a box as its role and " text". The program must have been started with E2E_ACCESSIBLE in its
# environment, as a running screen reader turns accessibility on. tests/wine/lib.sh reads it the
# Windows way.
E2E_ACCESSIBLE=QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_accessible_texts() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/accessible_texts.py" "$E2E_PID" 2>/dev/null
}

# Sets the caller's `texts` to e2e_accessible_texts and succeeds when the program has answered.
e2e_read_accessible() {
    texts="$(e2e_accessible_texts)"
}

# The status line below the buttons, as a screen reader hears it: the one label that reads
# "‹班级› · N 人…".
e2e_status_line() {
    local texts
    wait_until 30 e2e_read_accessible || e2e_fail "the program's accessible texts cannot be read"
    sed -n 's/^label\t\(.* · [0-9]\+ 人.*\)$/\1/p' <<<"$texts" | head -n 1
}

# Sets the caller's `status` to e2e_status_line and succeeds when it is $1.
e2e_status_is() {
    status="$(e2e_status_line)"
    [ "$status" = "$1" ]
}

# Fails unless the status line comes to read $1 within 20 s; $2 says when, for the failure.
e2e_expect_status() {
    local status
    wait_until 20 e2e_status_is "$1" ||
        e2e_fail "${2:-}: the status line reads '$status', not '$1'"
}

# The items of the winners list (List1), as a screen reader hears them, one a line.
e2e_list_items() {
    local texts
    wait_until 30 e2e_read_accessible || e2e_fail "the program's accessible texts cannot be read"
    sed -n 's/^list item\t//p' <<<"$texts"
}

# A stand-in for the desktop's text editor in folder $1: an xdg-open first on PATH that notes
# each file it is given in $1/paths, keeps the bytes it found there in $1/given, and saves the
# class in $1/next.txt over it at once, as editors save, through a new file renamed over the
# old one. Before the program starts, which finds it on its PATH.
e2e_stand_in_editor() {
    export E2E_EDITOR="$1"
    mkdir -p "$1/bin"
    cat >"$1/bin/xdg-open" <<'SCRIPT'
#!/usr/bin/env bash
set -eu
path="${1#file://}"
printf -v path '%b' "${path//%/\\x}"
echo "$path" >>"$E2E_EDITOR/paths"
cp "$path" "$E2E_EDITOR/given"
cp "$E2E_EDITOR/next.txt" "$path.saving"
mv "$path.saving" "$path"
SCRIPT
    chmod +x "$1/bin/xdg-open"
    export PATH="$1/bin:$PATH"
}

# Sets the caller's `field` to the text of the field of the box open over the window (the last
# editable field of the program: the window's own, Text1, comes first), as a screen reader hears
# it, and succeeds when it is $1.
e2e_box_field_is() {
    local texts
    texts="$(e2e_accessible_texts)" || return 1
    field="$(sed -n 's/^[a-z ]* text\t//p' <<<"$texts" | tail -n 1)"
    [ "$field" = "$1" ]
}

# Types $1 into the field of the box that has the keyboard, and succeeds once it holds it. xdotool
# types a character outside the keyboard's map by remapping a key for it, and on a busy machine
# the first such key can be lost; the field is then emptied and $1 typed again.
e2e_type_into_field() {
    local field try
    for try in 1 2 3; do
        xdotool type --delay 30 "$1"
        wait_until 5 e2e_box_field_is "$1" && return 0
        echo "typed '$1', the field holds '$field' (try $try)" >&2
        xdotool key ctrl+a BackSpace
    done
    return 1
}

# 新建班级… in the menu 班级, whose entries $2 are before it (the classes, or 示例名单 alone):
# types the name $1 into the box that asks for it and accepts it; the stand-in editor saves the
# class $3 (one name a line) into the new list, and the program says it has switched to it.
e2e_new_class() {
    local name="$1" before="$2" names="$3" id size
    sed 's/$/\r/' "$names" >"$E2E_EDITOR/next.txt"
    e2e_class_menu_entry $((before + 1))
    id="$(e2e_wait_for_title 新建班级)" || e2e_fail "新建班级… asked for no name"
    xdotool windowfocus --sync "$id"
    e2e_type_into_field "$name" || e2e_fail "新建班级…: the box did not take '$name'"
    xdotool key Return
    size="$(wc -l <"$names")"
    local text
    wait_until 30 e2e_box_says 提示 "已切换到 $name（共 $size 人）" ||
        e2e_fail "新建班级 $name: the box says '$text'"
    e2e_dismiss 提示
}

# The area of control $1 grown to fill a screen of $2 x $3 pixels, as WxH+X+Y: the design's
# pixels times the smaller of $2 / 665 and $3 / 456, the whole centred, each edge rounded. At
# any scale Windows gives its screen, the factor in screen pixels is the same.
e2e_grown_area() {
    e2e_design_pixels_unscaled "$1"
    awk -v x="${E2E_PIXELS[0]}" -v y="${E2E_PIXELS[1]}" -v w="${E2E_PIXELS[2]}" \
        -v h="${E2E_PIXELS[3]}" -v sw="$2" -v sh="$3" 'BEGIN {
        f = sw / 665; if (sh / 456 < f) f = sh / 456
        ox = (sw - 665 * f) / 2; oy = (sh - 456 * f) / 2
        l = int(ox + x * f + 0.5); t = int(oy + y * f + 0.5)
        r = int(ox + (x + w) * f + 0.5); b = int(oy + (y + h) * f + 0.5)
        printf "%dx%d+%d+%d\n", r - l, b - t, l, t }'
}

# The position of window E2E_WINDOW on the screen, as X,Y.
e2e_place() {
    xdotool getwindowgeometry "$E2E_WINDOW" | awk '/Position:/ { print $2 }'
}

# Succeeds when window E2E_WINDOW is $1 (WxH) at $2 (X,Y).
e2e_covers() {
    [ "$(e2e_size_of "$E2E_WINDOW")" = "$1" ] && [ "$(e2e_place)" = "$2" ]
}

# The box of the ink in area $2 of picture $1, as WxH+X+Y inside the area.
e2e_ink_box() {
    convert "$1" -crop "$2" +repage -fuzz 30% -format '%@' info:
}

# 全屏显示 on the screen of $1 x $2 pixels, from the main window at its design size: moved away
# from the corner, F11 makes it cover the screen, 抽签 clicked at its grown place draws, the
# name's ink in Label2 grown by the factor (against the same name at the design's size) at the
# place the factor gives it; Esc puts the window back as large and where it was. With
# E2E_SCREENSHOT set, the full-screen picture is saved there too.
e2e_full_screen_round() {
    local sw="$1" sh="$2" size before label2 x y full_ink design_ink shot
    size="$(e2e_expect_design_size "$E2E_WINDOW" Form1)"
    xdotool windowmove "$E2E_WINDOW" 200 150
    wait_until 10 e2e_covers "$size" 200,150 ||
        e2e_fail "the window did not move to 200,150 but to $(e2e_place)"
    before="$(e2e_place)"

    xdotool windowfocus --sync "$E2E_WINDOW"
    xdotool key F11
    wait_until 10 e2e_covers "${sw}x$sh" 0,0 || e2e_fail "after F11 the window is" \
        "$(e2e_size_of "$E2E_WINDOW") at $(e2e_place), not the screen"
    label2="$(e2e_grown_area Label2 "$sw" "$sh")"
    read -r x y <<<"$(awk -F'[x+]' '{ printf "%d %d\n", $3 + $1 / 2, $4 + $2 / 2 }' \
        <<<"$(e2e_grown_area Command1 "$sw" "$sh")")"
    xdotool mousemove --window "$E2E_WINDOW" "$x" "$y" click 1 # 抽签
    screenshot_with_ink "$E2E_WINDOW" "$E2E_DIR/full.png" "$label2"
    shot="$(identify -format '%wx%h' "$E2E_DIR/full.png")"
    [ "$shot" = "${sw}x$sh" ] || e2e_fail "the full-screen picture is $shot"
    [ -z "${E2E_SCREENSHOT:-}" ] || cp "$E2E_DIR/full.png" "$E2E_SCREENSHOT"
    full_ink="$(e2e_ink_box "$E2E_DIR/full.png" "$label2")"

    xdotool key Escape
    wait_until 10 e2e_covers "$size" "$before" || e2e_fail "after Esc the window is" \
        "$(e2e_size_of "$E2E_WINDOW") at $(e2e_place), not $size at $before"
    screenshot_with_ink "$E2E_WINDOW" "$E2E_DIR/design.png" "$(e2e_control_area Label2)"
    design_ink="$(e2e_ink_box "$E2E_DIR/design.png" "$(e2e_control_area Label2)")"

    # The same name, its ink grown by the factor against the screen's scale, within the
    # smoothing of its edges.
    awk -v full="$full_ink" -v design="$design_ink" -v sw="$sw" -v sh="$sh" \
        -v scale="$(e2e_scale_percent)" 'BEGIN {
        f = sw / 665; if (sh / 456 < f) f = sh / 456
        f = f * 100 / scale
        split(full, a, /[x+]/); split(design, b, /[x+]/)
        for (i = 1; i <= 4; i++) {
            off = a[i] - b[i] * f; if (off < 0) off = -off
            if (off > 3 + 0.03 * b[i] * f) exit 1
        }
    }' || e2e_fail "the name's ink is $full_ink full screen, $design_ink at the design's size"
    echo "PASS: F11 covers ${sw}x$sh, 抽签 at its grown place drew a name inked $full_ink in" \
        "Label2 ($label2), $design_ink at $size; Esc put it back at $before"
}
