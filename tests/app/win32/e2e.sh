#!/bin/sh
# e2e.sh <emulator...> -- <voxtane.exe> <voxtane_probe.exe>: voxtane.exe under Wine on an
# X server of its own (with-xvfb.sh) managed by openbox (with-openbox.sh), driven as a user
# drives it (xdotool), read back as X sees it (xprop, xwininfo, xclip) and as Windows
# programs see it (the probe).
set -eu
# xdotool matches the Japanese titles in the locale's encoding: in the C locale a title of
# 警告 is never found.
export LC_ALL=C.UTF-8
emulator=""
while [ "$1" != "--" ]; do emulator="$emulator $1"; shift; done
shift
exe=$1
probe=$2

fail() { echo "e2e: $*" >&2; exit 1; }
# Each step says what it does, so that a run that hangs shows where.
step() { echo "e2e: $*"; }
# Every call that waits on another process has a bound: a window or selection owner that
# never answers fails the step rather than the whole test's time.
probe() { timeout 30 $emulator "$probe" "$@" | tr -d '\r'; }

step "starting voxtane.exe"
$emulator "$exe" &
app=$!
trap 'kill $app 2>/dev/null || true' EXIT

# The visible window of that title, once the same one is found twice in a row: Wine may map
# a window and replace it while it is being shown.
find_window() {
    last=""
    for _ in $(seq 1 150); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || found=""
        if [ -n "$found" ] && [ "$found" = "$last" ]; then
            echo "$found"
            return
        fi
        last=$found
        sleep 0.2
    done
}
window=$(find_window '^Voxtane$')
[ -n "$window" ] || fail "no window titled Voxtane"
timeout 10 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
sleep 1

title=$(xprop -id "$window" _NET_WM_NAME)
[ "$title" = '_NET_WM_NAME(UTF8_STRING) = "Voxtane"' ] || fail "title: $title"
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = "357x317" ] || fail "client size $size"

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }

step "typing into the length and count fields"
# Tab from the mode button enters the length field with its text selected; a third digit
# is refused (the field holds two).
xdotool key --window "$window" Tab
sleep 0.3
xdotool type --delay 100 "123"
# The count field: clicked, emptied, typed.
click 100 154
xdotool key --delay 100 BackSpace BackSpace
xdotool type --delay 100 "3"
xdotool key Return

# The run ends when the clipboard holds its three lines; a loaded machine takes a while.
step "reading the clipboard from X"
clip=""
for _ in $(seq 1 50); do
    clip=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) && [ "$(printf '%s\n' "$clip" | wc -l)" -eq 3 ] && break
    sleep 0.2
done
echo "$clip" | awk 'length($0) != 12 { bad = 1 } END { exit bad || NR != 3 }' || fail "clipboard as X reads it: $clip"
step "reading the list from inside Windows"
list=$(probe list)
printf '%s\n' "$list" | awk '{ sub(/\\r\\n$/, "") } length($0) != 12 { bad = 1 } END { exit bad || NR != 3 }' \
    || fail "list: $list"
[ "$(printf '%s' "$list" | tr -d '\n' | sed 's/\\r\\n/|/g' | tr -d 'A-Za-z0-9')" = "|||" ] || fail "list line ends: $list"

step "reading the clipboard from inside Windows"
# Inside Windows: CF_TEXT ends every line in CR LF, and the history marks are DWORD 0.
clipboard=$(probe clipboard)
bytes=$(echo "$clipboard" | head -n 1)
[ ${#bytes} -eq $((3 * 14 * 2)) ] || fail "CF_TEXT: $bytes"
echo "$bytes" | grep -Eq '^([0-9A-F]{24}0D0A){3}$' || fail "CF_TEXT line ends: $bytes"
echo "$clipboard" | grep -q '^ExcludeClipboardContentFromMonitorProcessing 0$' || fail "$clipboard"
echo "$clipboard" | grep -q '^CanIncludeInClipboardHistory 0$' || fail "$clipboard"
echo "$clipboard" | grep -q '^CanUploadToCloudClipboard 0$' || fail "$clipboard"

# Pattern mode enables the pattern field and its label, and disables the length field,
# the group box and its check boxes; length mode the other way round.
# A click reaches the window through X and Wine's message queue, so the states are read
# until they match or a while has passed.
expect_enabled() {
    step "expecting enabled states $2"
    for _ in $(seq 1 25); do
        actual=$(probe enabled | awk -v ids="$1" 'BEGIN { n = split(ids, want, " ") }
            { state[$1] = $2 } END { for (i = 1; i <= n; i++) printf "%s", state[want[i]]; print "" }')
        [ "$actual" = "$2" ] && return
        sleep 0.2
    done
    fail "enabled states of $1: $actual, not $2"
}
# Ids: Panel1 102, NValEdit1 103, check boxes 104-108, GroupBox1 109, Panel4 110, Edit1 111,
# Edit2 113, NValEdit2 115, CheckBox7 116, Button1 117, list 118.
ids="102 103 104 105 106 107 108 109 110 111 113 115 116 117 118"
expect_enabled "$ids" "111111110011111"
click 20 100
expect_enabled "$ids" "000000001111111"
click 20 14
expect_enabled "$ids" "111111110011111"

step "excluding every character"
# Only symbols left, and all of them excluded: the run gives up with a warning box.
click 30 51
click 100 51
click 30 71
click 200 71
xdotool key Return
box=$(find_window '^警告$')
[ -n "$box" ] || fail "no warning box titled 警告"
timeout 10 xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
# Return to the box as it has the focus: the box is one of several X windows that Wine may
# replace, so a key sent to one window id can miss.
xdotool key Return
for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name '^警告$' >/dev/null 2>&1 || break
    sleep 0.2
done
[ -z "$(probe list)" ] || fail "the list after giving up: $(probe list)"
echo "e2e: passed"
