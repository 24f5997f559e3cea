#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package that check_reproducible.sh built with dpkg-buildpackage: its fields and
# its Build-Depends against scripts/lib/packages.sh, lintian on it and on the source package, hardened programs with no run path
# and no path of the build folder in any installed file. Then installs it on this machine the way
# a player would (without the recommended packages), starts the installed game from its launcher on
# a private X server with an empty home folder, and checks that the main window appears and the game
# folder gets seeded; shows the installed help file in the installed help viewer there, which needs
# no other CHM viewer; plays a day of the terminal game from the installed launcher, without a
# display, in Latvian and in English; and runs the package's autopkgtest on the installed package.
# The installation runs as root, through sudo when the caller is not root.
#
# Usage: check_package.sh <folder of the built packages> <test build dir> <screenshot.png>
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 <folder of the built packages> <test build dir> <screenshot.png>" >&2
    exit 2
fi
package_dir=$(realpath "$1")
build_dir=$(realpath "$2")
screenshot=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
readonly required_depends=(qt6-qpa-plugins fonts-liberation libqt6widgets6 libedit2 libmspack0 libc6)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail()
{
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi

package=$(find "$package_dir" -maxdepth 1 -name 'tumsvaldis_*.deb' -print -quit)
changes=$(find "$package_dir" -maxdepth 1 -name 'tumsvaldis_*.changes' -print -quit)
[ -n "$package" ] && [ -n "$changes" ] || { echo "FAIL: no package built in $package_dir" >&2; exit 1; }

# Whether the field's list of packages names this one.
names()
{
    [[ ", $1," == *", $2"[\ ,]* ]]
}
depends=$(dpkg-deb --field "$package" Depends)
recommends=$(dpkg-deb --field "$package" Recommends)
for needed in "${required_depends[@]}"; do
    names "$depends" "$needed" || fail "the package does not depend on $needed (Depends: $depends)"
done
# The game runs without Qt's own Latvian texts; the help opens in the game's own viewer.
names "$recommends" qt6-translations-l10n && ! names "$depends" qt6-translations-l10n \
    || fail "qt6-translations-l10n is not only recommended (Depends: $depends; Recommends: $recommends)"
! names "$depends" xchm && ! names "$recommends" xchm && names "$(dpkg-deb --field "$package" Suggests)" xchm \
    || fail "xchm is not only suggested"

# Build-Depends name what scripts/lib/packages.sh builds with, but the compiler of build-essential.
source "$source_dir/scripts/lib/packages.sh"
build_depends=$(sed -n '/^Build-Depends:/,/^[^ ]/p' "$source_dir/debian/control" | sed '$d' \
    | sed 's/^Build-Depends://' | tr ',' '\n' | sed 's/(.*)//; s/ //g' | grep -v -e '^$' -e '^debhelper-compat$' | sort)
listed=$(printf '%s\n' "${BUILD_PACKAGES[@]}" | grep -vx 'g++' | sort)
[ "$build_depends" = "$listed" ] \
    || fail "Build-Depends and BUILD_PACKAGES differ: $(diff <(echo "$build_depends") <(echo "$listed") | grep '^[<>]' | tr '\n' ' ')"

# lintian at the default level fails on errors and warnings, on the binary packages and on the
# source package made of the tree's files; the pedantic and the informational tags are shown, and
# docs/installing.md says why each stays.
mkdir -p "$work/source/tumsvaldis"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard) \
    | (cd "$source_dir" && xargs -0 cp --parents --no-dereference -t "$work/source/tumsvaldis" 2>/dev/null || true)
