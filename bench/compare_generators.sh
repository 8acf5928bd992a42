#!/bin/sh
# compare_generators.sh: times voxtane-gen against pwgen and apg on 9999 strings of
# 99 characters and against openssl's CSPRNG on 100 MB, its keystream against openssl's
# own speed for the cipher, the largest batch on each draw path, and shows that its peak
# memory does not grow with the count.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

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

# The keystream alone, with the chunk size between keys that the source uses, against
# openssl's own figure for the cipher in blocks of the source's size (goal: 70% or more).
bench=build/bench/generator_bench
echo
"$bench" --benchmark_filter='^BM_Keystream/AES-256-CTR/1048576$' --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null >"$tmp/keystream.csv"
openssl speed -seconds 3 -bytes 65536 -evp aes-256-ctr 2>/dev/null | tail -n 1 >"$tmp/speed.txt"
awk -F, 'NR == FNR { if ($1 ~ /_median"?$/) ours = $6; next }
    { n = split($0, field, " "); theirs = field[n]; sub(/k$/, "", theirs); theirs *= 1000 }
    END {
        printf "keystream (AES-256-CTR, 1 MiB a key)   %.2f GB/s\n", ours / 1e9
        printf "openssl speed -evp aes-256-ctr, 64 KiB %.2f GB/s\n", theirs / 1e9
        printf "ratio %.2f; at least 0.7: %s\n", ours / theirs, (ours >= 0.7 * theirs) ? "yes" : "no"
    }' "$tmp/keystream.csv" "$tmp/speed.txt"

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
