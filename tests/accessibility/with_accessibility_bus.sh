#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private X server inside a private D-Bus session with the desktop's
# accessibility bus, as on a desktop where a screen reader runs: Qt programs started there report
# to the accessibility bus as they would to a screen reader.
#
# Usage: with_accessibility_bus.sh <command> [<argument>...]
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/xvfb.sh"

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

start_private_xvfb

# Inside the session: says that a screen reader runs, as Orca does, which starts the
# accessibility bus; then runs the command. dbus-run-session ends both buses with the command.
# shellcheck disable=SC2016 # expanded by the inner shell
readonly in_session='
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
        variant:boolean:true >/dev/null
    exec "$@"'
DISPLAY=$display XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb \
    dbus-run-session -- bash -c "$in_session" in-session "$@"
