#!/bin/sh
# stack_smash.exe under Wine: overflowing a buffer on the stack, or through memcpy, ends the
# program with STATUS_ILLEGAL_INSTRUCTION (0xC000001D), libssp's trap, before the function
# returns; a text that fits returns. libssp writes its message to the console, not to
# standard error, so the status is what shows it.
#   stack-protector.sh <wine prefix> <stack_smash.exe>
set -u
export WINEPREFIX=$1 WINEDEBUG=-all
# No debugger to start on the crash: the process just ends with the exception's status.
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
program=$(winepath -w "$2" 2>/dev/null)
failures=0
fail() { printf 'FAIL: %s\n' "$*"; failures=$((failures + 1)); }
pass() { printf 'PASS: %s\n' "$*"; }

# run <mode> <text>: the program's output, then "status <n>" with the full 32-bit status as
# cmd gives it (signed), which Wine's own exit status cuts to its low byte.
run() {
    wine cmd /c "$program $1 $2 & echo status %errorlevel%" 2>/dev/null | tr -d '\r'
}
long=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
for mode in stack fortify; do
    out=$(run $mode "$long")
    status=$(printf '%s\n' "$out" | sed -n 's/^status //p')
    if [ "$status" = -1073741795 ] && ! printf '%s\n' "$out" | grep -q '^returned'; then
        pass "$mode: 64 bytes into 8 end the program with 0xC000001D"
    else
        fail "$mode: 64 bytes into 8 gave status '$status' and: $(printf '%s\n' "$out" | grep -v '^status')"
    fi
    out=$(run $mode short)
    if [ "$(printf '%s\n' "$out" | sed -n 's/^status //p')" = 0 ] && printf '%s\n' "$out" | grep -q '^returned'; then
        pass "$mode: 6 bytes into 8 return"
    else
        fail "$mode: 6 bytes into 8 gave: $out"
    fi
done
echo "$failures failed"
[ "$failures" -eq 0 ]
