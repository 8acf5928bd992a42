#!/bin/sh
# compare_generators.sh: times voxtane-gen against pwgen and apg on 9999 strings of
# 99 characters and against openssl's CSPRNG on 100 MB, its keystream against openssl's
# own speed for the cipher, the largest batch on each draw path, and shows that its peak
# memory does not grow with the count.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# compare_generators.sh keystream: the keystream comparison alone.
only_keystream=
[ "${1:-}" = keystream ] && only_keystream=yes

scripts/deps.sh hyperfine pwgen apg time openssl
scripts/build.sh build
vox=build/cli/voxtane-gen

# apg's own generator (ANSI X9.17 over CAST or SHA-1) takes about 25 s for 9999 strings
# of 99, so it runs a tenth of the strings and its time is scaled by 10: it grows in
# proportion to the count (2.4 s for 999, 23 s for 9999).
# -a 1 is its random mode; -M ncl draws from the digits and both letter cases, the
# same 62 characters that voxtane-gen (whose default exclusion drops the symbols) and
# pwgen -s print, without apg's slower must-contain-each-set check of upper-case modes.
apg_count=999
apg_scale=10
apg_cmd="apg -a 1 -M ncl -m 99 -x 99 -n $apg_count"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The keystream alone as the source runs it (a fill of 64 KiB, the next key taken from its
# front, then the re-key) against openssl's own figure for the cipher in blocks of 64 KiB:
# one of each in turn, $pairs pairs, the median of the ratios (goal: 0.88 or more). Then the
# same with AVX-512 hidden from libcrypto (both sides), as on a processor without it.
keystream_pairs() { # keystream_pairs LABEL [OPENSSL_ia32cap]
    label=$1
    : >"$tmp/pairs"
    i=0
    while [ $i -lt "$pairs" ]; do
        env ${2:+"OPENSSL_ia32cap=$2"} "$bench" --benchmark_filter='^BM_Keystream/AES-256-CTR/65536$' \
            --benchmark_min_time=1 --benchmark_format=csv 2>/dev/null | awk -F, '/^"?BM_Keystream/ { print $6 }' >"$tmp/ours"
        env ${2:+"OPENSSL_ia32cap=$2"} openssl speed -seconds 1 -bytes 65536 -evp aes-256-ctr 2>/dev/null | tail -n 1 \
            | awk '{ v = $NF; sub(/k$/, "", v); print v * 1000 }' >"$tmp/theirs"
        paste "$tmp/ours" "$tmp/theirs" >>"$tmp/pairs"
        i=$((i + 1))
    done
    sort -n -k1,1 "$tmp/pairs" | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }' >"$tmp/m1"
    sort -n -k2,2 "$tmp/pairs" | awk '{ a[NR] = $2 } END { print a[int((NR + 1) / 2)] }' >"$tmp/m2"
    awk '{ print $1 / $2 }' "$tmp/pairs" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)], a[1], a[NR] }' >"$tmp/r"
    read -r ours <"$tmp/m1"; read -r theirs <"$tmp/m2"; read -r ratio low high <"$tmp/r"
    awk -v l="$label" -v o="$ours" -v t="$theirs" -v r="$ratio" -v lo="$low" -v hi="$high" -v n="$pairs" 'BEGIN {
        printf "%s, %d pairs: keystream %.2f GB/s, openssl speed %.2f GB/s (medians)\n", l, n, o / 1e9, t / 1e9
        printf "  median ratio %.3f (%.3f to %.3f); at least 0.88: %s\n", r, lo, hi, (r >= 0.88) ? "yes" : "no"
    }'
}
bench=build/bench/generator_bench
pairs=${KEYSTREAM_PAIRS:-9}
if grep -qw avx512f /proc/cpuinfo; then avx512="with AVX-512"; else avx512="no AVX-512 on this processor"; fi
keystream_pairs "AES-256-CTR at 64 KiB, all features ($avx512)"
keystream_pairs "AES-256-CTR at 64 KiB, AVX-512 hidden" ':~0xD0230000'
if [ "$only_keystream" ]; then exit 0; fi

