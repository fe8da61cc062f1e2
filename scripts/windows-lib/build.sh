# The build steps of scripts/windows. Sourced after setup.sh, not run.

# Packages for the Windows build and its tests: the mingw-w64 cross compilers (posix threads),
# nasm for libjpeg-turbo's SIMD code, zlib for Windows for libxlsxwriter, dpkg-dev to unpack the
# source packages, icoutils for the programs' icons, NSIS for the installer, wixl and msitools
# (msibuild, and msiinfo for the tests) for the MSI, and Wine.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools nasm libz-mingw-w64-dev
                  dpkg-dev icoutils nsis wixl msitools wine64 wine)

WINDOWS_BUILD="$REPO_ROOT/build/windows"
WINDOWS_CACHE="$WINDOWS_BUILD/cache"
WINDOWS_TOOLCHAIN="$REPO_ROOT/cmake/MinGW64.cmake"
MINGW=x86_64-w64-mingw32
# At most 8 jobs, at a lower priority: the machine is shared.
JOBS=$(( $(nproc) < 8 ? $(nproc) : 8 ))

# read_versions: the Debian source versions of the Qt, libjpeg-turbo and libxlsxwriter the Linux
# programs use (Windows gets the same), and the version of the zlib for Windows. Read once the
# packages are installed: on a fresh machine they are not there before.
read_versions() {
    QT_SOURCE_VERSION="$(dpkg-query -W -f='${source:Version}' qt6-base-dev)"
    JPEG_SOURCE_VERSION="$(dpkg-query -W -f='${source:Version}' libjpeg62-turbo-dev)"
    XLSXWRITER_SOURCE_VERSION="$(dpkg-query -W -f='${source:Version}' libxlsxwriter-dev)"
    # It goes into libxlsxwriter's cache key as an option of its own.
    XLSXWRITER_CMAKE_OPTIONS+=("-DMINGW_ZLIB_VERSION=$(dpkg-query -W -f='${Version}' libz-mingw-w64-dev)")
}

# Only what a Widgets program on the Windows platform plugin needs, and the printing of the
# summary's group report. Debian's source has no wintab headers (hence no tablet events); the
# Linux Qt is the host Qt that runs moc, rcc and uic.
QT_CONFIGURE_OPTIONS=(-release -shared -xplatform win32-g++ -qt-host-path /usr
    -no-opengl -no-dbus -no-icu -no-feature-network -no-feature-sql -no-feature-xml
    -no-feature-concurrent -no-feature-vulkan -no-feature-tabletevent
    -no-feature-qmake -no-feature-windeployqt -nomake tests -nomake examples -nomake benchmarks
    -qt-zlib -qt-pcre -qt-libpng -qt-harfbuzz -no-freetype -no-libjpeg)
JPEG_CMAKE_OPTIONS=(-DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=ON -DWITH_TURBOJPEG=OFF
    -DWITH_JPEG8=OFF -DCMAKE_BUILD_TYPE=Release -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)
# A static library with its own minizip, on Debian's static zlib for Windows (not its import
# library, which would need zlib1.dll beside the program); temporary files in the folder the
# program names (tmpfileplus), since the C runtime's tmpfile() writes to the root of the drive.
XLSXWRITER_CMAKE_OPTIONS=(-DBUILD_SHARED_LIBS=OFF -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF -DUSE_SYSTEM_MINIZIP=OFF
    -DUSE_STANDARD_TMPFILE=OFF -DCMAKE_BUILD_TYPE=Release
    -DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a)

log() { printf '[windows] %s\n' "$*" >&2; }

