#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# 全屏显示 on a 1920 x 1080 screen with no window manager: F11 makes the main window cover the
# screen with everything in it grown by one factor, min(1920/665, 1080/456), centred; 抽签
# draws at its new place, the name drawn as large as the factor makes it; Esc puts the window
# back, as large and where it was. With E2E_SCREENSHOT set, the full-screen picture is saved
# there too (docs/form1-fullscreen.png is made so).
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

e2e_display 1920x1080
e2e_start "$1"
size="$(e2e_expect_design_size "$E2E_WINDOW" Form1)"
place() { xdotool getwindowgeometry "$E2E_WINDOW" | awk '/Position:/ { print $2 }'; }
placed_at() { [ "$(place)" = "$1" ]; }
# Away from the screen's corner, where full screen puts it.
xdotool windowmove "$E2E_WINDOW" 200 150
wait_until 10 placed_at 200,150 || e2e_fail "the window did not move to 200,150 but to $(place)"
before="$(place)"

# The area of control $1 grown to the screen, as WxH+X+Y: each edge rounded.
grown_area() {
    e2e_design_pixels "$1"
    awk -v x="${E2E_PIXELS[0]}" -v y="${E2E_PIXELS[1]}" -v w="${E2E_PIXELS[2]}" \
        -v h="${E2E_PIXELS[3]}" 'BEGIN {
        f = 1920 / 665; if (1080 / 456 < f) f = 1080 / 456
        ox = (1920 - 665 * f) / 2; oy = (1080 - 456 * f) / 2
        l = int(ox + x * f + 0.5); t = int(oy + y * f + 0.5)
        r = int(ox + (x + w) * f + 0.5); b = int(oy + (y + h) * f + 0.5)
        printf "%dx%d+%d+%d\n", r - l, b - t, l, t }'
}
# The middle of an area WxH+X+Y: "X Y".
middle_of() { awk -F'[x+]' '{ printf "%d %d\n", $3 + $1 / 2, $4 + $2 / 2 }' <<<"$1"; }
# The box of the ink in area $2 of picture $1, as WxH+X+Y inside the area.
ink_box() { convert "$1" -crop "$2" +repage -fuzz 30% -format '%@' info:; }
covers() { [ "$(e2e_size_of "$E2E_WINDOW")" = "$1" ] && [ "$(place)" = "$2" ]; }

xdotool windowfocus --sync "$E2E_WINDOW"
xdotool key F11
wait_until 10 covers 1920x1080 0,0 ||
    e2e_fail "after F11 the window is $(e2e_size_of "$E2E_WINDOW") at $(place), not the screen"

label2="$(grown_area Label2)"
read -r x y <<<"$(middle_of "$(grown_area Command1)")"
xdotool mousemove --window "$E2E_WINDOW" "$x" "$y" click 1 # 抽签
screenshot_with_ink "$E2E_WINDOW" "$E2E_DIR/full.png" "$label2"
[ "$(identify -format '%wx%h' "$E2E_DIR/full.png")" = 1920x1080 ] ||
    e2e_fail "the full-screen picture is $(identify -format '%wx%h' "$E2E_DIR/full.png")"
[ -z "${E2E_SCREENSHOT:-}" ] || cp "$E2E_DIR/full.png" "$E2E_SCREENSHOT"
full_ink="$(ink_box "$E2E_DIR/full.png" "$label2")"

xdotool key Escape
wait_until 10 covers "$size" "$before" ||
    e2e_fail "after Esc the window is $(e2e_size_of "$E2E_WINDOW") at $(place), not $size at $before"
screenshot_with_ink "$E2E_WINDOW" "$E2E_DIR/design.png" "$(e2e_control_area Label2)"
design_ink="$(ink_box "$E2E_DIR/design.png" "$(e2e_control_area Label2)")"

# The same name, its ink grown by the factor (within the smoothing of its edges), and at the
# place the factor gives it inside the label.
awk -F'[x+]' -v full="$full_ink" -v design="$design_ink" 'BEGIN {
    f = 1080 / 456
    split(full, a, /[x+]/); split(design, b, /[x+]/)
    for (i = 1; i <= 4; i++) if (b[i] * f - a[i] > 3 + 0.03 * b[i] * f || a[i] - b[i] * f > 3 + 0.03 * b[i] * f) exit 1
}' || e2e_fail "the name's ink is $full_ink full screen, $design_ink at the design's size"
echo "PASS: F11 covers 1920x1080, 抽签 at its grown place drew a name inked $full_ink in Label2 ($label2), $design_ink at $size; Esc put it back at $before"
