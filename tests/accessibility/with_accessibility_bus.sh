#!/usr/bin/env bash
# Runs a command on a private X server inside a private D-Bus session with the desktop's
# accessibility bus, as on a desktop where a screen reader runs: Qt programs started there report
# to the accessibility bus as they would to a screen reader.
#
# Usage: with_accessibility_bus.sh <command> [<argument>...]
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 <command> [<argument>...]" >&2
    exit 2
fi
readonly server_timeout=10

work=$(mktemp -d)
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

# Inside the session: says that a screen reader runs, as Orca does, which starts the
# accessibility bus; then runs the command. dbus-run-session ends both buses with the command.
# shellcheck disable=SC2016 # expanded by the inner shell
readonly in_session='
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
        variant:boolean:true >/dev/null
    exec "$@"'
DISPLAY=:$(head -n 1 "$work/display") XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb \
    dbus-run-session -- bash -c "$in_session" in-session "$@"
