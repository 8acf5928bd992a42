# Sourced by the tests of the Windows packages: PASS/FAIL/SKIP lines, a Wine prefix of the
# test's own under an X server of its own, and the checks both packages share.
#   session_start <prefix folder>; ...; session_end
failures=0
fail() { printf 'FAIL: %s\n' "$*"; failures=$((failures + 1)); }
pass() { printf 'PASS: %s\n' "$*"; }
skip() { printf 'SKIP: %s\n' "$*"; }

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

# The prefix is made fresh, so that nothing of an earlier run (an installed product, a PATH
# entry) can make a check pass; the X server picks a free display itself.
session_start() {
    WINEPREFIX=$1
    export WINEPREFIX
    session_tmp=$(mktemp -d)
    trap session_cleanup EXIT
    # A test stopped by CTest's time-out cleans up too.
    trap 'exit 1' INT TERM HUP
    rm -rf "$WINEPREFIX"
    mkdir -p "$(dirname "$WINEPREFIX")"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$session_tmp/display" 2>/dev/null &
    session_xvfb=$!
    for _ in $(seq 100); do
        [ -s "$session_tmp/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$session_tmp/display" ]; then
        echo "FAIL: Xvfb did not start"
        exit 1
    fi
    DISPLAY=:$(cat "$session_tmp/display")
    export DISPLAY
    if ! wineboot -i >/dev/null 2>&1; then
        echo "FAIL: wineboot could not make the prefix $WINEPREFIX"
        exit 1
    fi
    # The server stays between the checks, except where a check ends it on purpose.
    wineserver -p
}

session_cleanup() {
    wineserver -k 2>/dev/null
    kill "$session_xvfb" 2>/dev/null
    rm -rf "$session_tmp" "$WINEPREFIX"
}

session_end() {
    echo "$failures failed"
    [ "$failures" -eq 0 ]
}

# Runs a Windows command and prints its output with CR LF line ends made LF; returns the
# command's status.
win() {
    wine "$@" >"$session_tmp/out" 2>/dev/null
    win_status=$?
    tr -d '\r' <"$session_tmp/out"
    return $win_status
}

# check_gen <what> <command...>: the command prints three strings of the default eight
# letters and digits when asked for three.
check_gen() {
    gen_what=$1; shift
    gen_output=$(win "$@" -n 3)
    gen_status=$?
    gen_lines=$(printf '%s\n' "$gen_output" | grep -c '')
    gen_good=$(printf '%s\n' "$gen_output" | grep -cE '^[0-9A-Za-z]{8}$')
    if [ "$gen_status" -eq 0 ] && [ "$gen_lines" -eq 3 ] && [ "$gen_good" -eq 3 ]; then
        pass "$gen_what -n 3 prints three strings"
    else
        fail "$gen_what -n 3 gave status $gen_status and:"; printf '%s\n' "$gen_output"
    fi
}

# check_window <exe>: the window program opens its window, titled Voxtane, on the X server.
# Wine names a program's X windows after the exe's file name.
check_window() {
    wine "$1" >/dev/null 2>&1 &
    window_app=$!
    window_id=$(timeout 60 xdotool search --sync --onlyvisible --class '^voxtane\.exe$' 2>/dev/null | head -n 1)
    window_title=$([ -n "$window_id" ] && xdotool getwindowname "$window_id")
    if [ "$window_title" = "Voxtane" ]; then
        pass "$1 opens its window"
    else
        fail "$1 opened no window titled Voxtane (window: '$window_id', title: '$window_title')"
    fi
    kill "$window_app" 2>/dev/null
    wait "$window_app" 2>/dev/null
}
