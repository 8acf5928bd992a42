#!/bin/sh
# Installs what is missing, builds Voxtane twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test headless in both builds; builds it once
# more optimised, with Makefiles and warnings as errors; builds the fuzz targets with clang
# and runs each for a fixed number of inputs; then cross-builds the Windows programs and
# runs their tests under Wine.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
export QT_QPA_PLATFORM=offscreen

"$root/scripts/build.sh" build
ctest --test-dir "$root/build" --output-on-failure

"$root/scripts/build.sh" build-asan -DVOXTANE_SANITIZE=ON -DVOXTANE_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir "$root/build-asan" --output-on-failure

# Makefiles see a file made in another folder only through a target dependency, which
# Ninja does not ask for; this build keeps both generators working.
"$root/scripts/build.sh" build-release -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON

# Each fuzz target from a fixed seed over its kept corpus and regression inputs, a few
# minutes in all (docs/fuzzing.md); scripts/fuzz.sh runs one for longer.
"$root/scripts/build.sh" build-fuzz -DVOXTANE_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14
ctest --test-dir "$root/build-fuzz" --output-on-failure

"$root/scripts/build.sh" build-win -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake"
ctest --test-dir "$root/build-win" --output-on-failure
