#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# 语音播报 with a speech server of the test's own: turned on in the menu, each settled draw is
# spoken as a voice should read it (the blanks between Chinese characters dropped, "·" read as a
# pause), a new draw cuts short the name before, a roll speaks only where it stops, and the
# setting comes back at the next start. Without a server the program draws on, silent.
#
#   e2e_voice.sh PROGRAM
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program="$1"
work="$(mktemp -d)"
trap 'e2e_stop; rm -rf "$work"' EXIT
export "$E2E_ACCESSIBLE"

# The class, and what the voice is to be given for each of its entries. The server hands its
# voice the full-width comma the program sends as ",": both are read the same.
declare -A spoken_as=([吴  迪]=吴迪 [阿依古丽·买买提]=阿依古丽,买买提 [王晓晨]=王晓晨)
e2e_own_program "$program"
printf '%s\r\n' "${!spoken_as[@]}" >"$E2E_DIR/Vornask名单.txt"

# What the voice was given, a line each, the full-width comma as ",".
voice() {
    e2e_spoken | sed 's/，/,/g'
}
# What the voice was given after its first $1 lines.
spoken_since() {
    voice | tail -n +$(($1 + 1))
}
# Succeeds when the voice has more than $1 lines.
spoken_more() {
    [ "$(e2e_spoken | wc -l)" -gt "$1" ]
}
# Succeeds when the voice is quiet: it has finished the last text it began.
spoken_quiet() {
    [[ "$(e2e_spoken | tail -n 1)" == end* ]]
}
# 抽签 until a draw is heard: the engine starts in the background, and what is drawn before it
# is ready is not said. Waits until it is quiet again; leaves the voice's line count in `heard`.
draw_until_heard() {
    local before
    before="$(e2e_spoken | wc -l)"
    heard_after_draw() {
        e2e_click Command1 # 抽签
        wait_until 1 spoken_more "$before"
    }
    wait_until 30 heard_after_draw || e2e_fail "no draw was heard: $(voice | tr '\t\n' ': ')"
    wait_until 10 spoken_quiet || e2e_fail "the voice did not end: $(voice | tr '\t\n' ': ')"
    spoken_since "$before" | grep '^begin' | cut -f 2 | grep -vxFf <(printf '%s\n' "${spoken_as[@]}") &&
        e2e_fail "spoken, not of the class: $(spoken_since "$before" | tr '\t\n' ': ')"
    heard="$(e2e_spoken | wc -l)"
}
# Sets the caller's `texts` to what a screen reader hears and succeeds when a line of it is $1
# (a pattern).
hears() {
    texts="$(e2e_accessible_texts)"
    grep -qx "$1" <<<"$texts"
}

e2e_start_speech zh zh-recorder
trap 'e2e_stop; rm -rf "$work"' EXIT
touch "$E2E_SPEECH/server/spoken.txt"
e2e_launch_own
e2e_context_menu_entry Label2 "$E2E_MENU_VOICE" # 语音播报, which starts the engine
draw_until_heard
echo "语音播报 turned on: a draw is heard"

# Two draws without repeats, the second once the first is heard: it cuts the first short.
e2e_context_menu_entry Label2 "$E2E_MENU_WITHOUT_REPEATS" # 不重复抽取
e2e_expect_status "默认名单 · 3 人 · 还剩 3 人" "with 不重复抽取"
e2e_click Command1 # 抽签
wait_until 10 spoken_more "$heard" || e2e_fail "the first draw was not heard"
e2e_click Command1 # 抽签
wait_until 10 spoken_more $((heard + 2)) || e2e_fail "the second draw: $(spoken_since "$heard" | tr '\t\n' ': ')"
mapfile -t lines < <(spoken_since "$heard")
first="${lines[0]#begin$'\t'}" second="${lines[1]#begin$'\t'}"
[ "${#lines[@]}" -eq 3 ] && [ "${lines[0]}" = "begin"$'\t'"$first" ] &&
    [ "${lines[1]}" = "begin"$'\t'"$second" ] && [ "${lines[2]}" = "end"$'\t'"$second" ] &&
    [ "$first" != "$second" ] || e2e_fail "two draws were heard as: ${lines[*]}"
echo "two draws: '$first' cut short by '$second'"

# The one left: 开始, a tick on it, 停止. Only it is said, once the roll stops.
for entry in "${!spoken_as[@]}"; do
    [ "${spoken_as[$entry]}" = "$first" ] || [ "${spoken_as[$entry]}" = "$second" ] || left="$entry"
done
heard=$((heard + 3))
e2e_click Command8 # 开始
wait_until 20 hears "label"$'\t'"$left" || e2e_fail "the roll did not come to '$left': $texts"
e2e_click Command8 # 停止
wait_until 10 spoken_quiet || e2e_fail "the roll's end was not heard"
[ "$(spoken_since "$heard")" = "begin"$'\t'"${spoken_as[$left]}"$'\n'"end"$'\t'"${spoken_as[$left]}" ] ||
    e2e_fail "the roll was heard as: $(spoken_since "$heard" | tr '\t\n' ': ')"
echo "开始, 停止: only '${spoken_as[$left]}' heard"
e2e_context_menu_entry Label2 "$E2E_MENU_WITHOUT_REPEATS" # 不重复抽取 off again
e2e_quit
sed '1s/^\xEF\xBB\xBF//' "$E2E_DIR/Vornask设置.txt" | grep -qxF $'语音播报=开\r' ||
    e2e_fail "the settings do not keep 语音播报: $(cat -A "$E2E_DIR/Vornask设置.txt")"

# Started again: on from the start, the engine started with the window.
e2e_launch_own
draw_until_heard
e2e_quit
echo "started again: 语音播报 is on, a draw is heard"

# No speech server, with it on from the start: the engine is started with the window and
# finds none (its try to start the system's is noted and refused); draws go on silent, and no
# box is shown: the menu's entry, greyed, says why.
# The server's folders stay, the program's home among them; its address leads nowhere.
export SPEECHD_ADDRESS="unix_socket:$work/none.sock" PRIVATE_SPEECHD_SPAWNS="$work/spawns"
e2e_launch_own
wait_until 20 test -s "$work/spawns" || e2e_fail "the engine was not started with the window"
e2e_click Command1 # 抽签
e2e_expect_status "默认名单 · 3 人" "a draw without a server"
[ -z "$(e2e_windows_titled 提示)" ] || e2e_fail "a box is open: $(e2e_box_text 提示)"
e2e_quit
echo "PASS: without a speech server the program draws on, silent"
