#!/usr/bin/env bash
# Builds the Debian package, installs it on this machine the way a player would (without the
# recommended packages), starts the installed game from its launcher on a private X server with an
# empty home folder, and checks that the main window appears and the game folder gets seeded; shows
# the installed help file in the installed help viewer there, which needs no other CHM viewer; then
# plays a day of the terminal game from the installed launcher, without a display, in Latvian and in
# English.
# The installation runs as root, through sudo when the caller is not root.
#
# Usage: check_package.sh <build dir> <screenshot.png>
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 <build dir> <screenshot.png>" >&2
    exit 2
fi
build_dir=$(realpath "$1")
screenshot=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
readonly required_depends=(qt6-qpa-plugins fonts-liberation qt6-translations-l10n libqt6widgets6 libedit2 libmspack0 libc6)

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

# A package left from an earlier version would be picked up too.
rm -f "$build_dir"/tumsvaldis_*.deb
if ! (cd "$build_dir" && cpack -G DEB) >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack could not build the package" >&2
    exit 1
fi
package=$(find "$build_dir" -maxdepth 1 -name 'tumsvaldis_*.deb' -print -quit)

depends=$(dpkg-deb --field "$package" Depends)
for needed in "${required_depends[@]}"; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "the package does not depend on $needed (Depends: $depends)"
done
# The help opens in the game's own viewer: another CHM viewer is only a suggestion.
for field in Depends Recommends; do
    [[ ", $(dpkg-deb --field "$package" "$field")," != *", xchm"[\ ,]* ]] || fail "the package's $field names xchm"
done
[[ ", $(dpkg-deb --field "$package" Suggests)," == *", xchm"[\ ,]* ]] || fail "the package does not suggest xchm"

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
if ! text_output=$(printf '3\n' | env -i HOME="$text_home" PATH=/usr/bin:/bin LANG=C.UTF-8 \
    /usr/bin/tumsvaldis --text --seed 1 2>&1); then
    fail "the installed terminal game did not end well at the end of its input: $text_output"
fi
grep -qx 'Diena 2 no 150' <<<"$text_output" || fail "the installed terminal game did not play a day: $text_output"
printf 'Rekordu nav!\r\n0\r\n' | cmp -s - "$text_home/.local/share/tumsvaldis/Top.dat" \
    || fail "the installed terminal game did not save the leader record"

# In English a new game folder gets the English catalogue, and the record stays as in Latvian.
english_home=$work/english-home
mkdir -p "$english_home"
english_output=$(printf '3\n' | env -i HOME="$english_home" PATH=/usr/bin:/bin LANG=en_US.UTF-8 \
    /usr/bin/tumsvaldis --text --seed 1 2>&1) || true
grep -qx 'Day 2 of 150' <<<"$english_output" && grep -qx '\* 3\. Spray graffiti on a fence' <<<"$english_output" \
    || fail "the installed terminal game did not play a day in English: $english_output"
printf 'Rekordu nav!\r\n0\r\n' | cmp -s - "$english_home/.local/share/tumsvaldis/Top.dat" \
    || fail "the installed terminal game saved another leader record in English"

[ "$failures" -eq 0 ] || exit 1
echo "The package $(basename "$package") installed, started from /usr/bin/tumsvaldis in windows and in the terminal, seeded the game folder and showed the help in /usr/bin/tumsvaldis-help."
