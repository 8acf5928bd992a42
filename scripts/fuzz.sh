#!/bin/sh
# fuzz.sh TARGET [SECONDS]: runs one libFuzzer target (commandline, cp932, utf16, numbers,
# keyentry, formcore, draw, strength, language, cp932field) for SECONDS (300 unless given),
# from the kept corpus and the regression inputs, then merges the inputs that reached new
# code into fuzz/corpus/TARGET. fuzz.sh all SECONDS runs every target in turn, one at a time.
# Logs and findings go to build-fuzz/runs/ (or the build folder VOXTANE_FUZZ_BUILD names);
# a finding (crash-*, timeout-*, leak-*) ends with status 1 and names the input; reproduce
# it with build-fuzz/fuzz/fuzz_TARGET INPUT.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
targets="commandline cp932 utf16 numbers keyentry formcore draw strength language cp932field"
[ $# -ge 1 ] || { echo "usage: fuzz.sh TARGET|all [SECONDS]" >&2; exit 2; }
which=$1
seconds=${2:-300}
case " $targets all " in
    *" $which "*) ;;
    *) echo "fuzz.sh: no target '$which'; the targets: $targets" >&2; exit 2 ;;
esac

"$root/scripts/deps.sh"
build=${VOXTANE_FUZZ_BUILD:-build-fuzz}
"$root/scripts/build.sh" "$build" -DVOXTANE_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null

runs="$root/$build/runs"
mkdir -p "$runs"

run_one() {
    name=$1
    fuzzer="$root/$build/fuzz/fuzz_$name"
    found="$runs/$name-new"
    mkdir -p "$found"
    set -- -max_total_time="$seconds" -max_len=4096 -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$runs/$name-"
    [ -f "$root/fuzz/dict/$name.dict" ] && set -- "$@" -dict="$root/fuzz/dict/$name.dict"
    set -- "$@" "$found" "$root/fuzz/corpus/$name"
    [ -d "$root/fuzz/regressions/$name" ] && set -- "$@" "$root/fuzz/regressions/$name"
    echo "fuzz_$name: $seconds s, log $runs/$name.log"
    status=0
    ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 "$fuzzer" "$@" >"$runs/$name.log" 2>&1 || status=$?
    grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)' \
        "$runs/$name.log" || true
    if [ "$status" -ne 0 ]; then
        echo "fuzz_$name found a fault (status $status):" >&2
        grep -E 'invariant broken|about:|ERROR|SUMMARY|Test unit written' "$runs/$name.log" >&2 || true
        return 1
    fi
    # Only the inputs that reach code the kept corpus does not are added to it.
    "$fuzzer" -merge=1 "$root/fuzz/corpus/$name" "$found" >"$runs/$name-merge.log" 2>&1
    grep -E 'MERGE-OUTER: [0-9]+ new files' "$runs/$name-merge.log" || true
}

if [ "$which" = all ]; then
    failed=""
    for name in $targets; do
        run_one "$name" || failed="$failed $name"
    done
    [ -z "$failed" ] || { echo "fuzz.sh: faults found by:$failed" >&2; exit 1; }
else
    run_one "$which"
fi
