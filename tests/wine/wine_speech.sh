#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The stand-in voice as the tests of the program give it to a prefix (wine_standin_voice): the
# system's speech in a program of its own (speak.exe) finds it, Chinese, and it hears what is
# said; registered as a voice of English only, the program finds no Chinese voice; with none
# registered (Wine's own voice, of no language) neither.
#
#   wine_speech.sh TEMPLATE_FOLDER SPEAK_EXE STANDIN_VOICE_DLL
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
template="$1" speak="$2" voice="$3"
trap vornask_wine_end EXIT
vornask_wine_begin "$template"

# Fails unless speak.exe, saying the texts after $1, prints $1.
expect_start() {
    local expected="$1" found
    shift
    found="$(wine_run "$speak" "$@" | tr -d '\r')" || e2e_fail "speak.exe failed ($?)"
    [ "$found" = "$expected" ] || e2e_fail "the speech started as '$found', not '$expected'"
}

expect_start NoChineseVoice 吴迪

wine_standin_voice "$voice" 804
expect_start Ready 吴迪 '阿依古丽，买买提'
heard="$(cat "$WINE_SPOKEN")"
expected="$(printf 'voice\t%s\n0013\t%s\n0013\t%s' TestVoice 吴迪 '阿依古丽，买买提')"
[ "$heard" = "$expected" ] || e2e_fail "the voice heard: $heard"

wine_standin_voice "$voice" 409
expect_start NoChineseVoice 张伟
[ "$(cat "$WINE_SPOKEN")" = "$expected" ] || e2e_fail "said without a Chinese voice: $(cat "$WINE_SPOKEN")"
echo "PASS: the stand-in voice in the prefix: heard when Chinese, not found when English or absent"
