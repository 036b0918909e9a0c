# SPDX-License-Identifier: MIT
# Waiting for a condition, never for a fixed time: what a script waits for may come at once, or
# late on a busy machine.

# Runs the command that follows until it succeeds, every tenth of a second for at most $1
# seconds; fails when they went by. The command is tried at least once, and once more when the
# time is up, however long each try takes. It runs in this shell: a function may set the
# caller's variables, and `set -e` does not end the script in it.
wait_until() {
    local seconds="$1" deadline
    shift
    deadline=$((${EPOCHREALTIME//[.,]/} + seconds * 1000000))
    until "$@"; do
        ((${EPOCHREALTIME//[.,]/} < deadline)) || return 1
        sleep 0.1
    done
}

# Succeeds once the process $1 has ended (or never was).
vornask_ended() {
    ! kill -0 "$1" 2>/dev/null
}
