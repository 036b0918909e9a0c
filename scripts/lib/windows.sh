# SPDX-License-Identifier: MIT
# The Windows program, cross-built on Linux: the packages it needs, the configured build tree
# and its tests under Wine. Needs $root (the source tree) and setup.sh.

source "$(dirname "${BASH_SOURCE[0]}")/windows-qt.sh"

# The posix thread model: with the win32 one std::mutex does not compile. The program is 32-bit,
# so Wine needs its 32-bit half, wine32, from Debian's i386 packages (multiarch).
# dpkg-dev and xz-utils unpack Qt's source package; locales holds the zh_CN definition; zip
# writes the portable zip and advancecomp deflates it smaller; Qt 5's own Simplified Chinese
# texts come from qttranslations5-l10n; xmllint (libxml2-utils) reads the program's manifest in
# its test; zlib for Windows, linked into the program, inflates Excel's workbooks.
VORNASK_WINDOWS_PACKAGES=(g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix mingw-w64-tools
    libz-mingw-w64-dev
    wine wine64 wine32:i386 nsis zip advancecomp unzip locales dpkg-dev xz-utils perl
    qttranslations5-l10n libxml2-utils)

# Lets apt install i386 packages (wine32) beside this machine's own.
vornask_ensure_i386() {
    dpkg --print-foreign-architectures | grep -x i386 >/dev/null && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Adding the i386 architecture for wine32"
    "${sudo[@]}" dpkg --add-architecture i386
    "${sudo[@]}" apt-get update -qq
}

# The Windows build's packages, and the i386 architecture they need.
vornask_ensure_windows_packages() {
    vornask_ensure_i386
    vornask_ensure_packages "${VORNASK_WINDOWS_PACKAGES[@]}" "$@"
}

# vornask-roster-table built for this machine in $1, which the Windows build runs to make its
# class table (the one it would build for Windows cannot run here): the same source configured
# as the Linux build, with this machine's own compiler and Qt 6, and only that program built.
vornask_host_roster_table() {
    local build="$1"
    cmake -S "$root" -B "$build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
        -DVORNASK_BUILD_TESTS=OFF >/dev/null || return 1
    cmake --build "$build" --parallel "$(vornask_qt_jobs)" --target vornask-roster-table >/dev/null
}

# Configures and builds the Windows program in $1 (Release) with the extra CMake options that
# follow; builds Qt for Windows first when the cache has none, and the build's
# vornask-roster-table for this machine in $1/host.
vornask_windows_build() {
    local build="$1" qt
    shift
    qt="$(vornask_windows_qt)"
    # CMake keeps the Qt it found first: a build folder made with another one starts afresh.
    if [ "$(cat "$build/.qt-for-windows" 2>/dev/null)" != "$qt" ]; then
        rm -rf "$build"
        mkdir -p "$build"
        echo "$qt" >"$build/.qt-for-windows"
    fi
    vornask_host_roster_table "$build/host" || return 1
    cmake -S "$root" -B "$build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$VORNASK_QT_TOOLCHAIN" -DVORNASK_WINDOWS_QT="$qt" \
        -DVORNASK_QT_MAJOR=5 -DCMAKE_PREFIX_PATH="$qt" \
        -DVORNASK_ROSTER_TABLE_TOOL="$build/host/logic/roster_table/vornask-roster-table" \
        "$@" >/dev/null
    cmake --build "$build" --parallel "$(vornask_qt_jobs)"
}

# The Windows part of scripts/test: the suites and the end-to-end tests, as .exe under Wine, on
# each Windows the program is for: 7 (32-bit) and 10 (64-bit), at 100 % and at 150 %.
vornask_windows_test() {
    vornask_ensure_windows_packages
    local build="${VORNASK_WINDOWS_TEST_BUILD:-$root/build-test-windows}" windows scale
    echo "== Windows: cross-built tests under Wine ($build)"
    # With a download page, so that 点击下载 is followed to the browser under Wine; the Linux
    # tests run the default build, which has none and says so in a box.
    vornask_windows_build "$build" -DVORNASK_BUILD_TESTS=ON \
        -DVORNASK_DOWNLOAD_URL=https://pan.example.com/s/vornask-draw
    for windows in win7 win10; do
        for scale in 100 150; do
            echo "== Windows: under Wine as $windows, the screen at $scale %"
            VORNASK_WINE_WINDOWS="$windows" VORNASK_WINE_SCALE="$scale" \
                ctest --test-dir "$build" --output-on-failure --parallel "$(vornask_jobs)" \
                --timeout 600
        done
    done
}
