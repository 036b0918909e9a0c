#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A file size limit (ulimit -f) smaller than the list: the export fails with a message and the
# program lives on with its list; the earlier export stays as it was. Once the limit is raised,
# the same list exports whole. $1 is the program.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
E2E_DIR="$(mktemp -d)"
cp "$1" "$E2E_DIR/vornask-draw"
file="$E2E_DIR/Vornask中奖名单.txt"
printf 'earlier\r\n' >"$file"
cp "$file" "$E2E_DIR/earlier.txt"

# 1 KiB for the program's files (the soft limit only, so that it can be raised again).
e2e_launch bash -c 'ulimit -S -f 1 && exec "$0"' "$E2E_DIR/vornask-draw"
e2e_click Command1 # 抽签
e2e_click Command5 # 添加标签, which keeps the focus: Space adds again
xdotool key --repeat 199 --delay 2 space
e2e_click Command9 # 导出到txt: 200 lines of 8 bytes, past the limit
e2e_dismiss "提示"
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program ended at the export"
cmp -s "$file" "$E2E_DIR/earlier.txt" || e2e_fail "the earlier export changed: $(xxd "$file")"
left="$(ls -A "$E2E_DIR" | grep -vxF -e earlier.txt -e output.log -e vornask-draw \
    -e Vornask中奖名单.txt || true)"
[ -z "$left" ] || e2e_fail "files left beside the export: $left"

prlimit --pid "$E2E_PID" --fsize=unlimited: || e2e_fail "cannot raise the limit"
e2e_click Command9 # 导出到txt
e2e_dismiss "提示"
size="$(stat -c %s "$file")"
[ "$size" -eq 1600 ] || e2e_fail "the list exported after the limit is $size bytes, not 200 lines"
lines="$(sort -u "$file" | wc -l)"
[ "$lines" -eq 1 ] || e2e_fail "the exported lines differ"
echo "PASS: the export past the limit failed and kept the earlier file; the 200 names then exported"
