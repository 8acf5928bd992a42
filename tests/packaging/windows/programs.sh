#!/bin/sh
# The Windows programs as built and as packed (the stripped copies in the stage folder):
# the PE time stamp is SOURCE_DATE_EPOCH in both, no path of the build machine is inside,
# libssp's stack protector is linked in rather than imported from libssp-0.dll, and the
# loader gets ASLR with high-entropy addresses and DEP.
#   programs.sh <objdump> <nm> <epoch> <source folder> <build folder> <stage folder> <program.exe...>
set -u
objdump=$1 nm=$2 epoch=$3 source=$4 build=$5 stage=$6
shift 6
failures=0
fail() { printf 'FAIL: %s\n' "$*"; failures=$((failures + 1)); }
pass() { printf 'PASS: %s\n' "$*"; }

for built in "$@"; do
    staged=$stage/$(basename "$built")
    for program in "$built" "$staged"; do
        # objdump shows the stamp as a date in the local zone, here UTC.
        headers=$(TZ=UTC "$objdump" -p "$program")
        date=$(printf '%s\n' "$headers" | sed -n 's/^Time\/Date[[:space:]]*//p')
        stamp=$(date -u -d "$date" +%s 2>/dev/null)
        if [ "$stamp" = "$epoch" ]; then
            pass "$program: time stamp $date, the epoch"
        else
            fail "$program: time stamp $stamp, not the epoch $epoch"
        fi
        for path in "$source" "$build"; do
            if grep -qF "$path" "$program"; then
                fail "$program holds the build path $path"
            else
                pass "$program: no $path inside"
            fi
        done
        for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
            if printf '%s\n' "$headers" | grep -qx "[[:space:]]*$flag"; then
                pass "$program: $flag"
            else
                fail "$program: no $flag among the DLL characteristics"
            fi
        done
        if printf '%s\n' "$headers" | grep -qi 'DLL Name: libssp'; then
            fail "$program imports libssp's DLL"
        fi
    done
    if "$nm" "$built" | grep -q ' T __stack_chk_fail$'; then
        pass "$built: __stack_chk_fail linked in"
    else
        fail "$built: no __stack_chk_fail"
    fi
done
echo "$failures failed"
[ "$failures" -eq 0 ]
