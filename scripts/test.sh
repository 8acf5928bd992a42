#!/bin/sh
# Installs what is missing, builds Voxtane twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test headless in both builds; then
# cross-builds the Windows programs and runs their tests under Wine.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
export QT_QPA_PLATFORM=offscreen

"$root/scripts/build.sh" build
ctest --test-dir "$root/build" --output-on-failure

"$root/scripts/build.sh" build-asan -DVOXTANE_SANITIZE=ON -DVOXTANE_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir "$root/build-asan" --output-on-failure

"$root/scripts/build.sh" build-win -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake"
ctest --test-dir "$root/build-win" --output-on-failure
