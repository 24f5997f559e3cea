#!/usr/bin/env bash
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

bash "$here/with_accessibility_bus.sh" "$python" "$here/read_help_by_ear.py" "$viewer" "$help_file"
