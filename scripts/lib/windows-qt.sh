# SPDX-License-Identifier: MIT
# Qt 6 for 64-bit Windows (static, MinGW-w64), built once from Debian's own qt6-base source
# package of the host Qt's version, whose moc, rcc and uic it uses. The result is cached under
# ~/.cache, keyed by the Qt version, the compiler and this file with the toolchain file, so a
# change to any of them builds it again.

VORNASK_QT_TOOLCHAIN="$root/cmake/mingw-w64-x86_64.cmake"

# Prints the cache folder Qt for Windows is (or will be) installed into.
vornask_windows_qt_prefix() {
    local qt compiler script
    qt="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
    compiler="$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)"
    script="$(cat "${BASH_SOURCE[0]}" "$VORNASK_QT_TOOLCHAIN" | sha256sum | cut -c1-12)"
    local cache="${XDG_CACHE_HOME:-$HOME/.cache}/vornask-draw"
    echo "$cache/qt-${qt//[^A-Za-z0-9.]/_}-mingw-${compiler//[^A-Za-z0-9.]/_}-$script"
}

# Builds Qt into the cache folder unless it is there already; prints the folder.
vornask_windows_qt() {
    local prefix
    prefix="$(vornask_windows_qt_prefix)"
    mkdir -p "$(dirname "$prefix")"
    # One build at a time: a second caller waits and then finds it done.
    exec {lock}>"$prefix.lock"
    flock "$lock"
    if [ ! -f "$prefix/.complete" ]; then
        vornask_build_windows_qt "$prefix" >&2
    fi
    exec {lock}>&-
    echo "$prefix"
}

# At most 8 jobs: the machines are shared.
vornask_qt_jobs() {
    local n
    n="$(vornask_jobs)"
    [ "$n" -gt 8 ] && n=8
    echo "$n"
}

# In a subshell of its own. The work folder beside the cache folder stays when the build fails
# or the machine stops, so the next run carries on where this one ended; it goes on success.
vornask_build_windows_qt() (
    prefix="$1"
    work="$prefix.build"
    version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
    echo "Building Qt $version for Windows into $prefix (once: about 6 min on 8 cores, 18 on 2)"
    started=$SECONDS
    mkdir -p "$work"
    if [ ! -f "$work/src/.unpacked" ]; then
        vornask_qt_source "$version" "$work" >"$work/source.log" 2>&1 || {
            cat "$work/source.log"
            return 1
        }
    fi

    # Only what the program and its tests need: Core, Gui, Widgets, Test and the windows
    # platform and style plugins. direct2d stays on (the windows plugin's font database
    # needs it), its own platform plugin (direct2d1_1) goes; without OpenGL, dynamicgl must go
    # too (the plugin would still reach for it); fonts are Windows' own, so no FreeType; the
    # source package has no wintab headers, so no tablet events.
    cmake -S "$work/src" -B "$work/build" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$VORNASK_QT_TOOLCHAIN" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DBUILD_SHARED_LIBS=OFF \
        -DFEATURE_static_runtime=ON \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF \
        -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF -DFEATURE_zstd=OFF \
        -DFEATURE_androiddeployqt=OFF -DFEATURE_windeployqt=OFF \
        -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF -DFEATURE_tabletevent=OFF \
        >"$work/configure.log" 2>&1 || {
        tail -n 40 "$work/configure.log"
        return 1
    }
    cmake --build "$work/build" --parallel "$(vornask_qt_jobs)" >"$work/build.log" 2>&1 || {
        grep -B 5 -A 20 -m 3 'FAILED\|error:' "$work/build.log" | head -n 80
        return 1
    }
    rm -rf "$prefix"
    cmake --install "$work/build" >/dev/null
    touch "$prefix/.complete"
    rm -rf "$work"
    echo "Qt for Windows built in $((SECONDS - started)) s"
)

# Fetches Debian's qt6-base source package of version $1 and unpacks it into $2/src, through a
# source list of its own: the Debian entries of this machine with Types: deb-src, so /etc/apt
# stays as it is.
vornask_qt_source() {
    local version="$1" work="$2" entry
    rm -rf "$work/apt" "$work/src" "$work"/qt6-base_*
    mkdir -p "$work/apt/lists/partial" "$work/apt/parts"
    for entry in /etc/apt/sources.list.d/*.sources; do
        if [ -f "$entry" ]; then
            sed 's/^Types:.*/Types: deb-src/' "$entry"
            echo
        fi
    done >"$work/apt/parts/deb-src.sources"
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
        2>/dev/null >"$work/apt/deb-src.list" || true
    local apt=(-o APT::Sandbox::User=root -o "Dir::Etc::SourceList=$work/apt/deb-src.list"
        -o "Dir::Etc::SourceParts=$work/apt/parts" -o "Dir::State::Lists=$work/apt/lists"
        -o "Dir::Cache=$work/apt/cache")
    apt-get "${apt[@]}" update -qq
    (cd "$work" && apt-get "${apt[@]}" source -qq --download-only "qt6-base=$version")
    # Debian's patches are applied; the signature cannot be checked without its keyring.
    dpkg-source --no-check -x "$work"/qt6-base_*.dsc "$work/src"
    touch "$work/src/.unpacked"
}
