# SPDX-License-Identifier: MIT
# A D-Bus session bus of the script's own, as a desktop session has one. Without one, Qt's
# accessibility bridge asks libdbus for the session bus at start, and libdbus starts one by
# forking dbus-launch from a thread of the program, a start that can hang.

# Starts the bus and exports its address; fails when dbus-daemon has not told it within 30 s.
# The address comes through a pipe, as Xvfb's display number does (xvfb.sh).
vornask_start_session_bus() {
    local fd address=""
    exec {fd}< <(exec dbus-daemon --session --nofork --nopidfile --print-address=3 \
        3>&1 </dev/null >/dev/null 2>&1)
    VORNASK_SESSION_BUS_PID=$!
    read -r -t 30 -u "$fd" address || true
    exec {fd}<&-
    if [ -z "$address" ]; then
        echo "dbus-daemon gave no address (it ended, or 30 s went by)" >&2
        vornask_stop_session_bus
        return 1
    fi
    export DBUS_SESSION_BUS_ADDRESS="$address"
}

# Ends the bus and waits for it to be gone; one that outlasts 10 s is killed.
vornask_stop_session_bus() {
    local pid="${VORNASK_SESSION_BUS_PID:-}" tenths=100
    [ -n "$pid" ] || return 0
    VORNASK_SESSION_BUS_PID=""
    unset DBUS_SESSION_BUS_ADDRESS
    kill "$pid" 2>/dev/null || true
    while kill -0 "$pid" 2>/dev/null; do
        if [ $((tenths -= 1)) -lt 0 ]; then
            kill -KILL "$pid" 2>/dev/null || true
            break
        fi
        sleep 0.1
    done
    wait "$pid" 2>/dev/null || true
}