(cd "$work/source" && dpkg-source -b tumsvaldis >/dev/null)
if ! lintian --pedantic --display-info --fail-on error,warning "$changes" "$work"/source/*.dsc >"$work/lintian.log" 2>&1; then
    fail "lintian found errors or warnings"
fi
echo "lintian --pedantic --display-info:"
sed 's/^/  /' "$work/lintian.log"

# The installed programs: position-independent, with read-only relocations bound at start, no run
# path, and not a byte of the build folder's path, nor any other installed file.
contents=$work/contents
dpkg-deb -x "$package" "$contents"
while IFS= read -r -d '' file; do
    if [ "$(head -c 4 "$file" | tr -d '\0')" = $'\x7fELF' ]; then
        dynamic=$(readelf -d "$file")
        ! grep -qE '\((RUNPATH|RPATH)\)' <<<"$dynamic" || fail "${file#"$contents"} has a run path"
        grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" && readelf -lW "$file" | grep -q GNU_RELRO \
            && readelf -hW "$file" | grep -q 'DYN ' || fail "${file#"$contents"} is not built with PIE, relro and bindnow"
    fi
    if grep -qaF -e "$package_dir" -e "$source_dir" "$file"; then
        fail "${file#"$contents"} holds the path of the build folder"
    fi
done < <(find "$contents" -type f -print0)

# --reinstall: the same version may be installed from an earlier build.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall --no-install-recommends \
    -o DPkg::Lock::Timeout=600 "$package" >"$work/apt.log" 2>&1 \
    || { cat "$work/apt.log" >&2; echo "FAIL: apt-get could not install $package" >&2; exit 1; }
[ "$(dpkg-query -W -f='${Version}' tumsvaldis)" = "$(dpkg-deb --field "$package" Version)" ] \
    || fail "the installed version is not the one just built"

home=$work/home
mkdir -p "$home"
xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -nolisten tcp" \
    bash "$here/play_installed.sh" "$home" "$build_dir/tests/e2e/window_driver" "$screenshot" \
    || fail "the installed game did not start, show its window and close as it should"

help_home=$work/help-home
mkdir -p "$help_home"
xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -nolisten tcp" \
    bash "$here/read_installed_help.sh" "$help_home" "$build_dir/tests/e2e/window_driver" "${screenshot%.png}-help.png" \
    || fail "the installed help viewer did not show the installed help file and close as it should"

text_home=$work/text-home
mkdir -p "$text_home"
if ! text_output=$(printf '3\n' | env -i HOME="$text_home" PATH=/usr/bin:/bin:/usr/games LANG=C.UTF-8 \
    /usr/games/tumsvaldis --text --seed 1 2>&1); then
    fail "the installed terminal game did not end well at the end of its input: $text_output"
fi
grep -qx 'Diena 2 no 150' <<<"$text_output" || fail "the installed terminal game did not play a day: $text_output"
printf 'Rekordu nav!\r\n0\r\n' | cmp -s - "$text_home/.local/share/tumsvaldis/Top.dat" \
    || fail "the installed terminal game did not save the leader record"

# In English a new game folder gets the English catalogue, and the record stays as in Latvian.
english_home=$work/english-home
mkdir -p "$english_home"
english_output=$(printf '3\n' | env -i HOME="$english_home" PATH=/usr/bin:/bin:/usr/games LANG=en_US.UTF-8 \
    /usr/games/tumsvaldis --text --seed 1 2>&1) || true
grep -qx 'Day 2 of 150' <<<"$english_output" && grep -qx '\* 3\. Spray graffiti on a fence' <<<"$english_output" \
    || fail "the installed terminal game did not play a day in English: $english_output"
printf 'Rekordu nav!\r\n0\r\n' | cmp -s - "$english_home/.local/share/tumsvaldis/Top.dat" \
    || fail "the installed terminal game saved another leader record in English"

# The package's own test, as autopkgtest runs it on the installed package.
if ! autopkgtest --no-built-binaries "$package_dir/tumsvaldis" -- null >"$work/autopkgtest.log" 2>&1; then
    tail -n 30 "$work/autopkgtest.log" >&2
    fail "the package's autopkgtest failed"
fi
grep -E '^[a-z-]+ +(PASS|FAIL|SKIP)' "$work/autopkgtest.log" | sort -u || true

[ "$failures" -eq 0 ] || exit 1
echo "The package $(basename "$package") passed lintian, installed, started from /usr/games/tumsvaldis in windows and in the terminal, seeded the game folder, showed the help in /usr/games/tumsvaldis-help and passed its autopkgtest."
