#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draw, add the name twice, export: the file beside the program holds that name twice, in GBK
# with CR LF, and the roster has it. $1 is the program, $2 its roster's entries, one a line.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_start "$1"
e2e_draw_add_export "$E2E_DIR" "$2"
echo "PASS: exported '$E2E_NAME' twice ($E2E_LINE)"
