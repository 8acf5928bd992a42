#!/bin/sh
# with-x-server.sh <command> [arguments...]: runs a command on an X server of its own
# (Xvfb, on a display number it picks itself, so tests can run side by side), with openbox
# managing its windows, and exits with the command's status. Without a window manager Wine
# waits up to a second for one each time a window is hidden or destroyed.
set -eu
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
wm=""
trap 'if [ -n "$wm" ]; then kill $wm 2>/dev/null || true; fi; kill $xvfb 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$dir"' EXIT
# Xvfb writes the number, and a line end, once it accepts connections.
tries=0
until grep -q '^[0-9]*$' "$dir/display" 2>/dev/null && [ "$(wc -l <"$dir/display")" -ge 1 ]; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 $xvfb 2>/dev/null; then
        echo "with-x-server.sh: Xvfb did not start" >&2
        cat "$dir/xvfb.log" >&2
        exit 1
    fi
    sleep 0.1
done
DISPLAY=:$(cat "$dir/display")
export DISPLAY
openbox --sm-disable >"$dir/openbox.log" 2>&1 &
wm=$!
# openbox names itself on the root window once it manages the screen.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 $wm 2>/dev/null; then
        echo "with-x-server.sh: openbox did not start" >&2
        cat "$dir/openbox.log" >&2
        exit 1
    fi
    sleep 0.1
done
status=0
"$@" || status=$?
exit $status
