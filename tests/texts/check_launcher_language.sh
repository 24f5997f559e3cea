#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher chooses the player's language as the game's programs do: its player_language, with
# the languages the build gave it, run on each case of the table the programs' own test reads.
#
# Usage: check_launcher_language.sh <launcher> <table of cases>
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 <launcher> <table of cases>" >&2
    exit 2
fi
languages=$(sed -n -e '/^languages=/p' -e '/^source_language=/p' "$1")
function=$(sed -n '/^player_language()$/,/^}$/p' "$1")
if [ -z "$function" ] || [ "$(wc -l <<<"$languages")" -ne 2 ]; then
    echo "no player_language with its languages in $1" >&2
    exit 1
fi
chooser=$languages$'\n'$function

failures=0
cases=0
while IFS='|' read -r name language all messages lang expected; do
    case $name in '' | '#'*) continue ;; esac
    cases=$((cases + 1))
    chosen=$(env -i LANGUAGE="$language" LC_ALL="$all" LC_MESSAGES="$messages" LANG="$lang" \
        bash -c "$chooser"$'\n''player_language' 2>/dev/null)
    if [ "$chosen" != "$expected" ]; then
        echo "$name: the launcher chose '$chosen', the programs choose '$expected'" >&2
        failures=$((failures + 1))
    fi
done <"$2"
echo "$cases cases, $failures failed"
[ "$cases" -gt 0 ] && [ "$failures" -eq 0 ]
