# SPDX-License-Identifier: MIT
# Helpers for driving the Windows program under Wine: the end-to-end helpers of the Linux
# program, with a Wine prefix of this test's own (Simplified Chinese, code page 936) and a time
# limit on every Wine run.
#
# Every script takes the folder of the template prefix as its first argument.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/wine.sh"

# Seconds a Wine run may take before it is killed: an error box would wait forever.
WINE_TIMEOUT="${VORNASK_WINE_TIMEOUT:-120}"

# A virtual display and a fresh prefix made from the template in $1.
wine_e2e_begin() {
    e2e_display
    trap wine_e2e_stop EXIT
    vornask_wine_begin "$1"
}

wine_e2e_stop() {
    kill "${E2E_PID:-}" 2>/dev/null || true
    wait "${E2E_PID:-}" 2>/dev/null || true
    vornask_wine_end
    e2e_stop
}

# Runs a Windows program to its end, with the time limit.
wine_run() {
    timeout --kill-after=10 "$WINE_TIMEOUT" wine "$@"
}

# Starts the Windows program $1 (more arguments follow it) and waits for its main window;
# its output goes to E2E_DIR, which must be set. WINE_AS may hold a command that runs it as
# another user.
WINE_AS=()
wine_launch() {
    e2e_launch "${WINE_AS[@]}" timeout --kill-after=10 "$WINE_TIMEOUT" wine "$@"
}

# The size of window $1 in screen pixels, as WxH. Wine's X window is the client area alone:
# the frame belongs to the window manager.
wine_size_of() {
    xdotool getwindowgeometry "$1" | awk '/Geometry:/ { print $2 }'
}

# Waits for the program started by wine_launch to end and fails unless it ends with status 0.
wine_wait_for_end() {
    for _ in $(seq 100); do
        kill -0 "$E2E_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$E2E_PID" 2>/dev/null && e2e_fail "the program did not end on $1"
    local status=0
    wait "$E2E_PID" || status=$?
    E2E_PID=""
    [ "$status" -eq 0 ] || e2e_fail "the program ended with status $status"
}

# Gives the prefix to user $1: its folders and its own files, not the libraries it shares
# with the template through hard links (read only) nor the folder $2 and what is in it. Wine
# runs only in a prefix that belongs to the user running it.
wine_hand_over() {
    local user="$1" keep="${2:-}"
    local group
    group="$(id -gn "$user")"
    # The last user's server has ended; the next one makes its socket folder of its own.
    vornask_wine_forget_server
    find "$WINEPREFIX" \( -path "$keep" -prune \) -o \( -type d -o -links 1 \) -print0 |
        xargs -0 chown -h "$user:$group"
    chmod 755 "$VORNASK_WINE_DIR"
    chown "$user:$group" "$VORNASK_WINE_DIR/home"
    # The locale too, which may lie in a folder the user cannot enter.
    if [ "$LOCPATH" != "$VORNASK_WINE_DIR/locale" ]; then
        cp -r "$LOCPATH" "$VORNASK_WINE_DIR/locale"
        export LOCPATH="$VORNASK_WINE_DIR/locale"
    fi
}
