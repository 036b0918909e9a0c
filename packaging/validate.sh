#!/bin/sh
# SPDX-License-Identifier: MIT
# Checks the desktop integration files of a staged install:
#   validate.sh PREFIX [DATADIR [BINDIR]]
# PREFIX is the staged prefix folder (the one holding share/ and bin/); DATADIR and
# BINDIR are relative to it and default to share and bin.
# Exit codes: 0 valid, 1 invalid or missing files, 2 bad usage, 77 validators missing.
set -u

if [ $# -lt 1 ] || [ $# -gt 3 ]; then
    echo "usage: $0 PREFIX [DATADIR [BINDIR]]" >&2
    exit 2
fi
prefix=$1
datadir=$prefix/${2:-share}
bindir=$prefix/${3:-bin}

for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool not found (Debian: desktop-file-utils, appstream)"
        exit 77
    fi
done

# The raster icon sizes, as the build lists them.
sizes=$(sed -n 's/^set(VORNASK_ICON_SIZES \(.*\))$/\1/p' "$(dirname "$0")/../resources/icons.cmake")
if [ -z "$sizes" ]; then
    echo "FAIL: no icon sizes in resources/icons.cmake" >&2
    exit 1
fi

status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}

desktop=$datadir/applications/vornask-draw.desktop
metainfo=$datadir/metainfo/org.vornask.draw.metainfo.xml

if [ ! -f "$desktop" ]; then
    fail "missing $desktop"
elif ! desktop-file-validate "$desktop"; then
    fail "desktop-file-validate rejected $desktop"
else
    # What the launcher runs and shows has to be installed as well.
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop" | head -n 1)
    icon_name=$(sed -n 's/^Icon=//p' "$desktop" | head -n 1)
    [ -x "$bindir/$exec_name" ] || fail "Exec=$exec_name but no $bindir/$exec_name"
    [ -f "$datadir/icons/hicolor/scalable/apps/$icon_name.svg" ] ||
        fail "Icon=$icon_name but no scalable icon"
    for n in $sizes; do
        [ -f "$datadir/icons/hicolor/${n}x${n}/apps/$icon_name.png" ] ||
            fail "Icon=$icon_name but no ${n}x${n} icon"
    done
fi

if [ ! -f "$metainfo" ]; then
    fail "missing $metainfo"
elif ! appstreamcli validate --no-net "$metainfo"; then
    fail "appstreamcli rejected $metainfo"
elif ! grep -q '<launchable type="desktop-id">vornask-draw.desktop</launchable>' "$metainfo"; then
    fail "$metainfo does not launch vornask-draw.desktop"
fi

[ $status -eq 0 ] && echo "PASS: desktop integration files in $prefix are valid"
exit $status
