#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the staged pages of a help file again, as the build does, in two scratch folders of
# different names and depths, and checks that both give the same bytes as each other.
# Usage: check_same_help_file.sh STAGED_FOLDER CHMCMD CLEAR_CHM_STAMPS
set -euo pipefail
staged=$1
chmcmd=$2
clear_stamps=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for folder in "$scratch/one" "$scratch/the/other/folder"; do
    mkdir -p "$folder"
    (cd "$staged" && find . -maxdepth 1 -type f ! -name '*.chm' -exec cp {} "$folder/" \;)
    (cd "$folder" && "$chmcmd" tv.hhp >/dev/null 2>&1 && "$clear_stamps" tv.chm)
done
if ! cmp "$scratch/one/tv.chm" "$scratch/the/other/folder/tv.chm"; then
    echo "FAIL: the help file of $staged compiles to other bytes in another folder" >&2
    exit 1
fi
