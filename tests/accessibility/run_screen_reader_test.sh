#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real game by keyboard with a screen reader's ears: the script (play_by_ear.py unless
# another is named) starts the game in a fresh game folder on a desktop with an accessibility bus and
# checks what a screen reader is told.
#
# Usage: run_screen_reader_test.sh <game> <crime.dat> [<script>]
set -euo pipefail

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "usage: $0 <game> <crime.dat> [<script>]" >&2
    exit 2
fi
game=$(realpath "$1")
catalogue=$(realpath "$2")
script=${3:-play_by_ear.py}
here=$(cd "$(dirname "$0")" && pwd)
# The Python of the Debian system, where python3-pyatspi is installed.
readonly python=/usr/bin/python3

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$catalogue" "$folder/crime.dat"
bash "$here/with_accessibility_bus.sh" "$python" "$here/$script" "$game" "$folder"
