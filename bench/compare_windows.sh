#!/bin/sh
# compare_windows.sh: times voxtane-gen.exe under Wine making a million strings of 99
# characters (100 MB) against bytes_only.exe drawing the random bytes that takes from
# BCryptGenRandom and nothing else, in turn in the same run, and shows the Linux build on
# the same work. Wine's BCryptGenRandom is slow (about 30 MB/s here), so only the ratio
# says anything about voxtane-gen.exe; the times say how fast Wine is.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/deps.sh hyperfine

scripts/build.sh build
scripts/build.sh build-win -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake"
export WINEPREFIX="$root/build-win/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
sh cmake/wine-prefix.sh "$WINEPREFIX"
# One Wine server for all the runs, so that none pays for starting it.
wineserver -p
trap 'wineserver -k' EXIT

vox=build-win/cli/voxtane-gen.exe
bytes=build-win/bench/win32/bytes_only.exe
linux=build/cli/voxtane-gen
# With the default settings 92 of the 123 slots hold a character the run takes, and each
# slot has two of the 256 byte values: a character takes 256/184 bytes on average, and
# 99 million characters take 137739130 bytes.
drawn=137739130

# A program that printed fewer or shorter lines would win the race by cheating.
lines=$(wine "$vox" -l 99 -n 1000000 | awk 'length($0) == 99 { good++ } END { print good + 0 }')
[ "$lines" -eq 1000000 ] || { echo "voxtane-gen.exe gave $lines lines of 99, not 1000000" >&2; exit 1; }

hyperfine -N --runs 5 --warmup 1 --output=null \
    "wine $vox -l 99 -n 1000000" "wine $bytes $drawn" "$linux -l 99 -n 1000000"
echo
echo "Goal: voxtane-gen.exe at most 1.3 times its random bytes alone."
