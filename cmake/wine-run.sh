#!/bin/sh
# wine-run.sh <prefix> <program.exe> [arguments...]: runs a Windows program under Wine in
# the build's own prefix, quietly, and exits with the program's status.
set -eu
WINEPREFIX=$1; shift
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "wine-run.sh: no Wine prefix at $WINEPREFIX; the wine_prefix test makes it" >&2
    exit 1
fi
export WINEPREFIX
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
exec wine "$@"
