# Shared by scripts/run and scripts/test: install the Debian packages that are missing,
# then configure and build a preset. Sourced, not run.

REPO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Packages every build needs (libxlsxwriter writes the summary's Excel workbooks).
BUILD_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev libjpeg62-turbo-dev libfontconfig-dev fonts-liberation
                qt6-translations-l10n libxlsxwriter-dev)
# Packages the tests need on top: a virtual X server, input and window tools for the real-window
# tests, the validators of the desktop files, and a session bus with the accessibility bus for the
# tests of what a screen reader is told, Debian's package checker, a reader of the summary's Excel
# workbooks, and the PDF tools that read the group report back. dbus-x11 is what starts a bus for a
# program that finds none: with it every run meets the case the programs must not trigger, whatever
# else the machine has installed.
TEST_PACKAGES=(xvfb xauth xdotool x11-utils x11-xkb-utils openbox desktop-file-utils appstream
               dbus-daemon dbus-bin dbus-x11 at-spi2-core lintian python3-openpyxl poppler-utils)

missing_packages() {
    local pkg
    for pkg in "$@"; do
        if [ "$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null)" != "install ok installed" ]; then
            printf '%s\n' "$pkg"
        fi
    done
}

ensure_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        echo "Installing ${missing[*]} through sudo (not running as root)." >&2
        sudo=(sudo)
    else
        echo "Installing ${missing[*]}." >&2
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
}

# build_preset NAME: configure once, then let Ninja rebuild only what changed.
build_preset() {
    local preset="$1"
    cd "$REPO_ROOT"
    if [ ! -f "build/$preset/build.ninja" ]; then
        cmake --preset "$preset" >/dev/null
    fi
    cmake --build --preset "$preset" -- -j"$(nproc)"
}
