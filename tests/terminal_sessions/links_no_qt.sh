#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the given program needs a Qt library, or when ldd cannot tell what it needs.
# Usage: links_no_qt.sh PROGRAM
set -euo pipefail
libraries=$(ldd "$1")
echo "$libraries"
grep -q 'libc\.so' <<<"$libraries" || { echo "FAIL: ldd listed no C library for $1" >&2; exit 1; }
if grep -qi 'libqt' <<<"$libraries"; then
    echo "FAIL: $1 needs Qt" >&2
    exit 1
fi
