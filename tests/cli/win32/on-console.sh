#!/bin/sh
# on-console.sh <prefix> <test.exe>: runs a Windows test program that opens consoles of its
# own. Under Wine a console is a window, so the test runs on an X server of its own; a Wine
# server left from earlier programs, which started without a display, would give the
# console no window, so it is let go first (the test runs alone).
set -eu
prefix=$1; shift
root=$(cd "$(dirname "$0")/../../.." && pwd)
WINEPREFIX=$prefix wineserver -w
exec sh "$root/tests/support/with-xvfb.sh" sh "$root/cmake/wine-run.sh" "$prefix" "$@"
