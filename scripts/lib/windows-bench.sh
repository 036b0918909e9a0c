#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of the Windows program under Wine against the reference window cross-built the same
# way, both stripped, from a folder of their own, on a virtual display: the time from the start
# of `wine` to the first drawing the X server receives, median of interleaved starts. A Wine
# server is kept running, as it is on Windows for the system's part of it.
#
#   windows-bench.sh BUILD_FOLDER      (run by scripts/windows bench)
#
# VORNASK_BENCH_EARLIER, when set, names the vornask-draw.exe of an earlier build (say one kept
# from before a change to Qt for Windows, which the reference is built with too): the program is
# then also started in turn with that one, and the table has a row for each. The same two
# programs measure up to 3 % apart from one run to the next: within that they are as fast.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$root/scripts/lib/xvfb.sh"
source "$root/scripts/lib/wine.sh"
source "$root/scripts/lib/startups.sh"
source "$root/scripts/lib/windows-qt.sh"
build="$1"
starts="${VORNASK_BENCH_STARTS:-20}"

# Built for this machine by the Windows build with its benchmarks (bench/CMakeLists.txt).
first_frame="$build/bench/first_frame/first_frame"
trap 'vornask_wine_end; vornask_stop_xvfb' EXIT
vornask_start_xvfb
vornask_wine_begin "$build/wine"
programs="$VORNASK_WINE_DIR/programs"
mkdir -p "$programs"
cp "$build"/packaging/windows/vornask-draw-*/vornask-draw.exe "$programs/"
"$VORNASK_WINDOWS_TRIPLE-strip" --strip-all -o "$programs/reference_window.exe" \
    "$build/bench/reference_window.exe"
earlier="${VORNASK_BENCH_EARLIER:-}"
if [ -n "$earlier" ]; then
    mkdir -p "$programs/earlier"
    cp "$earlier" "$programs/earlier/vornask-draw.exe"
fi
timeout 60 wineserver -p
wine="$(command -v wine)"

declare -A runs=([app]="" [reference]="" [earlier]="")
start_once() {
    local name=vornask-draw line
    [ "$1" = reference ] && name=reference_window
    [ "$1" = earlier ] && name=earlier/vornask-draw
    line="$(timeout 60 "$first_frame" "$wine" "$programs/$name.exe")"
    [ "${2:-}" = warm ] && return 0
    runs[$1]+="$(sed -n 's/.*startup_us=\([0-9]*\).*/\1/p' <<<"$line") "
}
echo "== start-up under Wine: $starts starts of each program, interleaved" >&2
vornask_interleaved_starts start_once "$starts"
app_us="$(vornask_median "${runs[app]}")"
if [ -n "$earlier" ]; then
    echo "== start-up under Wine: $starts starts of it and of the earlier build, interleaved" >&2
    runs[app]=""
    vornask_interleaved_starts start_once "$starts" app earlier
    now_us="$(vornask_median "${runs[app]}")"
    then_us="$(vornask_median "${runs[earlier]}")"
    # Each start set against the one beside it in time: the two series are of the same program.
    then_ratio="$(printf '%.2f' "$(vornask_median_ratio "${runs[app]}" "${runs[earlier]}")")"
fi
ref_us="$(vornask_median "${runs[reference]}")"
ratio="$(awk -v a="$app_us" -v r="$ref_us" 'BEGIN { printf "%.2f", a / r }')"
met="$(awk -v x="$ratio" 'BEGIN { print (x <= 1.15) ? "yes" : "**no**" }')"
zip="$(echo "$build"/packaging/windows/vornask-draw-*-windows.zip)"
setup="$(echo "$build"/packaging/windows/vornask-draw-*-setup.exe)"
mb() { awk -v b="$(stat -c %s "$1")" 'BEGIN { printf "%.1f MB", b / 1e6 }'; }
ms() { awk -v v="$1" 'BEGIN { printf "%.0f ms", v / 1000 }'; }

echo
echo "Measured $(date -u +%Y-%m-%d) on $(nproc) cores, $(wine --version), Xvfb."
echo
printf '| %s | %s | %s | %s | %s | %s |\n' "Figure" "Vornask抽签" "Reference" "Ratio" "Target" "Met" \
    "---" "---:" "---:" "---:" "---" "---" \
    "Start-up under Wine to the first drawn frame (median of $starts)" \
    "$(ms "$app_us")" "$(ms "$ref_us")" "${ratio}×" "≤ 1.15×" "$met" \
    "Portable zip \`$(basename "$zip")\`" "$(mb "$zip")" "" "" "≤ 6 MB" \
    "$(awk -v b="$(stat -c %s "$zip")" 'BEGIN { print (b <= 6e6) ? "yes" : "**no**" }')" \
    "Installer \`$(basename "$setup")\`" "$(mb "$setup")" "" "" "" "" \
    "The program in them, \`vornask-draw.exe\` (the reference: stripped)" \
    "$(mb "$programs/vornask-draw.exe")" "$(mb "$programs/reference_window.exe")" "" "≤ 12 MB" \
    "$(awk -v b="$(stat -c %s "$programs/vornask-draw.exe")" 'BEGIN { print (b <= 12e6) ? "yes" : "**no**" }')"
if [ -n "$earlier" ]; then
    printf '| %s | %s | %s | %s | %s | %s |\n' \
        "Start-up against the earlier build's program (median of $starts; ratio of neighbouring starts)" \
        "$(ms "$now_us")" "$(ms "$then_us")" "${then_ratio}×" "not slower (≤ 1.03×)" \
        "$(awk -v x="$then_ratio" 'BEGIN { print (x <= 1.03) ? "yes" : "**no**" }')" \
        "\`vornask-draw.exe\` against the earlier build's" "$(mb "$programs/vornask-draw.exe")" \
        "$(mb "$programs/earlier/vornask-draw.exe")" "" "" ""
fi
