# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the steps of a script one after another, naming each with the seconds it took; the first
# that fails ends the script with its status. Sourced by scripts/test and scripts/sanitize.

step()
{
    local name=$1
    shift
    local started=$SECONDS
    echo "=== $name"
    local status=0
    "$@" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "=== $name: FAILED after $((SECONDS - started)) s" >&2
        exit "$status"
    fi
    echo "=== $name: $((SECONDS - started)) s"
}
