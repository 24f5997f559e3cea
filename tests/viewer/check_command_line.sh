#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The help viewer's command line: --help and --version answer on standard output without a display,
# and a wrong command line is told on standard error with the usage and exit status 2, before any
# window opens.
# Usage: check_command_line.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
failures=0

fail()
{
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Runs the program with these arguments and no display; sets status, out and err. A Qt platform
# in $platform, if any, is the only one the program finds.
platform=
locale=C.UTF-8
run()
{
    local scratch
    scratch=$(mktemp -d)
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${platform:+QT_QPA_PLATFORM=$platform} \
        XDG_RUNTIME_DIR="$scratch" LANGUAGE= LC_ALL="$locale" \
        timeout 10 "$program" "$@" >"$scratch/out" 2>"$scratch/err"
    status=$?
    out=$(cat "$scratch/out")
    err=$(cat "$scratch/err")
    rm -rf "$scratch"
}

run --version
[ "$status" -eq 0 ] && [ "$(head -n 1 <<<"$out")" = "tumsvaldis-help $version" ] \
    && [[ $out == *$'\nLicence: GNU GPL 3. versija vai jebkura vēlāka <https://www.gnu.org/licenses/gpl.html>\n'* ]] \
    || fail "--version gave $status: $out"

# In the plain C locale's ASCII, the Latvian letters are written as their plain ones.
locale=C
run --help
[ "$status" -eq 0 ] && [[ $out == "Lietosana: tumsvaldis-help PALIGA_FAILS"* ]] || fail "--help in ASCII gave $status: $out"
locale=C.UTF-8

for arguments in "--help" "tv.chm --help" "--help --version"; do
    # shellcheck disable=SC2086
    run $arguments
    [ "$status" -eq 0 ] && [[ $out == "Lietošana: tumsvaldis-help PALĪGA_FAILS"* ]] && [[ $out == *"--version"* ]] \
        || fail "$arguments gave $status: $out"
done

# A mistake is found once Qt has taken its own options, which needs a platform.
platform=offscreen
check_mistake()
{
    local said=$1
    shift
    run "$@"
    [ "$status" -eq 2 ] && [ -z "$out" ] && [[ $err == "tumsvaldis-help: $said"$'\n'"Lietošana: "* ]] \
        || fail "$* gave $status: $out / $err"
}
check_mistake "nav norādīts palīga fails"
check_mistake "nezināms arguments: --bogus" --bogus tv.chm
check_mistake "nezināms arguments: otrs.chm" tv.chm otrs.chm

exit "$failures"
