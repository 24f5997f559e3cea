#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built game into a scratch root and checks what a packager and a player get there:
# the launcher, the programs, the help viewer, the sample catalogue and the help file, the menu
# entry and its icons, the metainfo and the man pages, and that the launcher starts the game in the
# player's own folder, seeding it without ever replacing the player's files, in windows or, with
# --text, in a terminal, and brings its unchanged copies up to date after an upgrade.
# Usage: check_install.sh BUILD_DIR SOURCE_DIR VERSION APP_ID
set -euo pipefail
build_dir=$1
source_dir=$2
version=$3
app_id=$4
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
[ -x "$prefix/libexec/tumsvaldis/tumsvaldis-text" ] || fail "no terminal program in libexec/tumsvaldis"
# The help viewer lies beside the game, which looks there first, and a link puts it on the path.
viewer=$prefix/libexec/tumsvaldis/tumsvaldis-help
[ -x "$viewer" ] && [ ! -L "$viewer" ] || fail "no help viewer in libexec/tumsvaldis"
[ -L "$prefix/bin/tumsvaldis-help" ] && [ "$(readlink -f "$prefix/bin/tumsvaldis-help")" = "$(readlink -f "$viewer")" ] \
    || fail "bin/tumsvaldis-help is no link to the help viewer beside the game"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/tumsvaldis-help" --version 2>&1 | head -n 1)" = "tumsvaldis-help $version" ] \
    || fail "the installed help viewer does not tell its version $version"
cmp -s "$prefix/share/tumsvaldis/lv/crime.dat" "$source_dir/data/lv/crime.dat" || fail "the installed catalogue differs"
cmp -s "$prefix/share/tumsvaldis/lv/tv.chm" "$build_dir/help/lv/tv.chm" || fail "the installed help file differs"
cmp -s "$prefix/share/tumsvaldis/en/crime.dat" "$source_dir/data/en/crime.dat" || fail "the installed English catalogue differs"
cmp -s "$prefix/share/tumsvaldis/en/tv.chm" "$build_dir/help/en/tv.chm" || fail "the installed English help file differs"
[ -s "$prefix/share/locale/en/LC_MESSAGES/tumsvaldis.mo" ] || fail "no English message catalogue installed"
desktop=$prefix/share/applications/tumsvaldis.desktop
grep -qx 'Exec=tumsvaldis' "$desktop" || fail "the menu entry does not start tumsvaldis"
grep -qx 'Icon=tumsvaldis' "$desktop" || fail "the menu entry names no icon"
grep -q '^GenericName\[lv\]=Noziedznieka ' "$desktop" && grep -q '^Comment\[lv\]=Noziedznieka ' "$desktop" \
    || fail "the menu entry misspells noziedznieka in Latvian"

# A PNG starts with its signature, then the IHDR chunk with the width and height.
png_size()
{
    od -An -tx1 -j12 -N12 "$1" 2>/dev/null | tr -d ' \n'
}
for size in 16 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/tumsvaldis.png
    printf -v ihdr '49484452%08x%08x' "$size" "$size"
    [ "$(png_size "$icon")" = "$ihdr" ] || fail "the icon for ${size}x${size} is not a $size x $size PNG"
done

metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
grep -q "<id>$app_id</id>" "$metainfo" 2>/dev/null || fail "no metainfo for $app_id"
grep -q "<release version=\"$version\"" "$metainfo" 2>/dev/null || fail "the metainfo does not release $version"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" 2>/dev/null || fail "the metainfo names no licence"
man_page=$prefix/share/man/man6/tumsvaldis.6
grep -q "^\.TH TUMSVALDIS 6 .*\"Tumsvaldis $version\"" "$man_page" 2>/dev/null \
    || fail "the man page is not the one of version $version in section 6"
grep -q "^\.TH TUMSVALDIS-HELP 6 .*\"Tumsvaldis $version\"" "$prefix/share/man/man6/tumsvaldis-help.6" 2>/dev/null \
    || fail "the help viewer's man page is not the one of version $version in section 6"
