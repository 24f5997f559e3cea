#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of a source tree as dpkg-buildpackage does on a Debian machine: copies
# the tree's files (those git tracks or would track) into OUT_DIR/tumsvaldis and runs
# `dpkg-buildpackage -us -uc -b` there, which leaves the packages in OUT_DIR. The build log is
# OUT_DIR/build.log. Where ccache is set up, the build reuses its objects: debhelper gives the
# build a home folder of its own, so ccache's folders are named to it here.
#
# Usage: build_package.sh SOURCE_DIR OUT_DIR
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 SOURCE_DIR OUT_DIR" >&2
    exit 2
fi
source_dir=$(realpath "$1")
out_dir=$2

rm -rf "$out_dir"
mkdir -p "$out_dir/tumsvaldis"
out_dir=$(realpath "$out_dir")
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard) \
    | (cd "$source_dir" && xargs -0 cp --parents --no-dereference -t "$out_dir/tumsvaldis" 2>/dev/null || true)
# Files deleted but not yet committed are listed too; cp skips them.

if command -v ccache >/dev/null; then
    CCACHE_DIR=$(ccache -k cache_dir)
    export CCACHE_DIR
    for config in "${CCACHE_CONFIGPATH:-}" "${XDG_CONFIG_HOME:-$HOME/.config}/ccache/ccache.conf" "$HOME/.ccache/ccache.conf"; do
        if [ -n "$config" ] && [ -f "$config" ]; then
            export CCACHE_CONFIGPATH=$config
            break
        fi
    done
fi

if ! (cd "$out_dir/tumsvaldis" && DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=2}" dpkg-buildpackage -us -uc -b) \
    >"$out_dir/build.log" 2>&1; then
    tail -n 60 "$out_dir/build.log" >&2
    echo "FAIL: dpkg-buildpackage could not build the package in $out_dir" >&2
    exit 1
fi
