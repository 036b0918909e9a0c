# SPDX-License-Identifier: MIT
# A server the scripts start for themselves (Xvfb, a D-Bus session bus), which says where it
# can be reached on its descriptor 3 once it is ready.

source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"

# Starts the command that follows in the background and reads the first line it writes to its
# descriptor 3, waiting at most $1 seconds. Sets VORNASK_DAEMON_PID and VORNASK_DAEMON_LINE
# (empty when the server ended or the time went by first). The line comes through a pipe, which
# leaves nothing behind in the file system however the script ends, and ends as soon as the
# server does.
vornask_start_daemon() {
    local seconds="$1" fd
    shift
    VORNASK_DAEMON_LINE=""
    exec {fd}< <(exec "$@" 3>&1 </dev/null >/dev/null 2>&1)
    VORNASK_DAEMON_PID=$!
    read -r -t "$seconds" -u "$fd" VORNASK_DAEMON_LINE || true
    exec {fd}<&-
}

# Ends the server with process id $1 and waits for it to be gone, so that the next one started,
# or the end of the script, does not meet it still shutting down; one that outlasts 10 s is
# killed.
vornask_stop_daemon() {
    local pid="$1"
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null || true
    wait_until 10 vornask_ended "$pid" || kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
