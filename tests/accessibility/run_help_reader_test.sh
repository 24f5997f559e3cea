#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the help in the game's own viewer by keyboard with a screen reader's ears: read_help_by_ear.py
# starts the viewer on a desktop with an accessibility bus and checks what a screen reader is told.
#
# Usage: run_help_reader_test.sh <viewer> <tv.chm>
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 <viewer> <tv.chm>" >&2
    exit 2
fi
viewer=$(realpath "$1")
help_file=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
# The Python of the Debian system, where python3-pyatspi is installed.
readonly python=/usr/bin/python3

# Qt's accessibility bridge keeps a copy of each key event until the desktop's registry has answered
# for the screen reader, and never frees the copies still waiting when the program ends. Escape ends
# the viewer at once, so under the leak checker its copy may be left: allowed here, where Escape is
# the last key, and nowhere else. Qt's frames are found only by the slow unwinder.
if [[ ${LSAN_OPTIONS:-} == *suppressions=* ]]; then
    suppressions=${LSAN_OPTIONS#*suppressions=}
    suppressions=${suppressions%%:*}
    with_key_copies=$(mktemp)
    trap 'rm -f "$with_key_copies"' EXIT
    { cat "$suppressions"; echo 'leak:QCoreApplicationPrivate::sendThroughApplicationEventFilters'; } >"$with_key_copies"
    export LSAN_OPTIONS=${LSAN_OPTIONS/suppressions=$suppressions/suppressions=$with_key_copies}
    export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0
fi

bash "$here/with_accessibility_bus.sh" "$python" "$here/read_help_by_ear.py" "$viewer" "$help_file"
