# SPDX-License-Identifier: MIT
# Shared by the project's scripts: installs the Debian packages a step needs, skipping those
# already there, and finds a build tool.

# The packages every build needs; zlib inflates the parts of Excel's workbooks. Qt's
# TextToSpeech speaks the drawn name; its CMake package wants qt6-declarative-dev.
VORNASK_BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools
    qt6-translations-l10n fonts-noto-cjk fonts-wqy-zenhei zlib1g-dev qt6-speech-dev
    qt6-declarative-dev)
# What running the window on a headless machine needs.
VORNASK_DISPLAY_PACKAGES=(xvfb xauth xdotool imagemagick)
# What the tests need beyond that; xclip reads the text a message box copies on Ctrl+C,
# dbus-daemon gives the program under test a session bus, and the program's accessible texts
# (the status line, the winners list) are read over AT-SPI from Python; openpyxl writes the
# Excel workbooks the tests read; the tests hear the spoken names from a speech server of their
# own (tests/support/private_speechd.sh), reached through Qt's speech-dispatcher engine.
VORNASK_TEST_PACKAGES=(desktop-file-utils appstream dpkg-dev file xxd qt6-base-private-dev strace
    lintian xclip dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 python3-openpyxl
    speech-dispatcher qt6-speech-speechd-plugin)

vornask_missing_packages() {
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep 'install ok installed' >/dev/null; then
            printf '%s\n' "$pkg"
        fi
    done
}

vornask_ensure_packages() {
    local missing
    mapfile -t missing < <(vornask_missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "Missing packages ${missing[*]}; run as root or install sudo." >&2
            return 1
        fi
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

vornask_jobs() {
    nproc 2>/dev/null || echo 2
}
