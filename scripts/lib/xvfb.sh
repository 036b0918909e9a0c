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

# Sets VORNASK_WINDOW to the id of the first visible window whose title contains $1; fails
# when there is none.
vornask_find_window() {
    VORNASK_WINDOW="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)"
    [ -n "$VORNASK_WINDOW" ]
}

# Prints the id of the first window whose title contains $1, waiting up to $2 seconds.
vornask_wait_for_window() {
    wait_until "$2" vornask_find_window "$1" || return 1
    echo "$VORNASK_WINDOW"
}

# Takes a picture of window $1 into $2, the last one taken moved to $3; succeeds when the
# window is drawn: the picture is not of one colour and the same as the last.
vornask_drawn_picture() {
    [ ! -e "$2" ] || mv -f "$2" "$3"
    import -window "$1" "$2" 2>/dev/null || return 1
    [ "$(convert "$2" -format '%k' info: 2>/dev/null || echo 1)" -gt 1 ] &&
        compare -metric AE "$2" "$3" null: 2>/dev/null
}

# Saves a PNG of window $1 as $2 once the window is drawn and stays so. After 10 s it keeps
# the last picture taken and says it may be unfinished.
vornask_screenshot() {
    local last
    last="$(mktemp --suffix=.png)"
    rm -f "$2"
    wait_until 10 vornask_drawn_picture "$1" "$2" "$last" ||
        echo "The window was still changing after 10 s; the screenshot may be unfinished." >&2
    rm -f "$last"
    [ -s "$2" ]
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