# English is the default man pages' language, Latvian lies under lv/.
grep -q '^\.SH NAME' "$man_page" 2>/dev/null || fail "the default man page is not in English"
for page in tumsvaldis tumsvaldis-help; do
    latvian_page=$prefix/share/man/lv/man6/$page.6
    grep -q "^\.TH ${page^^} 6 .*\"Tumsvaldis $version\"" "$latvian_page" 2>/dev/null && grep -q '^\.SH APRAKSTS' "$latvian_page" \
        || fail "no Latvian man page $page.6 of version $version in man/lv/man6"
done

home=$scratch/home
mkdir -p "$home"
if message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE HOME="$home" LC_ALL=C.UTF-8 "$prefix/bin/tumsvaldis" 2>&1); then
    fail "the launcher started without a display"
fi
[ "$(printf '%s\n' "$message" | wc -l)" -eq 1 ] && [[ $message == *"displejs nav atrasts"* ]] \
    && [[ $message == *"tumsvaldis --text"* ]] || fail "without a display the launcher said: $message"
[ ! -e "$home/.local" ] || fail "the launcher made the game folder without a display"
message=$(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" LANGUAGE=en LC_ALL=C "$prefix/bin/tumsvaldis" 2>&1) || true
[[ $message == "Tumsvaldis needs a graphical desktop"*"tumsvaldis --text" ]] \
    || fail "without a display the launcher said in English: $message"

# A day in the terminal needs no display: a selection from a pipe, then the end of input, which
# saves the leader record as closing the main window does.
text_home=$scratch/text
mkdir -p "$text_home"
if ! text_output=$(printf '3\n' | env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME -u LANGUAGE HOME="$text_home" \
    LC_ALL=C.UTF-8 "$prefix/bin/tumsvaldis" --text --seed 1 2>&1); then
    fail "the terminal game did not end well at the end of its input: $text_output"
fi
grep -qx 'Diena 2 no 150' <<<"$text_output" && grep -qx '\* 3\. .*' <<<"$text_output" \
    || fail "the terminal game did not select the third crime on day 2: $text_output"
text_dir=$text_home/.local/share/tumsvaldis
cmp -s "$text_dir/crime.dat" "$source_dir/data/lv/crime.dat" || fail "the terminal game's folder did not get the catalogue"
printf 'Rekordu nav!\r\n0\r\n' | cmp -s - "$text_dir/Top.dat" \
    || fail "the terminal game did not save the leader record at the end of its input"

# In English a new game folder gets the English catalogue and help; the files the game writes are
# the same as in Latvian.
english_home=$scratch/english
mkdir -p "$english_home"
english_output=$(printf '3\n' | env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME -u LANGUAGE HOME="$english_home" \
    LC_ALL=en_US.UTF-8 "$prefix/bin/tumsvaldis" --text --seed 1 2>&1) || true
grep -qx 'Day 2 of 150' <<<"$english_output" && grep -qx '\* 3\. Spray graffiti on a fence' <<<"$english_output" \
    || fail "the English terminal game did not select the third English crime on day 2: $english_output"
english_dir=$english_home/.local/share/tumsvaldis
cmp -s "$english_dir/crime.dat" "$source_dir/data/en/crime.dat" || fail "an English game folder did not get the English catalogue"
cmp -s "$english_dir/tv.chm" "$build_dir/help/en/tv.chm" || fail "an English game folder did not get the English help"
printf 'Rekordu nav!\r\n0\r\n' | cmp -s - "$english_dir/Top.dat" || fail "the English game wrote another leader record"
# A folder that has its catalogue keeps it in another language.
latvian_output=$(printf '3\n' | env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME="$english_home" LANGUAGE=lv \
    LC_ALL=C.UTF-8 "$prefix/bin/tumsvaldis" --text --seed 1 2>&1) || true
grep -qx 'Diena 2 no 150' <<<"$latvian_output" && grep -qx '\* 3\. Spray graffiti on a fence' <<<"$latvian_output" \
    || fail "the Latvian game did not play the folder's English catalogue: $latvian_output"

# Runs the installed launcher with this home folder until it is stopped, and checks that it ran.
run_until_stopped()
{
    local status=0
    env -u XDG_DATA_HOME -u LANGUAGE HOME="$1" DISPLAY=unused QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch" \
        LC_ALL=C.UTF-8 timeout 2 "$prefix/bin/tumsvaldis" >/dev/null 2>&1 || status=$?
    [ "$status" -eq 124 ] || fail "the installed game did not run until stopped (exit status $status)"
}

run_until_stopped "$home"
game_dir=$home/.local/share/tumsvaldis

# The installed viewer opens the installed help file, and runs until it is closed.
status=0
env DISPLAY=unused QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch" \
    timeout 2 "$prefix/bin/tumsvaldis-help" "$prefix/share/tumsvaldis/lv/tv.chm" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the installed help viewer did not show the help file until stopped (exit status $status)"
cmp -s "$game_dir/crime.dat" "$source_dir/data/lv/crime.dat" || fail "the game folder did not get the sample catalogue"
cmp -s "$game_dir/tv.chm" "$build_dir/help/lv/tv.chm" || fail "the game folder did not get the help file"

# The player's own files stay, also under another spelling of their names.
player=$scratch/player
player_dir=$player/.local/share/tumsvaldis
mkdir -p "$player_dir"
printf 'own catalogue\r\n' >"$player_dir/crime.dat"
printf 'own help\n' >"$player_dir/TV.CHM"
run_until_stopped "$player"
[ "$(cat "$player_dir/crime.dat")" = $'own catalogue\r' ] || fail "the launcher replaced the player's catalogue"
[ "$(cat "$player_dir/TV.CHM")" = 'own help' ] || fail "the launcher replaced the player's help file"
[ ! -e "$player_dir/tv.chm" ] || fail "the launcher put a second help file beside the player's TV.CHM"

# After an upgrade, the launcher's unchanged copies follow the installed files; one the player
# changed, or one made for another language, stays.
start_in_terminal()
{
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME -u LANGUAGE HOME="$1" LC_ALL="$2" \
        "$prefix/bin/tumsvaldis" --text </dev/null >/dev/null 2>&1 || true
}
upgraded=$scratch/upgraded
upgraded_dir=$upgraded/.local/share/tumsvaldis
english_upgraded=$scratch/english-upgraded
mkdir -p "$upgraded" "$english_upgraded"
start_in_terminal "$upgraded" C.UTF-8
start_in_terminal "$english_upgraded" en_US.UTF-8
printf 'own catalogue\r\n' >"$upgraded_dir/crime.dat"
printf 'newer help\n' >>"$prefix/share/tumsvaldis/lv/tv.chm"
printf 'newer catalogue\r\n' >>"$prefix/share/tumsvaldis/lv/crime.dat"
start_in_terminal "$upgraded" C.UTF-8
start_in_terminal "$english_upgraded" C.UTF-8
cmp -s "$upgraded_dir/tv.chm" "$prefix/share/tumsvaldis/lv/tv.chm" || fail "an unchanged copy of the help did not follow the upgrade"
[ "$(cat "$upgraded_dir/crime.dat")" = $'own catalogue\r' ] || fail "the upgrade replaced the catalogue the player changed"
english_upgraded_dir=$english_upgraded/.local/share/tumsvaldis
cmp -s "$english_upgraded_dir/tv.chm" "$build_dir/help/en/tv.chm" && cmp -s "$english_upgraded_dir/crime.dat" "$source_dir/data/en/crime.dat" \
    || fail "the Latvian upgrade replaced the copies made in English"
# A second upgrade reaches the copy the first one made.
printf 'newest help\n' >>"$prefix/share/tumsvaldis/lv/tv.chm"
start_in_terminal "$upgraded" C.UTF-8
cmp -s "$upgraded_dir/tv.chm" "$prefix/share/tumsvaldis/lv/tv.chm" || fail "the copy an upgrade made did not follow the next one"

[ "$failures" -eq 0 ]
