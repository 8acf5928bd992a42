#!/bin/sh
# compare_pipes.sh [RUNS]: times voxtane-gen.exe under Wine writing 20000 lines of 20
# characters into a pipe of 4096 bytes (what CreatePipe gives by default), once blocking
# and once with its write end in no-wait mode, in turn, for readers that take 64 KiB,
# 4 KiB and 64 bytes at a time, and for a pipe of one byte, where a no-wait write passes
# only into a read that is waiting. The wall and CPU times of each pair give the ratios.
set -eu
runs=${1:-7}
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"

scripts/build.sh build-win -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake"
export WINEPREFIX="$root/build-win/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
sh cmake/wine-prefix.sh "$WINEPREFIX"
# One Wine server for all the runs, so that none pays for starting it.
wineserver -p
trap 'wineserver -k' EXIT

for case in "4096 65536" "4096 4096" "4096 64" "1 4096"; do
    set -- $case
    wine build-win/bench/win32/pipe_bench.exe both "$runs" "$1" "$2" build-win/cli/voxtane-gen.exe -l 20 -n 20000
    echo
done
echo "Goal: no-wait at most 1.5 times the wall time and 2 times the CPU time of blocking."
