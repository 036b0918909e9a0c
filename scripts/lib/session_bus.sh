# SPDX-License-Identifier: MIT
# A D-Bus session bus of the script's own, as a desktop session has one. Without one, Qt's
# accessibility bridge asks libdbus for the session bus at start, and libdbus starts one by
# forking dbus-launch from a thread of the program, a start that can hang.

source "$(dirname "${BASH_SOURCE[0]}")/daemon.sh"

# Starts the bus and exports its address; fails when dbus-daemon has not told it within 30 s.
vornask_start_session_bus() {
    vornask_start_daemon 30 dbus-daemon --session --nofork --nopidfile --print-address=3
    VORNASK_SESSION_BUS_PID="$VORNASK_DAEMON_PID"
    if [ -z "$VORNASK_DAEMON_LINE" ]; then
        echo "dbus-daemon gave no address (it ended, or 30 s went by)" >&2
        vornask_stop_session_bus
        return 1
    fi
    export DBUS_SESSION_BUS_ADDRESS="$VORNASK_DAEMON_LINE"
}

# Ends the bus and waits for it to be gone.
vornask_stop_session_bus() {
    local pid="${VORNASK_SESSION_BUS_PID:-}"
    VORNASK_SESSION_BUS_PID=""
    [ -n "$pid" ] && unset DBUS_SESSION_BUS_ADDRESS
    vornask_stop_daemon "$pid"
}
