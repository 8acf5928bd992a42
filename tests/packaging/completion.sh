#!/bin/bash
# Bash completes voxtane-gen's options as --help lists them, and offers nothing (not even
# file names) where the user types a number or a text of their own.
#   completion.sh <voxtane-gen> <completion script>
set -u
program=$1
# --help in English, whatever the developer's locale.
export LC_ALL=C.UTF-8
# shellcheck source=/dev/null
source "$2"

help=$("$program" --help)
# Every option --help lists, short and long, one a line, sorted; or those that begin with $1.
listed() {
    printf '%s\n' "$help" | grep -oE -- '^ +(-[[:alnum:]], )?--[[:alnum:]-]+' | tr -d ',' \
        | tr -s ' ' '\n' | grep -E -- "^${1:--}" | sort
}

# Completes the last word of "$@" as bash would, one candidate a line, sorted.
complete_words() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    _voxtane_gen
    printf '%s\n' "${COMPREPLY[@]}" | grep -v '^$' | sort
}

failures=0
check() {
    local what=$1 expected=$2; shift 2
    local actual
    actual=$(complete_words "$@")
    if [ "$actual" = "$expected" ]; then
        echo "PASS: $what"
    else
        echo "FAIL: $what: expected [$(printf "%s " $expected)], got [$(printf "%s " $actual)]"
        failures=$((failures + 1))
    fi
}

[ -n "$(listed --no-)" ] || { echo "FAIL: no --no- option in --help"; exit 1; }
check "--no- gives every --no- option" "$(listed --no-)" voxtane-gen --no-
check "a unique beginning gives its option" "--length" voxtane-gen -n 3 --len
check "-- gives every long option" "$(listed --)" voxtane-gen --
check "an empty word gives every option" "$(listed)" voxtane-gen ""
check "after -l nothing" "" voxtane-gen -l ""
check "after --count nothing" "" voxtane-gen --count ""
check "after --pattern= nothing" "" voxtane-gen --pattern = ""
check "after -x, a dash is the excluded text" "" voxtane-gen -x -
check "an unknown beginning gives nothing" "" voxtane-gen --zz

echo "$failures failed"
[ "$failures" -eq 0 ]
