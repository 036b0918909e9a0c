#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package unpacks to a program that a normal user can start; its folder is not
# writable for that user, so the export goes to the user's documents folder.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
build="$1"
if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
    echo "SKIP: needs root to act as a normal user"
    exit 77
fi

E2E_DIR="$(mktemp -d)"
chmod 755 "$E2E_DIR"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$E2E_DIR/package" >"$E2E_DIR/cpack.log" 2>&1 ||
    e2e_fail "cpack failed: $(tail -n 20 "$E2E_DIR/cpack.log")"
deb="$(ls "$E2E_DIR"/package/*.deb)"
dpkg-deb --field "$deb" Depends | grep libqt6widgets6 >/dev/null || e2e_fail "no Qt dependency recorded"
# The speech: Qt's library needed, its engine, the server and a Mandarin voice recommended.
dpkg-deb --field "$deb" Depends | grep libqt6texttospeech6 >/dev/null ||
    e2e_fail "no dependency on Qt's speech: $(dpkg-deb --field "$deb" Depends)"
for recommended in qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng; do
    dpkg-deb --field "$deb" Recommends | tr -d ' ' | tr ',|' '\n\n' | grep -qx "$recommended" ||
        e2e_fail "$recommended is not recommended: $(dpkg-deb --field "$deb" Recommends)"
done
dpkg-deb -x "$deb" "$E2E_DIR/root"
installed="$E2E_DIR/root/usr/bin"
[ -x "$installed/vornask-draw" ] || e2e_fail "the package has no usr/bin/vornask-draw"

user_home="$E2E_DIR/home"
mkdir -p "$user_home"
chown nobody:nogroup "$user_home"
e2e_display
e2e_launch setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i HOME="$user_home" PATH=/usr/bin:/bin LC_ALL=C.UTF-8 DISPLAY="$DISPLAY" \
    ASAN_OPTIONS=detect_leaks=0 "$installed/vornask-draw"

e2e_export_to_documents "$installed" "$user_home/Documents" nobody
echo "PASS: installed as root, run as nobody, exported to $user_home/Documents"