# fetch_sources: Debian's source packages of Qt, libjpeg-turbo and libxlsxwriter through a private
# apt sources list and state folder in the build tree; the machine's own apt configuration is not
# touched. Each is fetched only while it is missing.
fetch_sources() {
    local apt="$WINDOWS_BUILD/apt" src="$WINDOWS_BUILD/sources" entry package version folder
    local wanted=("qt6-base $QT_SOURCE_VERSION qtbase" "libjpeg-turbo $JPEG_SOURCE_VERSION libjpeg-turbo"
                  "libxlsxwriter $XLSXWRITER_SOURCE_VERSION libxlsxwriter") missing=()
    for entry in "${wanted[@]}"; do
        read -r package version folder <<<"$entry"
        [ -f "$src/$folder-$version.done" ] || missing+=("$entry")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/etc" "$src"
    local uri
    # The mirror the machine's own lists use, when it names one in a deb822 file or sources.list.
    uri="$(grep -rhE '^(URIs:|deb) +https?://' /etc/apt/sources.list /etc/apt/sources.list.d/*.sources \
           /etc/apt/sources.list.d/*.list 2>/dev/null | awk '{print $2}' | grep -E '/debian/?$' | head -n1 || true)"
    uri="${uri:-http://deb.debian.org/debian}"
    cat > "$apt/sources.list.d/debian-src.sources" <<EOF
Types: deb-src
URIs: ${uri%/}
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: ${uri%/debian*}/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    : > "$apt/etc/sources.list"
    local opts=(-o "Dir::Etc::SourceList=$apt/etc/sources.list" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
                -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "Dir::Cache::pkgcache="
                -o "Dir::Cache::srcpkgcache=" -o "APT::Sandbox::User=root" -o "Debug::NoLocking=1")
    apt-get "${opts[@]}" update -qq
    for entry in "${missing[@]}"; do
        read -r package version folder <<<"$entry"
        log "fetching the source package $package $version"
        (cd "$src" && rm -rf "./$folder" "./${package}_"*.dsc "./${package}_"*.tar.* &&
            apt-get "${opts[@]}" source -qq --download-only "$package=$version" &&
            dpkg-source -x --no-check "./${package}_"*.dsc "$folder" >/dev/null &&
            rm -f "./${package}_"*.tar.* "./${package}_"*.dsc &&
            touch "$folder-$version.done")
    done
}

# cache_key NAME VERSION OPTIONS...: the cache folder of one library, named after a hash of its
# version, its options and the toolchain file, so that any change builds it anew.
cache_key() {
    local name="$1" version="$2"
    shift 2
    local hash
    hash="$( { printf '%s\n' "$version" "$@"; cat "$WINDOWS_TOOLCHAIN"; \
               "$MINGW-g++-posix" --version | head -n1; } | sha256sum | cut -c1-12)"
    printf '%s/%s-%s' "$WINDOWS_CACHE" "$name" "$hash"
}

# Removes the other builds of the same library from the cache.
prune_cache() {
    local keep="$1" name="$2" old
    for old in "$WINDOWS_CACHE/$name"-*; do
        [ -e "$old" ] && [ "$old" != "$keep" ] && rm -rf "$old"
    done
    return 0
}

# build_cmake_library VARIABLE NAME VERSION OPTIONS...: a static library of Debian's source in
# build/windows/sources/NAME, built with CMake for Windows into its cache folder once, whose
# path lands in VARIABLE.
build_cmake_library() {
    local variable="$1" name="$2" version="$3" prefix
    shift 3
    prefix="$(cache_key "$name" "$version" "$@")"
    printf -v "$variable" '%s' "$prefix"
    [ -f "$prefix/.complete" ] && return 0
    log "building $name $version for Windows"
    prune_cache "$prefix" "$name"
    local work="$WINDOWS_BUILD/work/$name" start=$SECONDS
    rm -rf "$work" "$prefix"
    cmake -S "$WINDOWS_BUILD/sources/$name" -B "$work" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$WINDOWS_TOOLCHAIN" -DCMAKE_INSTALL_PREFIX="$prefix" \
        "$@" >"$WINDOWS_BUILD/$name-configure.log" 2>&1 \
        || { tail -n 40 "$WINDOWS_BUILD/$name-configure.log" >&2; return 1; }
    nice -n 10 cmake --build "$work" -j"$JOBS" >"$WINDOWS_BUILD/$name-build.log" 2>&1 \
        || { tail -n 40 "$WINDOWS_BUILD/$name-build.log" >&2; return 1; }
    cmake --install "$work" >/dev/null
    rm -rf "$work"
    touch "$prefix/.complete"
    log "$name built in $((SECONDS - start)) s"
}

build_libjpeg() { build_cmake_library JPEG_PREFIX libjpeg-turbo "$JPEG_SOURCE_VERSION" "${JPEG_CMAKE_OPTIONS[@]}"; }

build_libxlsxwriter() {
    build_cmake_library XLSXWRITER_PREFIX libxlsxwriter "$XLSXWRITER_SOURCE_VERSION" "${XLSXWRITER_CMAKE_OPTIONS[@]}"
}

