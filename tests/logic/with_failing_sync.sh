#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a test with every fdatasync and fsync of it failing with EIO, as a failing disk would.
set -euo pipefail
if ! strace -qq -o /dev/null true 2>/dev/null; then
    echo "strace cannot trace processes here; the failed-sync test is skipped"
    exit 77
fi
exec strace -f -qq -o /dev/null -e trace=fdatasync,fsync -e inject=fdatasync,fsync:error=EIO "$@"
