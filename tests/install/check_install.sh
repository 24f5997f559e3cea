#!/usr/bin/env bash
# Installs the built game into a scratch root and checks what a packager and a player get there:
# the launcher, the program, the sample catalogue, the menu entry and its icon, and that the
# launcher starts the game in the player's own folder.
# Usage: check_install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build_dir=$1
source_dir=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
prefix=$root/usr
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

DESTDIR=$root cmake --install "$build_dir" --prefix /usr >/dev/null

[ -x "$prefix/bin/tumsvaldis" ] || fail "no launcher in bin"
[ -x "$prefix/libexec/tumsvaldis/tumsvaldis" ] || fail "no program in libexec/tumsvaldis"
cmp -s "$prefix/share/tumsvaldis/crime.dat" "$source_dir/data/crime.dat" || fail "the installed catalogue differs"
desktop=$prefix/share/applications/tumsvaldis.desktop
grep -qx 'Exec=tumsvaldis' "$desktop" || fail "the menu entry does not start tumsvaldis"
grep -qx 'Icon=tumsvaldis' "$desktop" || fail "the menu entry names no icon"
icon=$prefix/share/icons/hicolor/16x16/apps/tumsvaldis.png
# A PNG starts with its signature, then the IHDR chunk with the width and height.
[ "$(od -An -tx1 -j12 -N12 "$icon" 2>/dev/null | tr -d ' \n')" = 494844520000001000000010 ] \
    || fail "the icon is not a 16 x 16 PNG"

home=$scratch/home
mkdir -p "$home"
if message=$(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" "$prefix/bin/tumsvaldis" 2>&1); then
    fail "the launcher started without a display"
fi
[ "$(printf '%s\n' "$message" | wc -l)" -eq 1 ] && [[ $message == *"no display"* ]] \
    || fail "without a display the launcher said: $message"
[ ! -e "$home/.local" ] || fail "the launcher made the game folder without a display"

status=0
env -u XDG_DATA_HOME HOME="$home" DISPLAY=unused QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch" \
    timeout 2 "$prefix/bin/tumsvaldis" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the installed game did not run until stopped (exit status $status)"
cmp -s "$home/.local/share/tumsvaldis/crime.dat" "$source_dir/data/crime.dat" \
    || fail "the game folder did not get the sample catalogue"

[ "$failures" -eq 0 ]
