#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package as it ships (Release, without the tests) passes lintian with no error and
# no warning.
#   lintian.sh SOURCE WORK GENERATOR MAKE_PROGRAM CXX_COMPILER QT6_DIR
set -euo pipefail
source="$1" work="$2"
if ! command -v lintian >/dev/null; then
    echo "SKIP: lintian not found (Debian: lintian)"
    exit 77
fi

rm -rf "$work"
mkdir -p "$work"
cmake -S "$source" -B "$work/build" -G "$3" -DCMAKE_MAKE_PROGRAM="$4" -DCMAKE_CXX_COMPILER="$5" \
    -DQt6_DIR="$6" -DCMAKE_BUILD_TYPE=Release -DVORNASK_BUILD_TESTS=OFF >"$work/configure.log" ||
    { cat "$work/configure.log"; exit 1; }
cmake --build "$work/build" --parallel 4 >"$work/build.log" || { cat "$work/build.log"; exit 1; }
(cd "$work" && cpack -G DEB --config build/CPackConfig.cmake -B package >cpack.log) ||
    { cat "$work/cpack.log"; exit 1; }
deb="$(ls "$work"/package/*.deb)"
status=0
lintian --fail-on error,warning --display-level ">=info" "$deb" >"$work/lintian.log" 2>&1 ||
    status=$?
# Besides its findings, lintian only notes that it should not run as root.
grep -v '^running with root privileges is not recommended!$' "$work/lintian.log" || true
[ "$status" -eq 0 ] || { echo "FAIL: lintian found errors or warnings in $deb"; exit 1; }
echo "PASS: lintian accepts $(basename "$deb")"
