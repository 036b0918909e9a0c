#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a cross-built Windows program under Wine, as CTest's emulator for the test programs:
# in a prefix of its own (Simplified Chinese locale, Chinese fonts), on a virtual display of
# its own, with a time limit (an error box under Wine would wait forever). The program is a
# Qt Test suite.
#
#   run_exe.sh WINE_FOLDER PROGRAM.exe [ARGS...]
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/../../scripts/lib/xvfb.sh"
source "$here/../../scripts/lib/wine.sh"

base="$1"
shift
# Room for the windows at twice their size (tst_hidpi), unless the suite asks for a screen of
# its own (VORNASK_TEST_SCREEN, WIDTHxHEIGHT).
trap 'vornask_wine_end; vornask_stop_xvfb' EXIT
vornask_start_xvfb "${VORNASK_TEST_SCREEN:-2560x1600}"
vornask_wine_begin "$base"
# Windows left to Wine rather than to a window manager, of which there is none here: Wine then
# hides a window at once instead of waiting two seconds for one to take it away.
timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
# On a screen Windows itself scales (150 %), that scale is the one under test: a suite's own
# QT_SCALE_FACTOR (tst_hidpi's 2) would scale it once more. The suite is told the scale to find.
scale="$(vornask_wine_scale)"
if [ "$scale" != 100 ] && [ -n "${QT_SCALE_FACTOR:-}" ]; then
    unset QT_SCALE_FACTOR
    VORNASK_TEST_SCALE="$(awk -v p="$scale" 'BEGIN { print p / 100 }')"
    export VORNASK_TEST_SCALE
fi
# Wine keeps the host's QT_ variables from Windows programs and hands on WINEQT_ ones as QT_:
# the test's own settings (QT_SCALE_FACTOR, the platform) go that way.
for name in $(compgen -e QT_); do
    export "WINE$name=${!name}"
done
# Qt Test on Windows writes its report to the debugger unless a console is attached, and Wine
# attaches none when the output is a pipe: the report goes to a file, shown afterwards.
report="$VORNASK_WINE_DIR/report.txt"
status=0
timeout --kill-after=10 "${VORNASK_WINE_TIMEOUT:-300}" wine "$@" -o "Z:${report//\//\\},txt" ||
    status=$?
cat "$report" 2>/dev/null || echo "No report from $1 (status $status)"
exit "$status"
