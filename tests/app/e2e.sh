#!/bin/sh
# Drives the real program as a person would, under its own X server: keys and clicks from
# xdotool, the clipboard read back with xclip, window titles read with xprop.
#   e2e.sh <path of voxtane>
# Exits 77 (skipped) when Xvfb, xdotool, xclip or xprop is missing.
set -eu
# xdotool matches the Japanese titles in the locale's encoding: in the C locale a title of
# 警告 is never found.
export LC_ALL=C.UTF-8
program=$1
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${VOXTANE_E2E_INNER:-}" ]; then
    for tool in Xvfb xdotool xclip xprop; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
    VOXTANE_E2E_INNER=1 exec sh "$here/../support/with-xvfb.sh" sh "$0" "$@"
fi

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }

clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }

# Waits, a bounded number of polls, until the clipboard differs from $1.
wait_clipboard_change() {
    for _ in $(seq 100); do
        [ "$(clipboard)" != "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# Checks that the clipboard holds $1 lines, each ended by CR LF and matching $2.
check_lines() {
    what=$1 count=$2 pattern=$3
    text=$(clipboard | od -An -c | tr -d ' \n')
    crlf=$(clipboard | tr -cd '\r' | wc -c)
    lines=$(clipboard | tr -d '\r' | grep -c '' || true)
    matching=$(clipboard | tr -d '\r' | grep -cE "$pattern" || true)
    if [ "$lines" -eq "$count" ] && [ "$matching" -eq "$count" ] && [ "$crlf" -eq "$count" ] \
        && [ "${text%\\r\\n}" != "$text" ]; then
        pass "$what"
    else
        fail "$what: $lines lines, $matching matching $pattern, $crlf CRs"
        clipboard | od -c | head -5
    fi
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
key() { xdotool key --delay 30 "$@"; }
type_text() { xdotool type --delay 30 "$1"; }

# On the X server above, even when started from a Wayland session, whose compositor would
# otherwise get the window.
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Voxtane$' | head -n 1)
[ -n "$window" ] || { echo "FAIL: the window did not open"; exit 1; }
# No window manager runs here to give the new window the focus.
xdotool windowfocus --sync "$window"

# The title as the window manager reads it, exactly.
title() { xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }

[ "$(title "$window")" = "Voxtane" ] && pass "the window's title is Voxtane" \
    || fail "the window's title is '$(title "$window")'"

# The default settings: 10 strings of 8 letters and digits, no symbols.
before=$(clipboard)
key Return
wait_clipboard_change "$before" || fail "Enter made no run"
check_lines "Enter runs with the defaults" 10 '^[0-9A-Za-z]{8}$'

# --- The run selects the list's text, but does not publish it as the primary selection.
echo "primary before the run" | xclip -i -selection primary
before=$(clipboard)
key Return
wait_clipboard_change "$before" || fail "the second run made nothing"
[ "$(xclip -o -selection primary 2>/dev/null)" = "primary before the run" ] \
    && pass "a run leaves the primary selection" || fail "a run changed the primary selection"

# A typed length: Tab from the selected mode button enters the length field, all selected.
click 20 14
key Tab
type_text 16
before=$(clipboard)
key Return
wait_clipboard_change "$before" || fail "the typed length made no run"
check_lines "typed length 16" 10 '^[0-9A-Za-z]{16}$'

# And a typed count, with the length typed again.
click 20 14
key Tab
type_text 5
key Tab Tab Tab Tab Tab Tab Tab
type_text 3
before=$(clipboard)
key Return
wait_clipboard_change "$before" || fail "the typed run made nothing"
check_lines "typed length 5 and count 3" 3 '^[0-9A-Za-z]{5}$'

# Pattern mode: the pattern field follows its mode button in the tab order.
click 20 100
key Tab ctrl+a
type_text 'XX-0h'
before=$(clipboard)
key Return
wait_clipboard_change "$before" || fail "the pattern run made nothing"
check_lines "pattern XX-0h" 3 '^[A-Z]{2}-[0-9][0-9a-z]$'

# A pattern of one digit with every digit excluded cannot be made: the warning box, and
# the clipboard keeps the last run.
key ctrl+a
type_text 0
key Tab ctrl+a
type_text 0123456789
before=$(clipboard)
key Return
box=$(timeout 10 xdotool search --sync --name '^警告$' | head -n 1 || true)
if [ -n "$box" ]; then pass "the warning box opens"; else fail "no warning box"; fi
# --- Its title is exactly its own: nothing appended.
[ -n "$box" ] && [ "$(title "$box")" = "警告" ] && pass "the warning box's title is 警告" \
    || fail "the warning box's title is '$(title "$box")'"
[ "$(clipboard)" = "$before" ] && pass "the warning leaves the clipboard" \
    || fail "the clipboard changed on a give-up"
key Return
for _ in $(seq 50); do
    [ -z "$(xdotool search --name '^警告$' 2>/dev/null || true)" ] && break
    sleep 0.1
done
[ -z "$(xdotool search --name '^警告$' 2>/dev/null || true)" ] && pass "OK closes the box" \
    || fail "the box stayed open"
[ "$(xdotool getwindowfocus)" = "$window" ] && pass "the window is active again" \
    || fail "the window did not get the focus back"

kill "$pid"
wait "$pid" 2>/dev/null || true
trap - EXIT
echo "$failures failed"
[ "$failures" -eq 0 ]
