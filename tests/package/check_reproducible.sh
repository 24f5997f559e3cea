#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages of this source tree twice, in two folders of different names and
# depths, with the same SOURCE_DATE_EPOCH (dpkg-buildpackage takes it from debian/changelog), and
# checks that both builds give byte-identical packages. Where they differ, diffoscope shows how,
# when it is installed. The first build's packages stay in OUT_DIR/one for check_package.sh.
#
# Usage: check_reproducible.sh OUT_DIR
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 OUT_DIR" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
out_dir=$1
rm -rf "$out_dir"
mkdir -p "$out_dir"

bash "$here/build_package.sh" "$source_dir" "$out_dir/one"
bash "$here/build_package.sh" "$source_dir" "$out_dir/the/other/build"

packages()
{
    (cd "$1" && find . -maxdepth 1 -name '*.deb' -printf '%P\n' | LC_ALL=C sort)
}
one=$(packages "$out_dir/one")
other=$(packages "$out_dir/the/other/build")
if [ -z "$one" ] || [ "$one" != "$other" ]; then
    printf 'FAIL: the two builds made different packages:\n%s\n--\n%s\n' "$one" "$other" >&2
    exit 1
fi
failures=0
while read -r package; do
    if cmp -s "$out_dir/one/$package" "$out_dir/the/other/build/$package"; then
        echo "$package: identical in both builds ($(sha256sum <"$out_dir/one/$package" | cut -c1-16))"
    else
        echo "FAIL: $package differs between the two builds" >&2
        failures=$((failures + 1))
        if command -v diffoscope >/dev/null; then
            diffoscope "$out_dir/one/$package" "$out_dir/the/other/build/$package" >&2 || true
        fi
    fi
done <<<"$one"
[ "$failures" -eq 0 ]