build_qt() {
    QT_PREFIX="$(cache_key qtbase "$QT_SOURCE_VERSION" "${QT_CONFIGURE_OPTIONS[@]}")"
    [ -f "$QT_PREFIX/.complete" ] && return 0
    log "building Qt $QT_SOURCE_VERSION for Windows (a few minutes; once)"
    prune_cache "$QT_PREFIX" qtbase
    local work="$WINDOWS_BUILD/work/qtbase" start=$SECONDS
    rm -rf "$work" "$QT_PREFIX"
    mkdir -p "$work"
    (cd "$work" && "$WINDOWS_BUILD/sources/qtbase/configure" -prefix "$QT_PREFIX" "${QT_CONFIGURE_OPTIONS[@]}" \
        -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$WINDOWS_TOOLCHAIN" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >"$WINDOWS_BUILD/qtbase-configure.log" 2>&1 \
        || { tail -n 40 "$WINDOWS_BUILD/qtbase-configure.log" >&2; return 1; }
    log "Qt configured in $((SECONDS - start)) s"
    nice -n 10 cmake --build "$work" -j"$JOBS" >"$WINDOWS_BUILD/qtbase-build.log" 2>&1 \
        || { tail -n 40 "$WINDOWS_BUILD/qtbase-build.log" >&2; return 1; }
    cmake --install "$work" >/dev/null
    rm -rf "$work"
    touch "$QT_PREFIX/.complete"
    log "Qt built in $((SECONDS - start)) s"
}

# build_programs: the programs, their resources and the Windows tests, against the Qt,
# libjpeg-turbo and libxlsxwriter above, in build/windows/programs. Configured on every run, with
# the libraries named by their paths: a library found once stays in CMake's cache, and a cache
# entry built anew (another version or options) would otherwise not replace it.
build_programs() {
    PROGRAMS_BUILD="$WINDOWS_BUILD/programs"
    local start=$SECONDS
    cmake -S "$REPO_ROOT" -B "$PROGRAMS_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$WINDOWS_TOOLCHAIN" -DWINDOWS_PREFIXES="$QT_PREFIX;$JPEG_PREFIX;$XLSXWRITER_PREFIX" \
        -DCMAKE_PREFIX_PATH="$QT_PREFIX;$JPEG_PREFIX;$XLSXWRITER_PREFIX" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DWINDOWS_QT_PREFIX="$QT_PREFIX" \
        -DJPEG_INCLUDE_DIR="$JPEG_PREFIX/include" -DJPEG_LIBRARY="$JPEG_PREFIX/lib/libjpeg.a" \
        -DXLSXWRITER_INCLUDE_DIR="$XLSXWRITER_PREFIX/include" \
        -DXLSXWRITER_LIBRARY="$XLSXWRITER_PREFIX/lib/libxlsxwriter.a" \
        -DQT_SOURCE_DIR="$WINDOWS_BUILD/sources/qtbase" -DQT_SOURCE_VERSION="$QT_SOURCE_VERSION" \
        -DQT_CONFIGURE_SUMMARY="${QT_CONFIGURE_OPTIONS[*]}" \
        -DJPEG_SOURCE_DIR="$WINDOWS_BUILD/sources/libjpeg-turbo" -DJPEG_SOURCE_VERSION="$JPEG_SOURCE_VERSION" \
        -DXLSXWRITER_SOURCE_DIR="$WINDOWS_BUILD/sources/libxlsxwriter" \
        -DXLSXWRITER_SOURCE_VERSION="$XLSXWRITER_SOURCE_VERSION" \
        >"$WINDOWS_BUILD/programs-configure.log" 2>&1 \
        || { tail -n 40 "$WINDOWS_BUILD/programs-configure.log" >&2; return 1; }
    nice -n 10 cmake --build "$PROGRAMS_BUILD" -j"$JOBS" >"$WINDOWS_BUILD/programs-build.log" 2>&1 \
        || { grep -B2 -A12 -m3 'error' "$WINDOWS_BUILD/programs-build.log" >&2; return 1; }
    log "programs and tests built in $((SECONDS - start)) s"
}

# make_packages: the installer, the MSI and the portable zip in build/windows (the targets
# `installer`, `msi` and `portable`), each with its size.
make_packages() {
    local start=$SECONDS name
    nice -n 10 cmake --build "$PROGRAMS_BUILD" --target installer msi portable >"$WINDOWS_BUILD/packages.log" 2>&1 \
        || { tail -n 40 "$WINDOWS_BUILD/packages.log" >&2; return 1; }
    local version
    version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$PROGRAMS_BUILD/CMakeCache.txt")"
    INSTALLER="$WINDOWS_BUILD/personality-tests-$version-setup.exe"
    MSI="$WINDOWS_BUILD/personality-tests-$version.msi"
    PORTABLE="$WINDOWS_BUILD/personality-tests-$version-windows-portable.zip"
    for name in "$INSTALLER" "$MSI" "$PORTABLE"; do
        cp "$PROGRAMS_BUILD/$(basename "$name")" "$name"
        log "$(basename "$name"), $(( $(stat -c %s "$name") / 1024 )) KiB"
    done
    log "installer, MSI and portable zip made in $((SECONDS - start)) s"
}
