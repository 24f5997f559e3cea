#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every player's text in the program's sources, as scripts/update-catalogue finds them, comes from
# the catalogue; the texts outside it are listed by file and line.
# Usage: check_untranslated.sh SOURCE_DIR UNTRANSLATED_TEXTS_PROGRAM
set -euo pipefail
bash "$1/scripts/update-catalogue" --sources | "$2" "$1"
