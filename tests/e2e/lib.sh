# SPDX-License-Identifier: MIT
# Helpers for driving the real program on a virtual X display.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"

# Runs the program copied into a folder of its own, so its export lands there.
e2e_start() {
    E2E_DIR="$(mktemp -d)"
    cp "$1" "$E2E_DIR/vornask-draw"
    e2e_launch "$E2E_DIR/vornask-draw"
}

# A virtual display for this test, unless it has one already; $1 is the screen size.
e2e_display() {
    [ -n "${VORNASK_XVFB_PID:-}" ] && return 0
    vornask_start_xvfb "$@"
    trap e2e_stop EXIT
}

# Starts a command that opens the main window on a virtual display of its own.
e2e_launch() {
    [ -n "${E2E_DIR:-}" ] || E2E_DIR="$(mktemp -d)"
    e2e_display
    "$@" >"$E2E_DIR/output.log" 2>&1 &
    E2E_PID=$!
    E2E_WINDOW="$(vornask_wait_for_window 'Vornask' 30)" || e2e_fail "the main window did not open"
}

e2e_stop() {
    kill "${E2E_PID:-}" 2>/dev/null || true
    wait "${E2E_PID:-}" 2>/dev/null || true
    vornask_stop_xvfb
    rm -rf "${E2E_DIR:-}"
}

e2e_fail() {
    echo "FAIL: $*" >&2
    [ -f "${E2E_DIR:-}/output.log" ] && cat "$E2E_DIR/output.log" >&2
    exit 1
}

# Clicks the middle of a control given in twips (left, top, width, height) from the top left
# of the window's client area, at the scale factor in QT_SCALE_FACTOR (a whole number).
e2e_click_twips() {
    local scale="${QT_SCALE_FACTOR:-1}"
    local x=$((($1 / 15 + $3 / 30) * scale)) y=$((($2 / 15 + $4 / 30) * scale))
    xdotool mousemove --window "$E2E_WINDOW" "$x" "$y" click 1
}

# Waits for a window titled exactly $1 and prints its id.
e2e_wait_for_title() {
    local title="$1" id
    for _ in $(seq 300); do
        for id in $(xdotool search --onlyvisible --name "$title" 2>/dev/null); do
            if [ "$(xdotool getwindowname "$id")" = "$title" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# Dismisses the message box titled $1 with its OK button (Return).
e2e_dismiss() {
    local id
    id="$(e2e_wait_for_title "$1")" || e2e_fail "no message box '$1'"
    xdotool windowfocus --sync "$id"
    xdotool key Return
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    e2e_fail "message box '$1' did not close"
}

# Takes a screenshot of window $1 into $2 once the area $3 (WxH+X+Y, screen pixels) shows
# dark text on its white ground.
screenshot_with_ink() {
    local range
    for _ in $(seq 100); do
        import -window "$1" "$2" 2>/dev/null || true
        range="$(convert "$2" -crop "$3" +repage -colorspace Gray \
            -format '%[fx:minima] %[fx:maxima]' info: 2>/dev/null || echo 1 0)"
        awk -v r="$range" 'BEGIN { split(r, v, " "); exit !(v[1] < 0.5 && v[2] > 0.9) }' &&
            return 0
        sleep 0.1
    done
    e2e_fail "no text drawn in $3 of the screenshot"
}
