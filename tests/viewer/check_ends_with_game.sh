#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The viewer ends when the game that started it ends, however the game ends: a stand-in for the game
# holds the write end of the viewer's input pipe, as the game does, and is ended by each signal.
# Usage: check_ends_with_game.sh <tumsvaldis-help> <help file>
set -euo pipefail
viewer=$1
help=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

for signal in TERM HUP KILL; do
    mkfifo "$work/input"
    "$viewer" "$help" <"$work/input" &
    viewer_pid=$!
    sleep 600 >"$work/input" &
    game_pid=$!
    sleep 1
    kill -0 "$viewer_pid" || { echo "the viewer did not start" >&2; exit 1; }
    kill -"$signal" "$game_pid"
    for _ in $(seq 50); do
        kill -0 "$viewer_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$viewer_pid" 2>/dev/null; then
        kill -KILL "$viewer_pid"
        echo "the viewer still runs 5 s after SIG$signal to the game" >&2
        exit 1
    fi
    wait "$viewer_pid" || true
    rm "$work/input"
    echo "SIG$signal to the game: the viewer ended"
done
