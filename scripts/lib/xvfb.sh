# SPDX-License-Identifier: MIT
# A virtual X display for machines without a screen.

# Starts one on a free display number, with a screen of $1 (default 1280x800) pixels. Fails
# when Xvfb has not told its display number within VORNASK_XVFB_TIMEOUT seconds (default 30),
# so that an Xvfb that hangs or dies cannot hang the script. The number comes through a pipe,
# which leaves nothing behind in the file system however the script ends, and ends as soon as
# Xvfb does. -noreset keeps the server as it is when its last client goes: a reset would leave
# a client that starts meanwhile without a display.
vornask_start_xvfb() {
    local size="${1:-1280x800}" seconds="${VORNASK_XVFB_TIMEOUT:-30}" displayfd number=""
    exec {displayfd}< <(exec Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset \
        3>&1 </dev/null >/dev/null 2>&1)
    VORNASK_XVFB_PID=$!
    read -r -t "$seconds" -u "$displayfd" number || true
    exec {displayfd}<&-
    if ! [[ $number =~ ^[0-9]+$ ]]; then
        echo "Xvfb gave no display number (it ended, or $seconds s went by)" >&2
        vornask_stop_xvfb
        return 1
    fi
    export DISPLAY=":$number"
}

# Ends the server and waits for it to be gone, so that a display started next, or the end of
# the script, does not meet a server still shutting down; one that outlasts 10 s is killed.
vornask_stop_xvfb() {
    local pid="${VORNASK_XVFB_PID:-}" tenths=100
    [ -n "$pid" ] || return 0
    VORNASK_XVFB_PID=""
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
