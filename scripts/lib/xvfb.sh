# SPDX-License-Identifier: GPL-3.0-or-later
# A private X server for a test or a benchmark. Sourced; the caller sets work (its private
# folder) and server_timeout (seconds), and stops the server through xvfb_pid when it is done.

# Starts the server and sets xvfb_pid and display. Xvfb picks a free display itself and writes its
# number once it accepts connections, so runs side by side never fight over one.
start_private_xvfb()
{
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local waited=0
    until grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null; do
        if ! kill -0 "$xvfb_pid" 2>/dev/null || [ "$waited" -ge $((server_timeout * 10)) ]; then
            echo "FAIL: Xvfb did not start:" >&2
            cat "$work/xvfb.log" >&2
            exit 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    display=:$(head -n 1 "$work/display")
}
