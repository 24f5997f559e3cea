#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The committed template po/tumsvaldis.pot holds what scripts/update-catalogue extracts from the
# sources now, apart from the time it was made: a text added or changed without running the script
# fails here.
# Usage: check_template_current.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

bash "$source_dir/scripts/update-catalogue" "$scratch/tumsvaldis.pot"
if ! diff -u -I '^"POT-Creation-Date: ' "$source_dir/po/tumsvaldis.pot" "$scratch/tumsvaldis.pot"; then
    echo "po/tumsvaldis.pot is out of date: run scripts/update-catalogue" >&2
    exit 1
fi
