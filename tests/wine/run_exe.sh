#!/usr/bin/env bash
# Runs a cross-built Windows program under Wine, as CTest's emulator for the test programs:
# in a prefix of its own (Simplified Chinese locale, Chinese fonts), on a virtual display of
# its own, with a time limit (an error box under Wine would wait forever).
#
#   run_exe.sh WINE_FOLDER PROGRAM.exe [ARGS...]
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/../../scripts/lib/xvfb.sh"
source "$here/../../scripts/lib/wine.sh"

base="$1"
shift
vornask_start_xvfb
trap 'vornask_wine_end; vornask_stop_xvfb' EXIT
vornask_wine_begin "$base"
timeout --kill-after=10 "${VORNASK_WINE_TIMEOUT:-300}" wine "$@"
