#!/bin/sh
# Started where there is no display, the program says so in one line and fails.
#   no_display.sh <path of voxtane>
set -u
program=$1
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>"$errors" >/dev/null
status=$?
lines=$(grep -c '' "$errors")
if [ "$status" -ne 0 ] && [ "$lines" -eq 1 ] && grep -q 'no display' "$errors"; then
    echo "PASS: $(cat "$errors")"
    exit 0
fi
echo "FAIL: exit status $status, $lines lines on stderr:"
cat "$errors"
exit 1
