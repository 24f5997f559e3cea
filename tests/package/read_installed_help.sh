#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs on an X server: starts the installed help viewer on the installed help file as a player with
# the given empty home folder would, in an environment holding nothing else, waits for its window,
# titled by the help and its first page, saves a screenshot and closes it, and checks that the
# viewer ended well.
#
# Usage: read_installed_help.sh <home> <window_driver> <screenshot.png>
set -euo pipefail

home=$1
driver=$2
screenshot=$3
readonly viewer=/usr/games/tumsvaldis-help
readonly help_file=/usr/share/games/tumsvaldis/lv/tv.chm
readonly title="Palīgs: Tumsvaldis — Tumsvaldis"
readonly window_timeout=30
readonly exit_timeout=20
failures=0

fail()
{
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

mkdir -m 700 "$home/runtime"
env -i HOME="$home" PATH=/usr/bin:/bin:/usr/games LANG=C.UTF-8 DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" \
    XDG_RUNTIME_DIR="$home/runtime" "$viewer" "$help_file" </dev/null >"$home/viewer.log" 2>&1 &
viewer_pid=$!

if ! driver_output=$("$driver" "$title" "$window_timeout" "$screenshot"); then
    fail "no help window \"$title\" appeared (driver said: ${driver_output:-nothing})"
fi
if ! timeout "$exit_timeout" tail --pid="$viewer_pid" -f /dev/null; then
    fail "the viewer was still running $exit_timeout s after its window was closed"
    kill "$viewer_pid" 2>/dev/null || true
fi
wait "$viewer_pid" || fail "the viewer exited with status $?"

if [ "$failures" -ne 0 ]; then
    echo "The viewer's output:" >&2
    cat "$home/viewer.log" >&2
    exit 1
fi
