#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs on an X server: starts the installed game from its launcher as a player with the given empty
# home folder would, in an environment holding nothing else, waits for its main window, saves a
# screenshot, closes it and checks that the game folder got the sample catalogue and the help file.
#
# Usage: play_installed.sh <home> <window_driver> <screenshot.png>
set -euo pipefail

home=$1
driver=$2
screenshot=$3
readonly launcher=/usr/games/tumsvaldis
readonly installed_data=/usr/share/games/tumsvaldis/lv
readonly title=Tumsvaldis
readonly window_timeout=30
readonly exit_timeout=20
game_dir=$home/.local/share/tumsvaldis
failures=0

fail()
{
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

mkdir -m 700 "$home/runtime"
env -i HOME="$home" PATH=/usr/bin:/bin:/usr/games LANG=C.UTF-8 DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" \
    XDG_RUNTIME_DIR="$home/runtime" "$launcher" >"$home/game.log" 2>&1 &
game_pid=$!

if ! driver_output=$("$driver" "$title" "$window_timeout" "$screenshot"); then
    fail "no main window \"$title\" appeared (driver said: ${driver_output:-nothing})"
fi
if ! timeout "$exit_timeout" tail --pid="$game_pid" -f /dev/null; then
    fail "the game was still running $exit_timeout s after its main window was closed"
    kill "$game_pid" 2>/dev/null || true
fi
wait "$game_pid" || fail "the game exited with status $?"

for file in crime.dat tv.chm; do
    cmp -s "$game_dir/$file" "$installed_data/$file" || fail "the game folder did not get $file"
done
[ -n "$(find "$game_dir" -maxdepth 1 -iname top.dat)" ] || fail "the game did not keep its leader record in its folder"

if [ "$failures" -ne 0 ]; then
    echo "The game's output:" >&2
    cat "$home/game.log" >&2
    exit 1
fi
