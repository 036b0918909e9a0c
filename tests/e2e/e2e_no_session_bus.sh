#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a desktop without a session bus (none named in the environment, none in the runtime
# folder) the program opens its window without having one started: it runs no dbus-launch.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_display
vornask_stop_session_bus
E2E_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR="$E2E_DIR/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cp "$1" "$E2E_DIR/vornask-draw"
e2e_launch strace -f -qq -e trace=execve -o "$E2E_DIR/programs.log" "$E2E_DIR/vornask-draw"
e2e_quit
if grep -F dbus-launch "$E2E_DIR/programs.log" >&2; then
    e2e_fail "the program had a session bus started for it"
fi
echo "PASS: the window opened and closed; no session bus was started"
