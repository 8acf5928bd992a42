#!/bin/sh
# with-openbox.sh <command> [arguments...]: runs the command with openbox managing the
# windows of the X server in DISPLAY (one of with-xvfb.sh's), and exits with the command's
# status. Without a window manager Wine waits up to a second for one each time a window is
# hidden or destroyed.
set -eu
dir=$(mktemp -d)
wm=
stop() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
    rm -rf "$dir"
}
trap stop EXIT
trap 'exit 143' TERM INT

openbox --sm-disable >"$dir/log" 2>&1 &
wm=$!
# openbox names itself on the root window once it manages the screen.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    if ! kill -0 "$wm" 2>/dev/null || [ "$tries" -ge 100 ]; then
        echo "with-openbox.sh: openbox did not start:" >&2
        cat "$dir/log" >&2
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.1
done

status=0
"$@" || status=$?
exit "$status"
