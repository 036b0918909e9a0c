#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# 语音播报 in the portable program, with the stand-in voice as the system's Chinese voice
# (wine_standin_voice): turned on in the menu, each draw is handed to the voice as a voice should
# read it, asynchronously and purging what it was saying, each in turn; the setting comes back
# at the next start.
#
#   wine_voice.sh TEMPLATE_FOLDER ZIP STANDIN_VOICE_DLL
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
wine_portable_begin "$1" "$2"
wine_standin_voice "$3" 804

# The class, and what the voice is to be given for each of its entries.
declare -A spoken_as=([吴  迪]=吴迪 [阿依古丽·买买提]=阿依古丽，买买提 [王晓晨]=王晓晨)
printf '%s\r\n' "${!spoken_as[@]}" >"$E2E_DIR/Vornask名单.txt"
# SAPI's flags of each text: SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML.
flags=0013

# The texts the voice was given, one a line as "flags<TAB>text".
texts() {
    grep -v '^voice' "$WINE_SPOKEN" 2>/dev/null || true
}
# Succeeds when the voice was given more than $1 texts.
given_more() {
    [ "$(texts | wc -l)" -gt "$1" ]
}
# Fails unless each text after the first $1 is of the class, with the flags.
expect_of_class() {
    local wrong
    wrong="$(texts | tail -n +$(($1 + 1)) | grep -vxFf <(printf "$flags\t%s\n" "${spoken_as[@]}"))" &&
        e2e_fail "the voice was given: $wrong"
    return 0
}
# 抽签 until the voice is given the draw: the engine starts in the background, and what is
# drawn before it is ready is not said. Leaves the count of texts in `given`.
draw_until_given() {
    local before
    before="$(texts | wc -l)"
    given_after_draw() {
        e2e_click Command1 # 抽签
        wait_until 1 given_more "$before"
    }
    wait_until 60 given_after_draw || e2e_fail "no draw was given to the voice: $(cat "$WINE_SPOKEN")"
    expect_of_class "$before"
    given="$(texts | wc -l)"
}

wine_launch "$E2E_DIR/vornask-draw.exe"
e2e_context_menu_entry Label2 "$E2E_MENU_VOICE" # 语音播报, which starts the engine
draw_until_given
echo "语音播报 turned on: a draw was given to the voice"

# Two draws without repeats, two names, each given in turn.
e2e_context_menu_entry Label2 "$E2E_MENU_WITHOUT_REPEATS" # 不重复抽取
for draw in 1 2; do
    e2e_click Command1 # 抽签
    wait_until 20 given_more $((given + draw - 1)) || e2e_fail "draw $draw was not given to the voice"
done
expect_of_class "$given"
mapfile -t two < <(texts | tail -n +$((given + 1)))
[ "${#two[@]}" -eq 2 ] && [ "${two[0]}" != "${two[1]}" ] || e2e_fail "two draws were given as: ${two[*]}"
echo "two draws given in turn, purging: ${two[*]}"
e2e_context_menu_entry Label2 "$E2E_MENU_WITHOUT_REPEATS" # 不重复抽取 off again
e2e_quit
sed '1s/^\xEF\xBB\xBF//' "$E2E_DIR/Vornask设置.txt" | grep -qxF $'语音播报=开\r' ||
    e2e_fail "the settings do not keep 语音播报: $(cat -A "$E2E_DIR/Vornask设置.txt")"

# Started again: on from the start, the engine started with the window.
wine_launch "$E2E_DIR/vornask-draw.exe"
draw_until_given
e2e_quit
echo "PASS: started again, 语音播报 is on and a draw is given to the voice"
