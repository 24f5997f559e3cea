#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target of a build for the given seconds, starting from its seed corpus, and
# fails on the first finding; the input that found it is kept in <build>/fuzz-findings.
# Usage: run_fuzzers.sh <build folder> [seconds per target, 20 by default]
set -euo pipefail
build=$1
seconds=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
findings="$build/fuzz-findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$findings"
# The folder target writes real files; in a memory-backed folder the disk's flushes do not slow it.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi

for seeds in "$here"/corpus/*/; do
    name=$(basename "$seeds")
    mkdir -p "$work/$name"
    if ! "$build/tests/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/$name-" "$work/$name" "$seeds" >"$work/$name.log" 2>&1; then
        tail -n 60 "$work/$name.log"
        echo "fuzz target $name found a fault; the input is in $findings" >&2
        exit 1
    fi
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log")
    echo "fuzz target $name: $executions executions in $seconds s, no finding"
done