# A generator that printed fewer or shorter lines would win the race by cheating.
check() { # check LINES COMMAND...
    lines=$1; shift
    "$@" | awk -v want="$lines" -v cmd="$*" '
        length($0) != 99 { bad++ }
        END { if (NR != want || bad) { printf "%s: %d lines, %d not of 99 characters\n", cmd, NR, bad; exit 1 } }'
}
check 9999 "$vox" -l 99 -n 9999
check 9999 pwgen -s 99 9999   # off a terminal, as under hyperfine, it prints one a line
# shellcheck disable=SC2086
check $apg_count $apg_cmd

# No shell between hyperfine and the generators, so 20 ms runs are not blurred by its start-up.
hyperfine -N --warmup 2 --output=null --export-csv "$tmp/times.csv" \
    -n voxtane-gen "$vox -l 99 -n 9999" \
    -n pwgen "pwgen -s 99 9999" \
    -n "apg ($apg_count strings)" "$apg_cmd"

echo
awk -F, -v scale=$apg_scale -v apg="$apg_cmd" '
    NR > 1 { mean[$1 ~ /^apg/ ? "apg" : $1] = $2 }
    END {
        v = mean["voxtane-gen"]
        printf "%-38s %8.4f s\n", "voxtane-gen -l 99 -n 9999", v
        printf "%-38s %8.4f s  %7.1f times voxtane-gen\n", "pwgen -s 99 9999", mean["pwgen"], mean["pwgen"] / v
        printf "%-38s %8.4f s  %7.1f times voxtane-gen, once scaled x%d to 9999 strings\n", apg, mean["apg"], mean["apg"] * scale / v, scale
        printf "voxtane-gen at least 10 times faster than pwgen -s: %s\n", (mean["pwgen"] >= 10 * v) ? "yes" : "no"
    }' "$tmp/times.csv"

# A million strings of 99 characters and their line ends, 100 MB, against as many bytes of
# openssl's CSPRNG (its AES-256 CTR_DRBG), both to /dev/null, in the same run, once for each
# draw path this processor has. The goals: half openssl's time on the fastest path, 0.7
# times on the AVX2 path, which the Windows and most Linux machines take.
check 1000000 "$vox" -l 99 -n 1000000
paths=
for path in portable avx2 avx512; do
    # A path the processor lacks is refused with a message, and left out.
    if [ -z "$(VOXTANE_DRAW=$path "$vox" -n 1 2>&1 >/dev/null)" ]; then
        paths="$paths $path"
    fi
done
set --
for path in $paths; do
    set -- "$@" -n "voxtane-gen ($path)" "env VOXTANE_DRAW=$path $vox -l 99 -n 1000000"
done
hyperfine -N --warmup 2 --output=null --export-csv "$tmp/source.csv" "$@" \
    -n "openssl rand" "openssl rand -out /dev/null 100000000"
echo
awk -F, '
    NR > 1 { name[NR] = $1; mean[$1] = $2 }
    END {
        o = mean["openssl rand"]
        printf "%-38s %8.4f s\n", "openssl rand 100000000", o
        for (i = 2; i <= NR; i++) {
            if (name[i] == "openssl rand")
                continue
            v = mean[name[i]]
            printf "%-38s %8.4f s  %.2f times openssl rand", name[i], v, v / o
            goal = name[i] ~ /avx512/ ? 0.5 : name[i] ~ /avx2/ ? 0.7 : 0
            if (goal)
                printf "; within %.1f times: %s", goal, (v <= goal * o) ? "yes" : "no"
            printf "\n"
        }
    }' "$tmp/source.csv"

# The largest batch the window makes (9999 x 99) on each path, in-process, against the
# random bytes it uses alone, in the build type this build was made with.
echo
echo "build type: $(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' build/CMakeCache.txt | grep . || echo RelWithDebInfo)"
"$bench" --benchmark_filter='LargestBatch' --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_enable_random_interleaving=true 2>/dev/null | grep -E 'Benchmark|median'

# The strings are streamed, so ten thousand times the count should need no more memory.
rss() { /usr/bin/time -f %M -o "$tmp/rss" "$vox" -n "$1" >/dev/null && cat "$tmp/rss"; }
echo
printf 'peak RSS (KiB)   -n 1000: %s   -n 10000000: %s\n' "$(rss 1000)" "$(rss 10000000)"
