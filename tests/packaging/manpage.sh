#!/bin/sh
# Every option that voxtane-gen --help lists, short and long, appears in its manual page.
#   manpage.sh <voxtane-gen> <voxtane-gen.1>
set -u
program=$1 page=$2

text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E ascii -l "$page" 2>/dev/null | col -b)
[ -n "$text" ] || { echo "FAIL: $page renders nothing"; exit 1; }
options=$("$program" --help | grep -oE '^ +(-[[:alnum:]], )?--[[:alnum:]-]+' | tr -d ',')
[ -n "$options" ] || { echo "FAIL: no options in $program --help"; exit 1; }

failures=0
for option in $options; do
    if printf '%s\n' "$text" | grep -qE -- "(^|[^[:alnum:]-])$option([^[:alnum:]-]|$)"; then
        echo "PASS: $option"
    else
        echo "FAIL: $option is not in the page"
        failures=$((failures + 1))
    fi
done
echo "$failures failed"
[ "$failures" -eq 0 ]
