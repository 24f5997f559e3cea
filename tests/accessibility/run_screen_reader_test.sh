#!/usr/bin/env bash
# Plays the real game by keyboard with a screen reader's ears: a private X server, a private D-Bus
# session with its accessibility bus, and play_by_ear.py, which starts the game there and checks
# what a screen reader is told.
#
# Usage: run_screen_reader_test.sh <game> <crime.dat>
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 <game> <crime.dat>" >&2
    exit 2
fi
game=$(realpath "$1")
catalogue=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
# The Python of the Debian system, where python3-pyatspi is installed.
readonly python=/usr/bin/python3
readonly server_timeout=10

work=$(mktemp -d)
mkdir "$work/game" && cp "$catalogue" "$work/game/crime.dat"
mkdir -m 700 "$work/runtime"
xvfb_pid=

cleanup()
{
    if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
waited=0
until grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null || [ "$waited" -ge $((server_timeout * 10)) ]; then
        echo "FAIL: Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
done

# dbus-run-session ends the session bus, and the accessibility bus it started, with the client.
DISPLAY=:$(head -n 1 "$work/display") XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb \
    dbus-run-session -- "$python" "$here/play_by_ear.py" "$game" "$work/game"
