# SPDX-License-Identifier: MIT
# Qt 5.15 for 32-bit Windows (static, MinGW-w64), built once from Debian's own
# qtbase-opensource-src with Debian's patches. Qt 5.15 still runs on Windows 7 SP1: it looks up
# what later Windows versions added at run time. The result is cached under ~/.cache, keyed by
# the Qt version, the compiler and this file with the toolchain file, so a change to any of
# them builds it again.

VORNASK_WINDOWS_TRIPLE=i686-w64-mingw32
VORNASK_QT_TOOLCHAIN="$root/cmake/mingw-w64-i686.cmake"
# The source package, and a binary package built from it whose version names the source's.
VORNASK_QT_SOURCE=qtbase-opensource-src
VORNASK_QT_BINARY=qtbase5-dev

# The version of Qt's source package that apt offers (the installed lists know it); a binary
# rebuild's +bN is not the source's.
vornask_windows_qt_version() {
    apt-cache show --no-all-versions "$VORNASK_QT_BINARY" 2>/dev/null |
        sed -n 's/^Version: //p' | head -n 1 | sed 's/+b[0-9]*$//'
}

# Prints the cache folder Qt for Windows is (or will be) installed into.
vornask_windows_qt_prefix() {
    local qt compiler script
    qt="$(vornask_windows_qt_version)"
    [ -n "$qt" ] || {
        echo "apt knows no $VORNASK_QT_BINARY: run apt-get update" >&2
        return 1
    }
    compiler="$(dpkg-query -W -f='${Version}' "g++-mingw-w64-${VORNASK_WINDOWS_TRIPLE%%-*}-posix")"
    script="$(cat "${BASH_SOURCE[0]}" "$VORNASK_QT_TOOLCHAIN" | sha256sum | cut -c1-12)"
    local cache="${XDG_CACHE_HOME:-$HOME/.cache}/vornask-draw"
    echo "$cache/qt-${qt//[^A-Za-z0-9.]/_}-${VORNASK_WINDOWS_TRIPLE%%-*}-mingw-${compiler//[^A-Za-z0-9.]/_}-$script"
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
    version="$(vornask_windows_qt_version)"
    echo "Building Qt $version for Windows into $prefix (once: about 8 min on 8 cores, 16 on 2)"
    started=$SECONDS
    mkdir -p "$work"
    if [ ! -f "$work/src/.unpacked" ]; then
        vornask_qt_source "$version" "$work" >"$work/source.log" 2>&1 || {
            cat "$work/source.log"
            return 1
        }
    fi

    # Qt's make files call the compiler by its plain name; these name the posix thread model.
    local tools="$work/tools" tool triple="$VORNASK_WINDOWS_TRIPLE"
    mkdir -p "$tools"
    for tool in gcc g++; do
        ln -sf "/usr/bin/$triple-$tool-posix" "$tools/$triple-$tool"
    done
    for tool in ar ranlib strip windres objcopy nm ld; do
        ln -sf "/usr/bin/$triple-$tool" "$tools/$triple-$tool"
    done
    export PATH="$tools:$PATH"

    # Only what the program and its tests need: Core, Gui, Widgets, Test and the windows
    # platform and style plugins. Fonts are Windows' own, so no FreeType; without OpenGL,
    # Direct2D and tablet events (the source package has no wintab headers).
    # Built for size, each function and datum in a section of its own, so that the program's
    # link (--gc-sections, cmake/mingw-w64-i686.cmake) keeps only what it reaches; no unwind
    # tables where Qt is built without exceptions (all but Core): no exception passes through it.
    local size=(-optimize-size
        "QMAKE_CFLAGS+=-ffunction-sections -fdata-sections -fno-asynchronous-unwind-tables"
        "QMAKE_CXXFLAGS+=-ffunction-sections -fdata-sections -fno-asynchronous-unwind-tables")
    # And without the parts of Qt the program never shows or calls: the widgets, dialogs and
    # views it has none of (its own are buttons, labels, a line edit, a list, a menu and message
    # boxes; the Windows style's plugin needs the few others it draws), style sheets and the
    # Fusion style, and documents, images, dates and processes it does not handle. The
    # accessibility, the clipboard, drag and drop of text, the codecs (GBK), QSaveFile,
    # QFileSystemWatcher, the translations, the gestures, the menus' effects and the XML stream
    # reader (a workbook's parts) stay.
    local feature unused=(commandlineparser sharedmemory systemsemaphore statemachine timezone
        mimetype jalalicalendar hijricalendar islamiccivilcalendar topleveldomain
        process identityproxymodel transposeproxymodel concatenatetablesproxymodel pdf
        textodfwriter textmarkdownreader textmarkdownwriter movie picture imageformat_ppm
        imageformat_xbm sessionmanager systemtrayicon whatsthis ico calendarwidget colordialog
        columnview commandlinkbutton datawidgetmapper datetimeedit dial dockwidget errormessage
        filedialog fontdialog fscompleter completer graphicseffect graphicsview keysequenceedit
        lcdnumber mdiarea progressdialog splashscreen syntaxhighlighter textbrowser toolbox
        undoview undogroup undostack undocommand wizard style-fusion style-stylesheet tablewidget
        treewidget dirmodel filesystemmodel fontcombobox statusbar splitter scroller progressbar)
    for feature in "${unused[@]}"; do
        size+=("-no-feature-$feature")
    done
    mkdir -p "$work/build"
    (cd "$work/build" && "$work/src/configure" -prefix "$prefix" \
        -xplatform win32-g++ -device-option CROSS_COMPILE="$triple-" \
        -release -static -static-runtime -opensource -confirm-license \
        -nomake examples -nomake tests -no-opengl -no-dbus -no-direct2d \
        -no-feature-tabletevent -no-feature-sql -no-feature-network -no-feature-concurrent \
        -no-feature-xml -no-icu -no-openssl -no-fontconfig -no-freetype -qt-harfbuzz \
        -qt-zlib -qt-pcre -qt-libpng -no-libjpeg -no-gif -no-zstd "${size[@]}") \
        >"$work/configure.log" 2>&1 || {
        tail -n 40 "$work/configure.log"
        return 1
    }
    make -C "$work/build" -j "$(vornask_qt_jobs)" >"$work/build.log" 2>&1 || {
        grep -B 5 -A 20 -m 3 'Error \|error:' "$work/build.log" | head -n 80
        return 1
    }
    rm -rf "$prefix"
    make -C "$work/build" install >"$work/install.log" 2>&1 || {
        tail -n 40 "$work/install.log"
        return 1
    }
    touch "$prefix/.complete"
    rm -rf "$work"
    echo "Qt for Windows built in $((SECONDS - started)) s"
)

# Fetches Debian's Qt source package of version $1 and unpacks it into $2/src, through a
# source list of its own: the Debian entries of this machine with Types: deb-src, so /etc/apt
# stays as it is.
vornask_qt_source() {
    local version="$1" work="$2" entry
    rm -rf "$work/apt" "$work/src" "$work/${VORNASK_QT_SOURCE}"_*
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
    (cd "$work" && apt-get "${apt[@]}" source -qq --download-only "$VORNASK_QT_SOURCE=$version")
    # Debian's patches are applied; the signature cannot be checked without its keyring.
    dpkg-source --no-check -x "$work/${VORNASK_QT_SOURCE}"_*.dsc "$work/src"
    touch "$work/src/.unpacked"
}
