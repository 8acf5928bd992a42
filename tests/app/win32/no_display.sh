#!/bin/sh
# no_display.sh <the build's Wine prefix> <voxtane.exe>: started where Wine can make no
# window (no X display), the program ends with status 1 and says on standard error which
# control could not be made and Windows' error code, rather than crashing. It runs in a
# copy of the build's prefix, so that stopping that prefix's Wine server, as a user who
# reproduces this would, stops no other test.
set -u
build_prefix=$1
exe=$2
prefix=$(mktemp -d)
trap 'WINEPREFIX=$prefix wineserver -k 2>/dev/null; rm -rf "$prefix"' EXIT
cp -a "$build_prefix/." "$prefix/" || exit 1
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
wineserver -k 2>/dev/null

errors=$prefix/voxtane-stderr
timeout 120 wine "$exe" >/dev/null 2>"$errors"
status=$?
if [ "$status" -eq 1 ] &&
    grep -Eq '^voxtane: the window could not be created: [A-Za-z0-9]+: CreateWindowExW failed' "$errors" &&
    ! grep -Eqi 'page fault|unhandled' "$errors"; then
    echo "PASS: $(cat "$errors")"
    exit 0
fi
echo "FAIL: exit status $status, standard error:"
cat "$errors"
exit 1
