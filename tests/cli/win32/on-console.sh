#!/bin/sh
# on-console.sh <prefix> <test.exe>: runs a Windows test program that opens consoles of its
# own. Under Wine a console is a window, so the test runs on a virtual X display; a Wine
# server left from earlier programs, which started without a display, would give the
# console no window, so it is let go first (the test runs alone).
set -eu
prefix=$1; shift
WINEPREFIX=$prefix wineserver -w
exec xvfb-run -a -s "-screen 0 800x600x24" sh "$(dirname "$0")/../../../cmake/wine-run.sh" "$prefix" "$@"
