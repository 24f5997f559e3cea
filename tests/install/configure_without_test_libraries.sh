#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures the project as on a machine with only the build packages: GoogleTest, Google
# Benchmark and Xlib hidden from CMake. The configure must succeed, with the tests and the
# benchmarks off and a line naming what is missing for each. The CHM reader libmspack is a build
# package, for the help viewer: without it the configure fails and names it.
# Usage: configure_without_test_libraries.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if cmake -S "$source_dir" -B "$scratch/without-chm" -G Ninja -DCMAKE_DISABLE_FIND_PACKAGE_MSPACK=ON \
    >"$scratch/without-chm.log" 2>&1; then
    echo "FAIL: the configure without libmspack succeeded" >&2
    exit 1
fi
grep -q 'MSPACK' "$scratch/without-chm.log" || {
    cat "$scratch/without-chm.log" >&2
    echo "FAIL: the configure without libmspack did not name it" >&2
    exit 1
}

if ! cmake -S "$source_dir" -B "$scratch" -G Ninja \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON >"$scratch/configure.log" 2>&1; then
    cat "$scratch/configure.log" >&2
    echo "FAIL: the configure without the test libraries failed" >&2
    exit 1
fi

failures=0
expect_line()
{
    grep -q -- "$1" "$scratch/configure.log" || {
        echo "FAIL: the configure did not say: $1" >&2
        failures=$((failures + 1))
    }
}
expect_line "Tests: off, not found: GTest, X11 ("
expect_line "Benchmarks: off, not found: benchmark, X11"
grep -q '^BUILD_TESTING:BOOL=OFF$' "$scratch/CMakeCache.txt" || {
    echo "FAIL: the tests are not off" >&2
    failures=$((failures + 1))
}
[ -f "$scratch/build.ninja" ] && grep -q 'build ui/tumsvaldis:' "$scratch/build.ninja" \
    && grep -q 'build ui/tumsvaldis-help:' "$scratch/build.ninja" || {
    echo "FAIL: the configure has no rule for the game and its help viewer" >&2
    failures=$((failures + 1))
}
exit "$failures"
