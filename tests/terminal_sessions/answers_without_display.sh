#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program of the game, or its launcher, where there is no display, in an empty folder and
# with an empty home, as a player in a plain terminal would; the environment's Qt platform is unset.
# Usage: answers_without_display.sh STATUS FIRST_LINE PROGRAM [ARGUMENT...]
# The program must end with STATUS, the first line it prints (to stdout, or to stderr when STATUS is
# not 0) must be FIRST_LINE, and it must leave both folders empty: no game was started.
set -euo pipefail
status=$1
expected=$2
program=$3
shift 3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/here" "$scratch/home"
cd "$scratch/here"

set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_DATA_HOME -u LANGUAGE LC_ALL=C.UTF-8 HOME="$scratch/home" \
    "$program" "$@" </dev/null >"$scratch/out" 2>"$scratch/err"
ended=$?
set -e
if [ "$status" = 0 ]; then shown=$scratch/out; else shown=$scratch/err; fi
first=$(head -n 1 "$shown")

failed=
if [ "$ended" != "$status" ]; then
    echo "ended with $ended, not $status" >&2
    failed=yes
fi
if [ "$first" != "$expected" ]; then
    printf 'first line: %s\nexpected:   %s\n' "$first" "$expected" >&2
    failed=yes
fi
if [ -n "$(ls -A "$scratch/here" "$scratch/home" | grep -v ':$' | grep -v '^$' || true)" ]; then
    echo "a game was started: files were made" >&2
    failed=yes
fi
if [ -n "$failed" ]; then
    echo "--- stdout:" >&2
    cat "$scratch/out" >&2
    echo "--- stderr:" >&2
    cat "$scratch/err" >&2
    exit 1
fi
