#!/usr/bin/env bash
# check_deb.sh BUILD_DIR [sanitized]
#
# Builds the Debian package of the build into a temporary folder and checks it against the install
# rules: it holds exactly what `cmake --install` lays out, under /usr, and its Depends names the Debian
# package of every shared library the programs load directly, so a fresh system gets them all.
# "sanitized" marks a sanitizer build: its binaries link differently (the sanitizer runtimes, and
# libraries that a release link drops as unused), and such a package is for testing, not for users,
# so only its contents and lintian's verdict are checked.
set -uo pipefail

build_dir="$1"
sanitized="${2:-}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack could not build the package" >&2
    exit 1
fi
debs=("$work"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: cpack made ${#debs[@]} packages instead of one" >&2
    exit 1
fi
deb="${debs[0]}"
echo "built $(basename "$deb")"

# What the package holds, against what the install rules lay out under the same prefix.
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./|/|; /[^/]$/p' | sort >"$work/packaged"
cmake --install "$build_dir" --prefix "$work/stage/usr" >/dev/null 2>&1 || fail "cmake --install failed"
(cd "$work/stage" && find . ! -type d | sed 's|^\.||' | sort) >"$work/installed"
if ! diff -u "$work/installed" "$work/packaged" >"$work/contents.diff"; then
    fail "the package does not hold what the install rules lay out (- installed, + packaged):"
    cat "$work/contents.diff" >&2
fi
outside="$(grep -v -E '^/usr/(bin|share)/' "$work/packaged")"
[ -z "$outside" ] || fail "the package installs files outside /usr/bin and /usr/share:"$'\n'"$outside"

# Debian's own package checker, as a Debian maintainer would run it: no error and no warning. An
# exception that is justified is marked in the package with a lintian override and its reason, not
# here. Informational tags (hints on hardening and the like) do not fail.
if ! lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1; then
    fail "lintian finds fault with the package:"$'\n'"$(grep -v 'running with root privileges' "$work/lintian.log")"
fi

# A new version needs its own changelog entry, newest first.
version="$(dpkg-deb --field "$deb" Version)"
changelog="$work/stage/usr/share/doc/personality-tests/changelog.gz"
newest="$(zcat "$changelog" 2>/dev/null | sed -n '1s/^personality-tests (\([^)]*\)).*/\1/p')"
[ "$newest" = "$version" ] || fail "the changelog's newest entry is '${newest}', not the package's version $version"

# Depends: package names only, without versions and alternatives.
depends="$(dpkg-deb --field "$deb" Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/[[:space:]]//g' | sort -u)"
for required in qt6-qpa-plugins fonts-liberation; do
    grep -qx "$required" <<<"$depends" || fail "Depends lacks $required"
done

# The Debian package that ships a library, found from the path the loader resolves it to.
package_of() {
    local path="$1" real
    real="$(realpath "$path")"
    for candidate in "$path" "${path/#\/lib\//\/usr\/lib\/}" "$real" "${real/#\/lib\//\/usr\/lib\/}"; do
        dpkg-query -S "$candidate" 2>/dev/null | head -n1 | cut -d: -f1 && return 0
    done
    return 1
}

if [ "$sanitized" = sanitized ]; then
    echo "SKIP: sanitizer build; the dependencies were not checked against the libraries it loads"
    binaries=()
else
    binaries=("$work"/stage/usr/bin/*)
fi
for binary in "${binaries[@]}"; do
    [ -x "$binary" ] || continue
    name="$(basename "$binary")"
    ldd "$binary" >"$work/ldd" 2>&1 || { fail "ldd cannot read $name"; continue; }
    while read -r soname; do
        path="$(awk -v lib="$soname" '$1 == lib && $2 == "=>" {print $3}' "$work/ldd")"
        # The loader itself is listed by its path alone ("/lib64/ld-linux-x86-64.so.2 (0x…)").
        [ -n "$path" ] || path="$(awk -v lib="$soname" '$1 ~ ("/" lib "$") {print $1}' "$work/ldd")"
        if [ -z "$path" ] || [ ! -e "$path" ]; then
            fail "$name needs $soname, which the loader does not find here"
            continue
        fi
        package="$(package_of "$path")" || { fail "$name needs $soname ($path), which no Debian package ships"; continue; }
        grep -qx "$package" <<<"$depends" || fail "$name needs $soname from $package, which Depends lacks"
    done < <(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
done

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "Debian package OK"
