# SPDX-License-Identifier: MIT
# A speech server of the script's own (tests/support/private_speechd.sh) for the programs it
# starts afterwards, which reach it through Qt's speech-dispatcher engine.

source "$(dirname "${BASH_SOURCE[0]}")/daemon.sh"

VORNASK_PRIVATE_SPEECHD="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tests/support" && pwd)/private_speechd.sh"

# Starts the server in the new folder $1, with the arguments that follow for its voice, and
# exports its address, a home, cache and runtime folder in $1, and the stand-in for the system's
# server, which a client would start where it finds none (each try noted in $1/spawns). Fails
# when its socket has not appeared within 30 s.
vornask_start_speech_server() {
    local dir="$1"
    shift
    mkdir -p "$dir"
    bash "$VORNASK_PRIVATE_SPEECHD" "$dir/server" "$@" >"$dir/server.log" 2>&1 &
    VORNASK_SPEECH_SERVER_PID=$!
    if ! wait_until 30 test -S "$dir/server/sock"; then
        echo "the speech server did not start: $(cat "$dir/server.log")" >&2
        vornask_stop_speech_server
        return 1
    fi
    mkdir -m 700 -p "$dir/home"
    export SPEECHD_ADDRESS="unix_socket:$dir/server/sock" SPEECHD_CMD="$VORNASK_PRIVATE_SPEECHD" \
        PRIVATE_SPEECHD_SPAWNS="$dir/spawns" HOME="$dir/home" XDG_CACHE_HOME="$dir/home/.cache" \
        XDG_CONFIG_HOME="$dir/home/.config" XDG_RUNTIME_DIR="$dir/home"
}

# Ends the server and waits for it to be gone.
vornask_stop_speech_server() {
    local pid="${VORNASK_SPEECH_SERVER_PID:-}"
    VORNASK_SPEECH_SERVER_PID=""
    vornask_stop_daemon "$pid"
}
