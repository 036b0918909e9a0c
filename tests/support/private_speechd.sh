#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A speech server of the tests' own, which writes down what it is given instead of speaking it.
#
#   private_speechd.sh DIR [LANGUAGE VOICE]
#       Runs speech-dispatcher in the foreground (it ends on SIGTERM), its socket DIR/sock,
#       which appears once it is ready. Its one voice, VOICE of language LANGUAGE (zh,
#       zh-recorder unless given), appends "begin<TAB>text" to DIR/spoken.txt for each text
#       and "end<TAB>text" two seconds later, unless it is cut short first. Clients reach it
#       with SPEECHD_ADDRESS=unix_socket:DIR/sock. Its home, cache and logs stay in DIR.
#   private_speechd.sh DIR --espeak-ng
#       The same server with espeak-ng's voices instead, as a desktop has them, speaking into
#       no sound device.
#   private_speechd.sh --spawn ARGS...
#       As SPEECHD_CMD, the server a client would start when it finds none: appends "spawn" and
#       its arguments to the file $PRIVATE_SPEECHD_SPAWNS and refuses, so that no test starts
#       the system's server.
set -euo pipefail

if [ "${1:-}" = --spawn ]; then
    echo "spawn $*" >>"${PRIVATE_SPEECHD_SPAWNS:?}"
    exit 1
fi

mkdir -p "${1:?usage: private_speechd.sh DIR [LANGUAGE VOICE]}"
dir="$(cd "$1" && pwd)"
language="${2:-zh}"
voice="${3:-zh-recorder}"
mkdir -p "$dir/conf/modules" "$dir/home" "$dir/log"
mkdir -m 700 -p "$dir/runtime"

# The audio device is the null one: without a device the module's audio fails to start and
# takes the server with it. No symbols are read out, so the module gets the text as sent.
module=(recorder sd_generic recorder.conf)
if [ "$language" = --espeak-ng ]; then
    module=(espeak-ng sd_espeak-ng /etc/speech-dispatcher/modules/espeak-ng.conf)
    language=zh
fi
cat >"$dir/conf/speechd.conf" <<CONF
CommunicationMethod "unix_socket"
Timeout 0
LogLevel 3
DefaultLanguage "$language"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "${module[0]}" "${module[1]}" "${module[2]}"
DefaultModule ${module[0]}
CONF
# The module puts the text in for \$DATA once only, so the command keeps it in a variable for
# its second line. A cut kills the command in its sleep: that text gets no "end".
# Qt asks for the language C (which the server writes "c") where it has no locale for the
# voice's own, as for cmn: UTF-8 there too.
cat >"$dir/conf/modules/recorder.conf" <<CONF
GenericExecuteSynth "t=\\'\$DATA\\'; printf 'begin\\\\t%s\\\\n' \\"\$t\\" >> $dir/spoken.txt; sleep 2; printf 'end\\\\t%s\\\\n' \\"\$t\\" >> $dir/spoken.txt"
GenericLanguage "$language" "$language" "utf-8"
GenericLanguage "c" "c" "utf-8"
AddVoice "$language" "FEMALE1" "$voice"
GenericStripPunctChars " "
CONF
: >"$dir/spoken.txt"

export HOME="$dir/home" XDG_CACHE_HOME="$dir/home/.cache" XDG_CONFIG_HOME="$dir/home/.config" \
    XDG_RUNTIME_DIR="$dir/runtime"
exec speech-dispatcher -s -t 0 -C "$dir/conf" -c unix_socket -S "$dir/sock" -P "$dir/pid" \
    -L "$dir/log" -l 1
