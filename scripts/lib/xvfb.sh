# SPDX-License-Identifier: MIT
# A virtual X display for machines without a screen.

source "$(dirname "${BASH_SOURCE[0]}")/daemon.sh"

# Starts one on a free display number, with a screen of $1 (default 1280x800) pixels. Fails
# when Xvfb has not told its display number within VORNASK_XVFB_TIMEOUT seconds (default 30),
# so that an Xvfb that hangs or dies cannot hang the script. -noreset keeps the server as it is
# when its last client goes: a reset would leave a client that starts meanwhile without a
# display.
vornask_start_xvfb() {
    local size="${1:-1280x800}" seconds="${VORNASK_XVFB_TIMEOUT:-30}"
    vornask_start_daemon "$seconds" Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset
    VORNASK_XVFB_PID="$VORNASK_DAEMON_PID"
    if ! [[ $VORNASK_DAEMON_LINE =~ ^[0-9]+$ ]]; then
        echo "Xvfb gave no display number (it ended, or $seconds s went by)" >&2
        vornask_stop_xvfb
        return 1
    fi
    export DISPLAY=":$VORNASK_DAEMON_LINE"
}

# Ends the server and waits for it to be gone.
vornask_stop_xvfb() {
    local pid="${VORNASK_XVFB_PID:-}"
    VORNASK_XVFB_PID=""
    vornask_stop_daemon "$pid"
}

# Prints the id of the first window whose title contains $1, waiting up to $2 seconds.
vornask_wait_for_window() {
    local name="$1" seconds="$2" id
    for _ in $(seq $((seconds * 10))); do
        id="$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1 || true)"
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Saves a PNG of window $1 once it has been painted.
vornask_screenshot() {
    sleep 0.5
    import -window "$1" "$2"
}

# For a program just started on the virtual display: waits up to $1 seconds for its main
# window, saves a screenshot of it as $2 and says where. Fails when no window opened.
vornask_show_headless() {
    local window
    if ! window="$(vornask_wait_for_window 'Vornask' "$1")"; then
        echo "The window did not open." >&2
        return 1
    fi
    vornask_screenshot "$window" "$2"
    echo "The program runs on the virtual display $DISPLAY; its window:"
    echo "  $2"
    echo "Press Ctrl+C to stop it."
}
