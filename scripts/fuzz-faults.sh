#!/bin/sh
# fuzz-faults.sh [NAME...]: shows that each fuzz target catches the fault it guards against.
# Each patch in fuzz/faults/ (NAME.patch, NAME starting with its target's name) is applied
# in turn to a copy of this working tree in build-faults/, whose fuzz build then runs that
# target's bounded run exactly as the test command does; the patch must make it fail.
# Exits 1 when a target misses its fault, naming it.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"

work="$root/build-faults"
tree="$work/tree"
rm -rf "$tree"
mkdir -p "$tree"
# The tracked files as they stand, edits included.
(cd "$root" && git ls-files -z | tar --null -T - -cf -) | tar -xf - -C "$tree"
cmake -S "$tree" -B "$work/build" -G Ninja -DVOXTANE_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null

if [ $# -eq 0 ]; then
    set -- $(cd "$root/fuzz/faults" && ls ./*.patch | sed 's|^\./||; s|\.patch$||')
fi
missed=""
for name in "$@"; do
    patch="$root/fuzz/faults/$name.patch"
    target=${name%%-*}
    # patch(1), not git apply: the copy lies inside this repository, where git apply would
    # take the patch's paths from the repository's top and skip them.
    patch -s -p1 -d "$tree" <"$patch"
    cmake --build "$work/build" --target "fuzz_$target" >"$work/$name.build.log" 2>&1 || {
        patch -s -R -p1 -d "$tree" <"$patch"
        echo "$name: the patched tree does not build (see $work/$name.build.log)" >&2
        exit 1
    }
    if ctest --test-dir "$work/build" -R "^fuzz_$target\$" --output-on-failure >"$work/$name.log" 2>&1; then
        echo "$name: MISSED by fuzz_$target"
        missed="$missed $name"
    else
        echo "$name: found by fuzz_$target: $(grep -m1 -E 'invariant broken|ERROR: [A-Za-z]+Sanitizer|runtime error' "$work/$name.log")"
    fi
    patch -s -R -p1 -d "$tree" <"$patch"
done
[ -z "$missed" ] || { echo "fuzz-faults.sh: missed:$missed" >&2; exit 1; }
