#!/bin/sh
# with-xvfb.sh <command> [arguments...]: runs the command under an X server of its own
# (Xvfb, one 800x600 screen of 24 bits) and stops the server afterwards; exits with the
# command's status. The server picks a free display number itself (-displayfd): the
# number that xvfb-run -a guesses can be guessed by two runs at once.
set -eu
dir=$(mktemp -d)
server=
stop() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$dir"
}
trap stop EXIT
trap 'exit 143' TERM INT

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
# The server writes its display number once it takes clients.
tries=0
while [ ! -s "$dir/display" ]; do
    if ! kill -0 "$server" 2>/dev/null || [ "$tries" -ge 300 ]; then
        echo "with-xvfb.sh: Xvfb did not start:" >&2
        cat "$dir/log" >&2
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.1
done

status=0
DISPLAY=:$(cat "$dir/display") "$@" || status=$?
exit "$status"
