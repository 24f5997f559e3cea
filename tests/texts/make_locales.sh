#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the Latvian locales that the catalogue's tests switch to into FOLDER, which the tests
# give glibc as LOCPATH, so no root is needed. Where glibc's locale sources (Debian's locales) are
# missing it makes none, and the tests in those locales are skipped.
# Usage: make_locales.sh FOLDER
set -euo pipefail
folder=$1
mkdir -p "$folder"
for charset in UTF-8 ISO-8859-13; do
    locale=$folder/lv_LV.$charset
    [ -e "$locale/LC_CTYPE" ] && continue
    localedef -i lv_LV -f "$charset" "$locale" || echo "lv_LV.$charset could not be made: its tests are skipped"
done
