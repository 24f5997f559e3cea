#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real game on a private X server: waits for its main window, checks its size, saves a
# screenshot of it, closes it with its close box and checks what the game leaves in its folder.
# The game plays in the given locale (made with localedef when the system lacks it), and its --help
# there must begin with the given line, in that locale's language; the files it leaves are the same
# in every language.
#
# Usage: run_game.sh <game> <window_driver> <crime.dat> <screenshot.png> <locale> <usage line>
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/xvfb.sh"

if [ $# -ne 6 ]; then
    echo "usage: $0 <game> <window_driver> <crime.dat> <screenshot.png> <locale> <usage line>" >&2
    exit 2
fi
game=$(realpath "$1")
driver=$(realpath "$2")
catalogue=$(realpath "$3")
screenshot=$4
locale=$5
usage_line=$6

readonly title=Tumsvaldis
readonly expected_size=709x529
readonly window_timeout=30
readonly exit_timeout=20
readonly server_timeout=10

work=$(mktemp -d)
folder=$work/game
mkdir "$folder"
# Qt wants a private runtime folder; one per run keeps parallel runs apart.
mkdir -m 700 "$work/runtime"
xvfb_pid=
game_pid=
failures=0

cleanup()
{
    local pid
    for pid in "$game_pid" "$xvfb_pid"; do
        if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail()
{
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Succeeds with the game's exit status in game_status once it has ended, fails if it is still
# running after exit_timeout seconds.
wait_for_game()
{
    local waited=0
    while kill -0 "$game_pid" 2>/dev/null; do
        [ "$waited" -ge $((exit_timeout * 10)) ] && return 1
        sleep 0.1
        waited=$((waited + 1))
    done
    game_status=0
    wait "$game_pid" || game_status=$?
    game_pid=
}

check_leader_file()
{
    local leaders
    mapfile -t leaders < <(find "$folder" -maxdepth 1 -type f -iname top.dat)
    if [ ${#leaders[@]} -ne 1 ]; then
        fail "expected one leader file in the game folder, found ${#leaders[@]}: $(find "$folder" -mindepth 1 -maxdepth 1 -printf '%f ')"
        return
    fi
    printf 'Rekordu nav!\r\n0\r\n' >"$work/expected-leaders"
    if ! cmp -s "$work/expected-leaders" "${leaders[0]}"; then
        fail "the leader file $(basename "${leaders[0]}") holds unexpected bytes:"
        od -c "${leaders[0]}" >&2
    fi
}

# The game's environment: the locale for every category, from a folder of its own where the system
# does not have it (its character map is then the plain one).
locale_settings=(-u LANGUAGE LC_ALL="$locale")
if [ "$(LC_ALL=$locale locale charmap 2>/dev/null)" = ANSI_X3.4-1968 ]; then
    mkdir "$work/locales"
    localedef -i "${locale%%.*}" -f "${locale#*.}" "$work/locales/$locale" >/dev/null 2>&1 \
        || echo "the locale $locale could not be made; the game chooses its language by its name alone" >&2
    locale_settings+=(LOCPATH="$work/locales")
fi
first_usage_line=$(env "${locale_settings[@]}" "$game" --help | head -n 1)
[ "$first_usage_line" = "$usage_line" ] || fail "in $locale, --help began: $first_usage_line"

start_private_xvfb
cp "$catalogue" "$folder/crime.dat"
(cd "$folder" && exec env "${locale_settings[@]}" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
    XDG_RUNTIME_DIR="$work/runtime" "$game") >"$work/game.log" 2>&1 &
game_pid=$!

driver_output=
if ! driver_output=$(DISPLAY=$display "$driver" "$title" "$window_timeout" "$work/main-window.png"); then
    fail "the window driver failed (output: ${driver_output:-none})"
fi
if ! grep -qx "size $expected_size" <<<"$driver_output"; then
    fail "the main window's client size is not $expected_size (driver said: ${driver_output:-nothing})"
fi

if ! wait_for_game; then
    fail "the game was still running ${exit_timeout} s after its main window was closed"
elif [ "$game_status" -ne 0 ]; then
    fail "the game exited with status $game_status"
else
    check_leader_file
fi

if [ -s "$work/main-window.png" ]; then
    cp "$work/main-window.png" "$screenshot"
else
    fail "no screenshot was saved"
fi

if [ "$failures" -ne 0 ]; then
    echo "The game's output:" >&2
    cat "$work/game.log" >&2
    exit 1
fi
echo "The game started, showed its $expected_size main window, closed and saved its leader file."
